// Windows-1251 through Qt's own codec (QStringEncoder/QStringDecoder).
#include "cp1251.h"

#include "kaltrin_error.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char CodecName[] = "windows-1251";
}

void RequireCp1251Codec()
{
    // Both directions are probed because ToCp1251 needs only the encoder and FromCp1251 only the
    // decoder.
    if (!QStringEncoder(CodecName).isValid() || !QStringDecoder(CodecName).isValid())
        throw KaltrinError(QStringLiteral("Qt has no %1 codec").arg(QLatin1StringView(CodecName)));
}

QByteArray ToCp1251(QStringView text)
{
    QStringEncoder encoder(CodecName);
    // Called for its exception, so that a missing codec is reported by name here too instead of an
    // invalid encoder being used.
    if (!encoder.isValid())
        RequireCp1251Codec();
    return encoder.encode(text);
}

QString FromCp1251(QByteArrayView bytes)
{
    QStringDecoder decoder(CodecName);
    if (!decoder.isValid())
        RequireCp1251Codec();
    return decoder.decode(bytes);
}
