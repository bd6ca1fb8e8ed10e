// Reading a band picture: the file opened as the system allows, the shared
// header checks, and Qt's decoding behind them.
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

constexpr std::uint64_t MaxHeadersSize = BitmapHeadersMostBytes;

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
    throw KaltrinError(QString::fromLatin1(BitmapCheckMessage(check)));
}

} // namespace

BitmapHeaderCheck CheckBitmapHeaders(QByteArrayView data)
{
    return CheckBitmapHeaders(std::string_view(data.data(), std::size_t(data.size())), std::uint64_t(data.size()));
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
    if (!GoOn(CheckBitmapHeaders(std::string_view(data.constData(), std::size_t(data.size())), size, &needed)))
        return {};
    if (needed > std::uint64_t(data.size()))
        data += ReadUpTo(fd, needed - std::uint64_t(data.size()));
    if (std::uint64_t(data.size()) < needed)
        Fail(BitmapHeaderCheck::StreamReadError); // cut short while it was read
    return DecodePixels(data);
}
