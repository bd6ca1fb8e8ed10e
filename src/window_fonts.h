// Fonts of the windows, given by face name and character height in pixels.
// The Windows faces the layouts name are mapped to fonts that Linux has.
#pragma once

#include <QFont>

inline constexpr char SansFace[] = "MS Sans Serif";
inline constexpr char SerifFace[] = "Times New Roman CYR";

// Registers the substitutes: Liberation Sans and Liberation Serif, then DejaVu.
void InstallFontSubstitutes();

QFont PixelFont(const char *face, int pixelHeight, bool bold = false, bool italic = false,
                bool underline = false);
