// Public interface of the evaluation library: the length-prefixed band name
// text shared with the program, and GetResistNominal, which turns six band
// colour names and the band-count flags into the resistor's nominal value.
#pragma once

#include <stdint.h>

#if defined(_WIN32)
#  define KALTRIN_CALL __stdcall
#  if defined(KALTRIN_LIBRARY_BUILD)
#    define KALTRIN_EXPORT __declspec(dllexport)
#  else
#    define KALTRIN_EXPORT __declspec(dllimport)
#  endif
#else
#  define KALTRIN_CALL
#  define KALTRIN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A text of at most 255 single-byte Windows-1251 characters: one length
   byte, then that many characters, in a buffer of 256 bytes. */
typedef struct BandName {
    unsigned char length;
    char text[255];
} BandName;

/* Writes the nominal value described by the six band names and the three
   band-count flags into *result, as a BandName of at most `capacity`
   characters (capacity is clamped to 0..255). Only the low byte of each
   flag is read. Names are read no further than their length bytes say; a
   null name is a band with no colour chosen.

   An empty answer (length 0) comes only from a null-free call with a
   capacity of 0 or less, or from a call that failed inside the library (out
   of memory); every call with room for text answers with text. A null
   result is left alone.

   Safe to call from several threads at once: the library keeps no state
   between calls but the constant colour names, and each thread builds its
   answer in a buffer of its own. */
KALTRIN_EXPORT void KALTRIN_CALL GetResistNominal(const BandName *band1, const BandName *band2, const BandName *band3,
                                                  const BandName *band4, const BandName *band5, const BandName *band6,
                                                  uint32_t fourBands, uint32_t fiveBands, uint32_t sixBands,
                                                  BandName *result, int32_t capacity);

#ifdef __cplusplus
}

#  include <algorithm>
#  include <string_view>

static_assert(sizeof(BandName) == 256, "BandName is one length byte and 255 characters");

// Stores `text` into `name`, cut to its first 255 bytes.
inline void StoreBandName(BandName &name, std::string_view text)
{
    const std::size_t n = std::min<std::size_t>(text.size(), sizeof name.text);
    std::copy_n(text.data(), n, name.text);
    name.length = static_cast<unsigned char>(n);
}

// The characters of `name`, as far as its length byte says.
inline std::string_view BandNameText(const BandName &name)
{
    return {name.text, name.length};
}
#endif
