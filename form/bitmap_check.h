// The header checks of a band picture, a Windows bitmap file, before any
// decoder sees it: every way a file can fail ends in one of three messages
// ("Cannot open file …" for a file that cannot be opened, and the two
// here), the same in every window.
#pragma once

#include <cstdint>
#include <string_view>

enum class BitmapHeaderCheck {
    Empty,           // 0 bytes: no picture and no error
    Complete,        // headers sound and every announced byte present
    StreamReadError, // shorter than its headers or than the pixels they announce
    NotValid,        // not a bitmap, or one that cannot be drawn
};

// The most bytes the headers take, with the largest masks and palette they
// can announce: what a reader reads first.
inline constexpr std::uint64_t BitmapHeadersMostBytes = 14 + 124 + 12 + 256 * 4;

// `data` holds the file's first bytes (all of them, or at least its
// headers), `size` is the whole file's; `needed`, where given, receives how
// many bytes the picture takes. Looks at the file and info headers only and
// allocates nothing. Pictures wider or taller than 256 pixels, or of more
// than 1 MiB, are not valid.
BitmapHeaderCheck CheckBitmapHeaders(std::string_view data, std::uint64_t size, std::uint64_t *needed = nullptr);

// "Stream read error" or "Bitmap image is not valid".
const char *BitmapCheckMessage(BitmapHeaderCheck check);
