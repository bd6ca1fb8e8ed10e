// Windows-1251 through Qt's own codec: the reference the program's table of
// the code page is checked against, and the tests' way of writing bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <string>
#include <string_view>

// The Windows-1251 bytes of a UTF-8 text, and the reverse.
inline QByteArray Cp(const char *utf8)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(QString::fromUtf8(utf8));
}

inline std::string Utf8(std::string_view cp1251)
{
    QStringDecoder decoder("windows-1251");
    return QString(decoder.decode(QByteArrayView(cp1251.data(), qsizetype(cp1251.size())))).toStdString();
}
