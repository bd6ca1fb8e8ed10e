// Header checks for Windows bitmap files and the decoding behind them.
#include "bitmap_file.h"

#include "kaltrin_error.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12; // the old OS/2 header: 16-bit sizes
enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };
// Far above any band picture (16 x 62), and small enough that twelve
// pictures at the cap, a few bytes each when compressed, hold a few MiB
// decoded (256 x 256 x 4 bytes each) rather than hundreds.
constexpr std::int64_t MaxSide = 256;
constexpr std::uint64_t MaxPictureBytes = 1ULL << 20;
// The headers with the largest masks and palette they can announce.
constexpr std::uint64_t MaxHeadersSize = FileHeaderSize + 124 + 12 + 256 * 4;

std::uint32_t U16(QByteArrayView d, std::size_t at)
{
    return std::uint32_t(std::uint8_t(d[at])) | std::uint32_t(std::uint8_t(d[at + 1])) << 8;
}

std::uint32_t U32(QByteArrayView d, std::size_t at)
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

struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

// Up to `count` bytes from `fd`; fewer only where the file ends sooner.
QByteArray ReadUpTo(int fd, std::uint64_t count)
{
    QByteArray bytes(qsizetype(count), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw KaltrinError(QStringLiteral("Stream read error"));
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

[[noreturn]] void Fail(BitmapHeaderCheck check)
{
    throw KaltrinError(check == BitmapHeaderCheck::StreamReadError ? QStringLiteral("Stream read error")
                                                                   : QStringLiteral("Bitmap image is not valid"));
}

} // namespace

// `data` holds the file's first bytes (all of them, or at least its headers),
// `size` is the whole file's; `needed` receives how many bytes the picture takes.
static BitmapHeaderCheck CheckBitmapHeaders(QByteArrayView data, std::uint64_t size, std::uint64_t *needed)
{
    using enum BitmapHeaderCheck;
    // Every field read below lies in the first FileHeaderSize + 124 bytes,
    // which `data` holds whenever `size` says the file has them.
    if (size == 0)
        return Empty;
    if (size < FileHeaderSize)
        return StreamReadError;
    if (data[0] != 'B' || data[1] != 'M')
        return NotValid;
    const std::uint64_t pixelOffset = U32(data, 10);

    if (size < FileHeaderSize + 4)
        return StreamReadError;
    const std::uint32_t infoSize = U32(data, FileHeaderSize);
    if (!KnownInfoHeaderSize(infoSize))
        return NotValid;
    if (size < FileHeaderSize + infoSize)
        return StreamReadError;

    const std::size_t info = FileHeaderSize;
    const bool core = infoSize == CoreHeaderSize;
    const std::int64_t width =
        core ? std::int64_t(U16(data, info + 4)) : std::int64_t(std::int32_t(U32(data, info + 4)));
    const std::int64_t height =
        core ? std::int64_t(U16(data, info + 6)) : std::int64_t(std::int32_t(U32(data, info + 8)));
    const std::uint32_t planes = U16(data, info + (core ? 8 : 12));
    const std::uint32_t bitCount = U16(data, info + (core ? 10 : 14));
    const std::uint32_t compression = core ? Rgb : U32(data, info + 16);
    const std::uint64_t imageSize = core ? 0 : U32(data, info + 20);
    const std::uint64_t coloursUsed = core ? 0 : U32(data, info + 32);

    if (planes != 1)
        return NotValid;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return NotValid;
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return NotValid;
    if (width > MaxSide || height > MaxSide || height < -MaxSide)
        return NotValid;
    const bool compressionFits = compression == Rgb || (compression == Rle8 && bitCount == 8) ||
                                 (compression == Rle4 && bitCount == 4) ||
                                 (compression == BitFields && (bitCount == 16 || bitCount == 32));
    if (!compressionFits)
        return NotValid;

    // Colour masks follow a plain 40-byte header; a palette follows the masks.
    std::uint64_t tablesEnd = FileHeaderSize + infoSize;
    if (compression == BitFields && infoSize == 40)
        tablesEnd += 12;
    if (bitCount <= 8) {
        const std::uint64_t maxColours = 1ULL << bitCount;
        if (coloursUsed > maxColours)
            return NotValid;
        tablesEnd += (coloursUsed ? coloursUsed : maxColours) * (core ? 3 : 4);
    }
    if (size < tablesEnd)
        return StreamReadError;

    // The pixels: every row whole for uncompressed data, the announced size for RLE.
    const std::uint64_t rows = std::uint64_t(height < 0 ? -height : height);
    const std::uint64_t stride = (std::uint64_t(width) * bitCount + 31) / 32 * 4;
    std::uint64_t pixelBytes = 0;
    if (compression == Rle8 || compression == Rle4) {
        if (imageSize == 0)
            return NotValid;
        pixelBytes = imageSize;
    } else {
        if (rows > (UINT64_MAX / 2) / stride)
            return StreamReadError; // more than any file can hold
        pixelBytes = stride * rows;
    }
    if (pixelOffset > size || size - pixelOffset < pixelBytes)
        return StreamReadError;
    const std::uint64_t end = std::max(tablesEnd, pixelOffset + pixelBytes);
    if (end > MaxPictureBytes)
        return NotValid;
    if (needed != nullptr)
        *needed = end;
    return Complete;
}

BitmapHeaderCheck CheckBitmapHeaders(QByteArrayView data)
{
    return CheckBitmapHeaders(data, std::uint64_t(data.size()), nullptr);
}

namespace {

// Whether to go on to the pixels after a header check: no for an empty
// file, which is no picture and no error; throws for a failure.
bool GoOn(BitmapHeaderCheck check)
{
    if (check == BitmapHeaderCheck::Empty)
        return false;
    if (check != BitmapHeaderCheck::Complete)
        Fail(check);
    return true;
}

// Qt's BMP reader on bytes whose headers were checked.
QImage DecodePixels(QByteArrayView data)
{
    QImage image = QImage::fromData(data, "BMP");
    if (image.isNull())
        Fail(BitmapHeaderCheck::NotValid);
    return image;
}

} // namespace

QImage DecodeBitmap(QByteArrayView data)
{
    return GoOn(CheckBitmapHeaders(data)) ? DecodePixels(data) : QImage();
}

QImage ReadBitmapFile(const QString &path)
{
    const auto cannotOpen = [&path](int error) {
        QString reason = QString::fromLocal8Bit(std::strerror(error));
        while (!reason.isEmpty() && QStringView(u". \r\n").contains(reason.back()))
            reason.chop(1);
        return KaltrinError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(QFileInfo(path).absoluteFilePath(), reason));
    };
    // Opening never waits (a FIFO without a writer would block for good),
    // and only ordinary files are read: not devices, pipes or folders.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw cannotOpen(errno);
    const FileCloser closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw cannotOpen(errno);
    if (S_ISDIR(status.st_mode))
        throw cannotOpen(EISDIR);
    if (!S_ISREG(status.st_mode))
        throw cannotOpen(EINVAL);

    // The headers first, checked once against the file's size, then no more
    // than the bytes they announce.
    const std::uint64_t size = std::uint64_t(status.st_size);
    QByteArray data = ReadUpTo(fd, std::min(size, MaxHeadersSize));
    if (std::uint64_t(data.size()) < std::min(size, MaxHeadersSize))
        Fail(BitmapHeaderCheck::StreamReadError); // cut short since it was looked at
    std::uint64_t needed = 0;
    if (!GoOn(CheckBitmapHeaders(data, size, &needed)))
        return {};
    if (needed > std::uint64_t(data.size()))
        data += ReadUpTo(fd, needed - std::uint64_t(data.size()));
    if (std::uint64_t(data.size()) < needed)
        Fail(BitmapHeaderCheck::StreamReadError); // cut short while it was read
    return DecodePixels(data);
}
