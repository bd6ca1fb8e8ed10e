// Conversion between Qt's strings and the Windows-1251 bytes that band names
// and the evaluator's answers are made of.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Throws KaltrinError when Qt has no Windows-1251 codec, so that the program
// stops at start instead of passing wrong bytes on.
void RequireCp1251Codec();

QByteArray ToCp1251(QStringView text);
QString FromCp1251(QByteArrayView bytes);
