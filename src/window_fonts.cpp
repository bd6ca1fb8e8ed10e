// Font substitution and pixel-height fonts.
#include "window_fonts.h"

#include <QStringList>

void InstallFontSubstitutes()
{
    // Qt tries these in list order when the face itself is missing; a repeated call adds no
    // duplicates.
    QFont::insertSubstitutions(QString::fromLatin1(SansFace),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QString::fromLatin1(SerifFace),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

QFont PixelFont(const char *face, int pixelHeight, bool bold, bool italic, bool underline)
{
    QFont font(QString::fromLatin1(face));
    // Pixels, unlike points, do not scale with the screen's logical DPI. The height must be above
    // zero, or Qt ignores it.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}
