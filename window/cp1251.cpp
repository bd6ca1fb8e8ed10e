// Windows-1251 through the core's table of the code page, the one the
// evaluation library writes its answers with.
#include "cp1251.h"

#include "code_page_1251.h"

#include <QList>

namespace {
// What stands for a character the code page lacks: SUB, as in Qt's codec.
constexpr char Substitute = '\x1A';
} // namespace

QByteArray ToCp1251(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t codePoint : text.toUcs4())
        bytes += kaltrin::Cp1251Byte(codePoint).value_or(Substitute);
    return bytes;
}

QString FromCp1251(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        text += QChar(char16_t(kaltrin::Cp1251CodePoint(static_cast<unsigned char>(byte))));
    }
    return text;
}
