// Reading one band picture: a Windows bitmap file whose headers are checked
// here before Qt's BMP reader decodes its pixels. Every way a file can fail
// ends in one of three messages.
#pragma once

#include "bitmap_check.h"

#include <QByteArrayView>
#include <QImage>
#include <QString>

// Looks at the file and info headers only; allocates nothing for the image.
// Pictures wider or taller than 256 pixels, or of more than 1 MiB, are
// not valid.
BitmapHeaderCheck CheckBitmapHeaders(QByteArrayView data);

// The picture held by `data`, a null image for 0 bytes; throws KaltrinError
// "Stream read error" or "Bitmap image is not valid".
QImage DecodeBitmap(QByteArrayView data);

// Opens and decodes the file at `path`; throws KaltrinError with
// 'Cannot open file "<absolute path>". <system's reason>' when it cannot be
// opened or is not an ordinary file. Reads the headers, then only the bytes
// they announce.
QImage ReadBitmapFile(const QString &path);
