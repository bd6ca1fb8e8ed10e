// Loading of the twelve band pictures at start.
#include "color_bitmaps.h"

#include "bitmap_file.h"

void LoadColorBitmaps(ColorBitmapArray &ColorBitmaps)
{
    ColorBitmaps.fill(QPixmap());
    for (std::size_t i = 1; i < ColorPictureFiles.size(); ++i) {
        const QImage image = ReadBitmapFile(QString::fromLatin1(ColorPictureFiles[i]));
        if (!image.isNull())
            ColorBitmaps[i] = QPixmap::fromImage(image);
    }
}
