// Decodes the main picture with libjpeg into a QImage.
#pragma once

#include <QByteArray>
#include <QImage>

namespace plenora {

// Throws plenora::Exception with libjpeg's reason when the data is not a
// readable JPEG.
QImage decodeJpeg(const QByteArray &data);

} // namespace plenora
