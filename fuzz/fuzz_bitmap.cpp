// Fuzz target: any bytes as a band picture file. The loader must end in a
// picture (or none, for no bytes) or in one of its messages, and a picture
// only comes from headers it found complete.
#include "bitmap_file.h"
#include "kaltrin_error.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const BitmapHeaderCheck check = CheckBitmapHeaders(bytes);
    try {
        const QImage image = DecodeBitmap(bytes);
        if (image.isNull() != (check == BitmapHeaderCheck::Empty))
            std::abort();
        if (!image.isNull() && check != BitmapHeaderCheck::Complete)
            std::abort();
    } catch (const KaltrinError &e) {
        const QString &m = e.message();
        const bool known = m == QStringLiteral("Stream read error") || m == QStringLiteral("Bitmap image is not valid");
        if (!known || check == BitmapHeaderCheck::Empty)
            std::abort();
        if (check == BitmapHeaderCheck::StreamReadError && m != QStringLiteral("Stream read error"))
            std::abort();
    }
    return 0;
}
