// Windows-1251 for Qt's strings, through the conversion every window shares.
#include "cp1251.h"

#include "cp1251_text.h"

QByteArray ToCp1251(QStringView text)
{
    return QByteArray::fromStdString(
        Cp1251OfUtf16(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()))));
}

QString FromCp1251(QByteArrayView bytes)
{
    const std::u16string text = Utf16OfCp1251(std::string_view(bytes.data(), std::size_t(bytes.size())));
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}
