// Decoding of the resistor picture, a baseline JPEG kept in the program's
// resources, with libjpeg. Not through Qt's JPEG image plugin: the program
// then needs no image-format plugin at run time, and libjpeg's errors end
// here in our own error type instead of a null image.
#pragma once

#include <QByteArrayView>
#include <QImage>

// The decoded RGB picture; throws KaltrinError when the data is not a JPEG
// libjpeg can decode. libjpeg's own error exit never ends the process.
QImage DecodeJpeg(QByteArrayView data);
