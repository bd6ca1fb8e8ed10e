// Fonts of the windows, given by face name and character height in pixels.
// The Windows faces the layouts name are mapped to fonts that Linux has.
#pragma once

#include "form1.h"

#include <QFont>

inline constexpr const auto &SansFace = kaltrin_form::FontFace;
inline constexpr const auto &SerifFace = kaltrin_form::SerifFace;

// The face at the height, or, where the system lacks the face, its substitute:
// Liberation Sans or Liberation Serif, then DejaVu Sans or DejaVu Serif.
QFont PixelFont(const char *face, int pixelHeight, bool bold = false, bool italic = false, bool underline = false);
