// Loading of the twelve band pictures at start.
#include "colour_bitmaps.h"

#include "bitmap_file.h"
#include "kaltrin_error.h"

#include <exception>

void LoadColorBitmaps(ColourBitmapArray &ColorBitmaps)
{
    ColorBitmaps.fill(QPixmap());
    for (std::size_t i = 1; i < ColorPictureFiles.size(); ++i) {
        try {
            const QImage image = ReadBitmapFile(QString::fromLatin1(ColorPictureFiles[i]));
            if (!image.isNull())
                ColorBitmaps[i] = QPixmap::fromImage(image);
        } catch (const KaltrinError &) {
            throw;
        } catch (const std::exception &) {
            // Whatever else goes wrong with a picture (memory, say), the user
            // is told of a bad picture file.
            throw KaltrinError(QStringLiteral("Bitmap image is not valid"));
        }
    }
}
