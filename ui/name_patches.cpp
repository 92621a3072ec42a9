/*
 * Makes the patches that lay body names in another language over the picture. Each field box gets
 * a piece of the scene image, with white name ink blended into it. Scene and ink both stack their
 * pieces downwards, and stripPlace gives the row where a box's piece starts. Work is in device
 * pixels until a patch is handed over.
 */
#include "name_patches.h"

#include "embedded_picture.h"
#include "field_boxes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace plenora {

namespace {

QRect toRect(const PixelRect &r)
{
    // Both corners belong to the rectangle: x0 = 3 and x1 = 5 make it 3 wide.
    return QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1));
}

// White ink over the patch where a name's box meets it, as the drawing tool
// checked it: each channel lightened by the ink's coverage.
void layInk(QImage *patch, QPoint patchAt, const QImage &ink, int inkTop, const QRect &box)
{
    // A box that misses the patch gives an empty rectangle, and the loop does not run.
    const QRect meet = box & QRect(patchAt, patch->size());
    for (int y = meet.top(); y <= meet.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(patch->scanLine(y - patchAt.y()));
        const uchar *coverage = ink.constScanLine(inkTop + y - box.top());
        for (int x = meet.left(); x <= meet.right();) {
            const uchar *at = coverage + (x - box.left());
            // Most of a name's room is sky: eight uncovered pixels are passed
            // at a time.
            std::uint64_t eight = 1;
            // With fewer than eight pixels left, eight stays 1, so nothing is read past the box's
            // row and the pixels go singly.
            if (meet.right() - x >= 7)
                std::memcpy(&eight, at, sizeof eight);
            if (eight == 0) {
                x += 8;
                continue;
            }
            if (const int a = *at; a != 0) {
                const QRgb c = row[x - patchAt.x()];
                // Adding 127 rounds to nearest: v = 100 with a = 128 gives 178, and a = 255 gives
                // 255.
                const auto lighten = [a](int v) { return v + ((255 - v) * a + 127) / 255; };
                row[x - patchAt.x()] = qRgb(lighten(qRed(c)), lighten(qGreen(c)), lighten(qBlue(c)));
            }
            ++x;
        }
    }
}

} // namespace

QList<PicturePatch> namePatches(const QString &language, int density)
{
    if (language.isEmpty())
        return {};
    const std::span<const embedded::NameInk> inks = embedded::nameInks();
    const auto found = std::find_if(inks.begin(), inks.end(), [&](const embedded::NameInk &ink) {
        return language == QLatin1String(ink.language);
    });
    if (found == inks.end())
        return {};
    const int k = density;
    const QImage ink = (k == 1 ? found->ink : found->ink2x)->image();
    const QImage scene = (k == 1 ? embedded::NameScene : embedded::NameScene2x).image();
    const auto patchAt = [k](const FieldBox &box) { return namePatch(box, k); };
    const auto boxAt = [k](const FieldBox &box) { return nameBoxAt(box, k); };
    QList<PicturePatch> patches;
    for (std::size_t i = 0; i < FieldBoxes.size(); ++i) {
        const QRect place = toRect(patchAt(FieldBoxes.at(i)));
        // layInk writes the rows as QRgb, so the patch must have 32-bit pixels.
        QImage patch = scene.copy(0, stripPlace(i, patchAt).top, place.width(), place.height())
                           .convertToFormat(QImage::Format_RGB32);
        // Every name whose box the patch meets, not only its own.
        for (std::size_t j = 0; j < FieldBoxes.size(); ++j)
            layInk(&patch, place.topLeft(), ink, stripPlace(j, boxAt).top, toRect(boxAt(FieldBoxes.at(j))));
        patch.setDevicePixelRatio(k);
        // Back to logical pixels: (196, 40) at density 2 becomes (98, 20).
        patches.append({place.topLeft() / k, patch});
    }
    return patches;
}

} // namespace plenora
