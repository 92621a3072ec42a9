#include "jpeg_image.h"

#include "errors.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace plenora {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void onMessage(j_common_ptr) {} // warnings are not shown to the user

// Runs the libjpeg calls; no C++ object with a destructor lives across the
// setjmp, so the longjmp of an error skips nothing.
bool decodeInto(const QByteArray &data, QImage &out, ErrorManager &errors)
{
    // Zeroed, so the error path's destroy is a no-op when libjpeg fails
    // before jpeg_create_decompress has filled it.
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    if (out.isNull() || info.output_components != 3) {
        std::snprintf(errors.message, sizeof errors.message, "unsupported picture size or colours");
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    if (data.isEmpty())
        throw Exception("The main picture is missing");
    ErrorManager errors{};
    QImage image;
    if (!decodeInto(data, image, errors))
        throw Exception(std::string("The main picture cannot be read: ") + errors.message);
    return image;
}

} // namespace plenora
