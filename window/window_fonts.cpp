// Pixel-height fonts of the layouts' faces, or of their Linux substitutes.
#include "window_fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace {

// The family to ask for: the face itself where the system has it, else its
// first substitute that is installed. Asking for a family that exists keeps
// Qt from searching the system for look-alikes of a missing one, which
// costs more than the rest of the window's start.
QString ResolvedFamily(const char *face)
{
    static QHash<QByteArray, QString> resolved;
    const QByteArray key(face);
    if (const auto it = resolved.constFind(key); it != resolved.constEnd())
        return *it;
    const QString name = QString::fromLatin1(face);
    const QStringList substitutes =
        key == SerifFace ? QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}
                         : QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    // The installed families, as a plain list: looking a missing family up by
    // name would make fontconfig resolve it as an alias first.
    const QStringList installed = QFontDatabase::families();
    QString family = name;
    if (!installed.contains(name, Qt::CaseInsensitive)) {
        for (const QString &substitute : substitutes) {
            if (installed.contains(substitute, Qt::CaseInsensitive)) {
                family = substitute;
                break;
            }
        }
    }
    resolved.insert(key, family);
    return family;
}

} // namespace

QFont PixelFont(const char *face, int pixelHeight, bool bold, bool italic, bool underline)
{
    QFont font(ResolvedFamily(face));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}
