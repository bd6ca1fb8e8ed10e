// Conversion between Qt's strings and the Windows-1251 bytes that band names
// and the evaluator's answers are made of.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// A character the code page lacks becomes SUB (0x1A), as in Qt's own codec.
QByteArray ToCp1251(QStringView text);
QString FromCp1251(QByteArrayView bytes);
