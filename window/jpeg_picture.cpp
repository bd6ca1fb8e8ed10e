// libjpeg decompression from memory into a QImage.
#include "jpeg_picture.h"

#include "kaltrin_error.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg calls this instead of exiting; control goes back to Decode,
// which throws from its own frame.
void ErrorExit(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->back, 1);
}

void NoOutput(j_common_ptr) {}

// Decodes into `out`. No C++ object with a destructor lives in this frame,
// so libjpeg's longjmp back into it skips nothing.
bool Decode(QByteArrayView data, QImage &out, ErrorManager &errors)
{
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = ErrorExit;
    errors.pub.output_message = NoOutput;
    if (setjmp(errors.back) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.data()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    if (out.isNull() || info.output_components != 3) {
        std::snprintf(errors.message, sizeof errors.message, "picture too large");
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(QByteArrayView data)
{
    ErrorManager errors{};
    QImage image;
    if (!Decode(data, image, errors))
        throw KaltrinError(QStringLiteral("JPEG error: %1").arg(QString::fromLocal8Bit(errors.message)));
    return image;
}
