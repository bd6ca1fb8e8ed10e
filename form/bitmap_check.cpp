// Header checks for Windows bitmap files, before any decoder sees them.
#include "bitmap_check.h"

#include <algorithm>
#include <optional>
#include <variant>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12; // the old OS/2 header: 16-bit sizes
enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };
// Far above any band picture (16 x 62), and small enough that twelve
// pictures at the cap, a few bytes each when compressed, hold a few MiB
// decoded (256 x 256 x 4 bytes each) rather than hundreds.
constexpr std::int64_t MaxSide = 256;
constexpr std::uint64_t MaxPictureBytes = 1ULL << 20;
std::uint32_t U16(std::string_view d, std::size_t at)
{
    return std::uint32_t(std::uint8_t(d[at])) | std::uint32_t(std::uint8_t(d[at + 1])) << 8;
}

std::uint32_t U32(std::string_view d, std::size_t at)
{
    return U16(d, at) | U16(d, at + 2) << 16;
}

bool KnownInfoHeaderSize(std::uint32_t size)
{
    switch (size) {
    case CoreHeaderSize:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124: return true;
    default: return false;
    }
}

// The fields of the information header the checks read; an old OS/2 header
// has 16-bit sizes and neither compression nor palette size.
struct InfoHeader {
    std::uint32_t size;
    bool core;
    std::int64_t width, height;
    std::uint32_t planes, bitCount, compression;
    std::uint64_t imageSize, coloursUsed;
};

InfoHeader ReadInfoHeader(std::string_view data, std::uint32_t infoSize)
{
    const std::size_t info = FileHeaderSize;
    const bool core = infoSize == CoreHeaderSize;
    return {infoSize,
            core,
            core ? std::int64_t(U16(data, info + 4)) : std::int64_t(std::int32_t(U32(data, info + 4))),
            core ? std::int64_t(U16(data, info + 6)) : std::int64_t(std::int32_t(U32(data, info + 8))),
            U16(data, info + (core ? 8 : 12)),
            U16(data, info + (core ? 10 : 14)),
            core ? std::uint32_t(Rgb) : U32(data, info + 16),
            core ? 0 : U32(data, info + 20),
            core ? 0 : U32(data, info + 32)};
}

// One plane, a depth bitmaps have, sides within the cap (a negative height
// is a top-down picture) and a compression the depth takes.
bool FieldsValid(const InfoHeader &h)
{
    if (h.planes != 1)
        return false;
    if (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 16 && h.bitCount != 24 &&
        h.bitCount != 32)
        return false;
    if (h.width <= 0 || h.height == 0 || h.height == INT32_MIN)
        return false;
    if (h.width > MaxSide || h.height > MaxSide || h.height < -MaxSide)
        return false;
    return h.compression == Rgb || (h.compression == Rle8 && h.bitCount == 8) ||
           (h.compression == Rle4 && h.bitCount == 4) ||
           (h.compression == BitFields && (h.bitCount == 16 || h.bitCount == 32));
}

// Where the colour masks (after a plain 40-byte header) and the palette
// (after the masks) end, or nothing for a palette larger than the depth has.
std::optional<std::uint64_t> TablesEnd(const InfoHeader &h)
{
    std::uint64_t end = FileHeaderSize + h.size;
    if (h.compression == BitFields && h.size == 40)
        end += 12;
    if (h.bitCount <= 8) {
        const std::uint64_t maxColours = 1ULL << h.bitCount;
        if (h.coloursUsed > maxColours)
            return std::nullopt;
        end += (h.coloursUsed ? h.coloursUsed : maxColours) * (h.core ? 3 : 4);
    }
    return end;
}

// The bytes the pixels take: every row whole for uncompressed data, the
// announced size for RLE; or why the header gives none.
std::variant<std::uint64_t, BitmapHeaderCheck> PixelBytes(const InfoHeader &h)
{
    if (h.compression == Rle8 || h.compression == Rle4) {
        if (h.imageSize == 0)
            return BitmapHeaderCheck::NotValid;
        return h.imageSize;
    }
    const std::uint64_t rows = std::uint64_t(h.height < 0 ? -h.height : h.height);
    const std::uint64_t stride = (std::uint64_t(h.width) * h.bitCount + 31) / 32 * 4;
    if (rows > (UINT64_MAX / 2) / stride)
        return BitmapHeaderCheck::StreamReadError; // more than any file can hold
    return stride * rows;
}

// The file header and the information header's size: Complete where the
// whole information header is there to read.
BitmapHeaderCheck CheckLeadingHeaders(std::string_view data, std::uint64_t size)
{
    using enum BitmapHeaderCheck;
    if (size == 0)
        return Empty;
    if (size < FileHeaderSize)
        return StreamReadError;
    if (data[0] != 'B' || data[1] != 'M')
        return NotValid;
    if (size < FileHeaderSize + 4)
        return StreamReadError;
    const std::uint32_t infoSize = U32(data, FileHeaderSize);
    if (!KnownInfoHeaderSize(infoSize))
        return NotValid;
    if (size < FileHeaderSize + infoSize)
        return StreamReadError;
    return Complete;
}

} // namespace

BitmapHeaderCheck CheckBitmapHeaders(std::string_view data, std::uint64_t size, std::uint64_t *needed)
{
    using enum BitmapHeaderCheck;
    // Every field read lies in the first FileHeaderSize + 124 bytes, which
    // `data` holds whenever `size` says the file has them.
    if (const BitmapHeaderCheck leading = CheckLeadingHeaders(data, size); leading != Complete)
        return leading;
    const InfoHeader header = ReadInfoHeader(data, U32(data, FileHeaderSize));
    if (!FieldsValid(header))
        return NotValid;
    const auto tablesEnd = TablesEnd(header);
    if (!tablesEnd)
        return NotValid;
    if (size < *tablesEnd)
        return StreamReadError;
    const auto pixels = PixelBytes(header);
    if (const auto *check = std::get_if<BitmapHeaderCheck>(&pixels))
        return *check;
    const std::uint64_t pixelOffset = U32(data, 10), pixelBytes = std::get<std::uint64_t>(pixels);
    if (pixelOffset > size || size - pixelOffset < pixelBytes)
        return StreamReadError;
    const std::uint64_t end = std::max(*tablesEnd, pixelOffset + pixelBytes);
    if (end > MaxPictureBytes)
        return NotValid;
    if (needed != nullptr)
        *needed = end;
    return Complete;
}

const char *BitmapCheckMessage(BitmapHeaderCheck check)
{
    return check == BitmapHeaderCheck::StreamReadError ? "Stream read error" : "Bitmap image is not valid";
}
