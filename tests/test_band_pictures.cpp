// Loading of band picture files: every outcome with a small file the test
// writes, the stop at the first failing file, and the committed pictures.
#include "bitmap_file.h"
#include "colour_bitmaps.h"
#include "colour_lists.h"
#include "kaltrin_error.h"
#include "test_support.h"

#include <QBuffer>
#include <QDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Encodes through Qt's own BMP writer into memory, so the damaged files below start from
// well-formed bytes. The check is EXPECT because ASSERT returns without a value and cannot compile
// in a function that returns one.
QByteArray SavedBmp(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "BMP"));
    return bytes;
}

// The base for most damaged files. A row is 16 * 3 = 48 bytes, already a multiple of four, so it
// needs no padding. The headers take 54 bytes and the pixels follow at once.
QByteArray Bmp24()
{
    QImage image(16, 62, QImage::Format_RGB888);
    image.fill(QColor(200, 10, 10));
    return SavedBmp(image);
}

// Three palette entries of four bytes follow the 54 header bytes, so pixels start at 54 + 3 * 4 =
// 66, an offset the RLE builders rely on. The width of 7 makes the writer pad each row to 8 bytes.
QByteArray Bmp8Palette()
{
    QImage image(7, 5, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0, 0, 0), qRgb(0, 200, 0), qRgb(250, 250, 250)});
    // For an indexed image this is a palette index, not a colour: each pixel becomes entry 1, the
    // green.
    image.fill(1);
    return SavedBmp(image);
}

// Overwrites as many bytes as `with` holds, so the length and all later offsets stay put. `bytes`
// is taken by value, which leaves the caller's copy alone. Example: Patched(b, 18, Le32(5600))
// puts E0 15 00 00 into the width field.
QByteArray Patched(QByteArray bytes, int at, QByteArray with)
{
    bytes.replace(at, with.size(), with);
    return bytes;
}

// BMP fields are little-endian whatever the host is. The array must have its full size before the
// number is stored into it.
QByteArray Le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray Le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A 40-byte-header 24-bit bitmap announcing `side` x `side` pixels, with
// only a hundred bytes of them.
QByteArray SquareAnnounced(quint32 side)
{
    // Keeps the headers only. The width is at offset 18 and the height at 22. With a side of 200
    // the pixels would need 200 * 600 = 120000 bytes, so the hundred supplied end far too early.
    QByteArray b = Bmp24().left(54);
    b = Patched(b, 18, Le32(side));
    return Patched(b, 22, Le32(side)) + QByteArray(100, '\x7F');
}

// An 8-bit RLE picture of `side` x `side` pixels of one colour, whole: a
// few bytes a row.
QByteArray RleSquare(quint32 side)
{
    QByteArray runs;
    for (quint32 row = 0; row < side; ++row) {
        for (quint32 left = side; left > 0;) {
            // A run's length is a single byte, and zero there marks an escape, so runs hold 1 to
            // 255 pixels. A row of 256 becomes runs of 255 and 1: four bytes, plus two to end the
            // row.
            const quint32 n = std::min<quint32>(left, 255);
            runs += char(n);
            runs += '\x01';
            left -= n;
        }
        // The length is given explicitly because the bytes contain zeros, at which a plain C
        // string would stop.
        runs += QByteArray("\x00\x00", 2); // end of the row
    }
    runs += QByteArray("\x00\x01", 2); // end of the picture
    // The headers and palette are borrowed from the uncompressed picture; the fields that describe
    // its pixels are then rewritten to match the runs. For a side of 256 the runs take 256 * 6 + 2
    // = 1538 bytes and the file 1604.
    QByteArray b = Bmp8Palette().left(54 + 3 * 4);
    b = Patched(b, 18, Le32(side));
    b = Patched(b, 22, Le32(side));
    b = Patched(b, 28, Le16(8));
    b = Patched(b, 30, Le32(1)); // RLE8
    b = Patched(b, 34, Le32(quint32(runs.size())));
    b = Patched(b, 46, Le32(3));  // colours used
    b = Patched(b, 10, Le32(66)); // pixels right after the palette
    b = Patched(b, 2, Le32(quint32(66 + runs.size())));
    return b + runs;
}

// A 1 KB 8-bit RLE picture that announces 5600 x 5600 pixels: decoded it
// would take 125 MB.
QByteArray RleBomb()
{
    QByteArray b = Bmp8Palette().left(54 + 3 * 4);
    b = Patched(b, 18, Le32(5600));
    b = Patched(b, 22, Le32(5600));
    b = Patched(b, 28, Le16(8));
    b = Patched(b, 30, Le32(1));         // RLE8
    b = Patched(b, 34, Le32(1024 - 66)); // the compressed bytes
    b = Patched(b, 46, Le32(3));         // colours used
    b = Patched(b, 10, Le32(66));        // pixels right after the palette
    b = Patched(b, 2, Le32(1024));
    QByteArray runs;
    // Stops at 956 bytes, leaving two for the end mark, so the file is 66 + 956 + 2 = 1024 bytes
    // as its header says. The 478 runs cover 121890 of the 31360000 pixels announced.
    while (runs.size() < 1024 - 66 - 2)
        runs += QByteArray("\xFF\x01", 2); // runs of 255 pixels
    return b + runs + QByteArray("\x00\x01", 2);
}

// The four ways a load may end. Empty is no error: nothing is thrown and the image is null, which
// a zero-byte file gives.
enum class Outcome { Picture, Empty, StreamRead, NotValid };

// `bytes` is a function, so a file is built when its test runs, not while the cases are
// registered. `id` becomes part of the test's name and must be unique, of letters, digits and
// underscores. `size` is read for Picture only.
struct FileCase {
    const char *id;
    QByteArray (*bytes)();
    Outcome outcome;
    QSize size;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FileCase. Without it a failure would print the case as raw bytes.
void PrintTo(const FileCase &c, std::ostream *os)
{
    *os << c.id;
}

class PictureFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(PictureFile, EndsInAPictureOrOneMessage)
{
    const FileCase &c = GetParam();
    // Must come before the write and the load, which both use relative names.
    ScopedWorkingFolder folder;
    folder.write(QStringLiteral("picture.bmp"), c.bytes());
    QString message;
    QImage image;
    // Only KaltrinError is caught; another exception type fails the test. After a throw `image`
    // stays null, as it also is for an empty file, so the message is what tells the two apart.
    try {
        image = ReadBitmapFile(QStringLiteral("picture.bmp"));
    } catch (const KaltrinError &e) {
        message = e.message();
    }
    switch (c.outcome) {
    case Outcome::Picture:
        EXPECT_EQ(message, QString());
        EXPECT_EQ(image.size(), c.size);
        break;
    case Outcome::Empty:
        EXPECT_EQ(message, QString());
        EXPECT_TRUE(image.isNull());
        break;
    case Outcome::StreamRead: EXPECT_EQ(message, QStringLiteral("Stream read error")); break;
    case Outcome::NotValid: EXPECT_EQ(message, QStringLiteral("Bitmap image is not valid")); break;
    }
}

// Expected outcomes also fix which check wins when several would fail. Thirteen bytes without the
// BM mark are a read error, being shorter than the 14-byte file header, while the longer text file
// is not valid. A side of 257 is not valid although its pixels are missing too, so the size cap is
// applied before the length is judged; a side of 200 passes the cap and ends as a read error.
INSTANTIATE_TEST_SUITE_P(
    Files, PictureFile,
    ::testing::Values(
        FileCase{"valid_24_bit", Bmp24, Outcome::Picture, QSize(16, 62)},
        FileCase{"valid_8_bit_palette", Bmp8Palette, Outcome::Picture, QSize(7, 5)},
        FileCase{"zero_bytes", [] { return QByteArray(); }, Outcome::Empty, {}},
        FileCase{"one_byte", [] { return QByteArray("B"); }, Outcome::StreamRead, {}},
        FileCase{"thirteen_bytes_not_bm", [] { return QByteArray(13, 'x'); }, Outcome::StreamRead, {}},
        FileCase{"file_header_only", [] { return Bmp24().left(14); }, Outcome::StreamRead, {}},
        FileCase{"info_header_cut", [] { return Bmp24().left(40); }, Outcome::StreamRead, {}},
        FileCase{"pixels_cut_short", [] { return Bmp24().chopped(10); }, Outcome::StreamRead, {}},
        FileCase{"palette_cut_short", [] { return Bmp8Palette().left(60); }, Outcome::StreamRead, {}},
        FileCase{"large_image_small_file", [] { return SquareAnnounced(200); }, Outcome::StreamRead, {}},
        FileCase{"rle_at_the_size_cap", [] { return RleSquare(256); }, Outcome::Picture, QSize(256, 256)},
        FileCase{"rle_past_the_size_cap", [] { return RleSquare(257); }, Outcome::NotValid, {}},
        FileCase{"past_the_size_cap", [] { return SquareAnnounced(257); }, Outcome::NotValid, {}},
        FileCase{"wider_than_any_band_picture", [] { return SquareAnnounced(60000); }, Outcome::NotValid, {}},
        FileCase{"rle_bomb", RleBomb, Outcome::NotValid, {}},
        FileCase{"wrong_magic", [] { return Patched(Bmp24(), 0, "MB"); }, Outcome::NotValid, {}},
        FileCase{"text_file", [] { return QByteArray("this is not a picture at all"); }, Outcome::NotValid, {}},
        FileCase{"two_planes", [] { return Patched(Bmp24(), 26, Le16(2)); }, Outcome::NotValid, {}},
        FileCase{"zero_planes", [] { return Patched(Bmp24(), 26, Le16(0)); }, Outcome::NotValid, {}},
        FileCase{"odd_bit_count", [] { return Patched(Bmp24(), 28, Le16(7)); }, Outcome::NotValid, {}},
        FileCase{"zero_width", [] { return Patched(Bmp24(), 18, Le32(0)); }, Outcome::NotValid, {}},
        FileCase{"unknown_header_size", [] { return Patched(Bmp24(), 14, Le32(33)); }, Outcome::NotValid, {}},
        FileCase{"jpeg_compression", [] { return Patched(Bmp24(), 30, Le32(4)); }, Outcome::NotValid, {}}),
    [](const auto &info) { return std::string(info.param.id); });

// Shares its name with the parameterized suite without a clash: that one is registered as
// Files/PictureFile, so plain TEST may be used here.
TEST(PictureFile, MissingFileNamesItsFullPathAndTheReason)
{
    ScopedWorkingFolder folder;
    try {
        ReadBitmapFile(QStringLiteral("color lines/b_black.bmp"));
        // Records a failure and leaves the test, so a load that throws nothing cannot pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const KaltrinError &e) {
        // The canonical path is needed because the temporary folder may be reached through a
        // symbolic link, while the message is expected to hold the resolved path.
        EXPECT_EQ(e.message(),
                  QStringLiteral("Cannot open file \"%1/color lines/b_black.bmp\". No such file or directory")
                      .arg(QDir(folder.path()).canonicalPath()));
    }
}

// Things that are not ordinary picture files, made at `path` by the test.
struct HostileFile {
    const char *id;
    // Receives the path already encoded for system calls. An ASSERT inside returns from this
    // function only: the test body goes on, though the test is marked as failed.
    void (*make)(const QByteArray &path);
    // An empty text means the load must succeed.
    const char *message; // "<path>" stands for the file's full path
};

void PrintTo(const HostileFile &c, std::ostream *os)
{
    *os << c.id;
}

// Writes the header and then extends the file, so the rest is a hole that reads as zeros. The cast
// comes before the shift because 3 << 30 = 3221225472 does not fit a 32-bit int.
void SparseWithHeader(const QByteArray &path, const QByteArray &header)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, header.constData(), std::size_t(header.size())), header.size());
    ASSERT_EQ(::ftruncate(fd, off_t(3) << 30), 0); // 3 GB, without the disk space
    ::close(fd);
}

class HostilePictureFile : public ::testing::TestWithParam<HostileFile> {};

// Each case puts its object where a band picture would be and loads it by the relative name the
// program uses.
TEST_P(HostilePictureFile, IsRefusedAtOnceWithOneMessage)
{
    const HostileFile &c = GetParam();
    // Permission bits do not stop root, so the file would open and the expected message would
    // never come.
    if (std::string_view(c.id) == "unreadable" && ::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    ScopedWorkingFolder folder;
    QDir().mkpath(QStringLiteral("color lines"));
    const QString path = QDir(folder.path()).canonicalPath() + QStringLiteral("/color lines/b_red.bmp");
    c.make(QFile::encodeName(path));
    QString message;
    try {
        ReadBitmapFile(QStringLiteral("color lines/b_red.bmp"));
    } catch (const KaltrinError &e) {
        message = e.message();
    }
    EXPECT_EQ(message, QString::fromUtf8(c.message).replace(QStringLiteral("<path>"), path));
}

// Opening a FIFO for reading normally waits for a writer, and the two devices never reach an end,
// so an answer here also shows that the load does not hang. The mode 0 of "unreadable" does not
// affect the open that creates it, only later ones. In the last case a complete picture comes
// first and the gigabytes after it are expected to be ignored.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HostilePictureFile,
    ::testing::Values(
        HostileFile{"folder", [](const QByteArray &p) { ASSERT_EQ(::mkdir(p, 0755), 0); },
                    "Cannot open file \"<path>\". Is a directory"},
        HostileFile{"fifo_without_writer", [](const QByteArray &p) { ASSERT_EQ(::mkfifo(p, 0644), 0); },
                    "Cannot open file \"<path>\". Invalid argument"},
        HostileFile{"link_to_dev_zero", [](const QByteArray &p) { ASSERT_EQ(::symlink("/dev/zero", p), 0); },
                    "Cannot open file \"<path>\". Invalid argument"},
        HostileFile{"link_to_dev_urandom", [](const QByteArray &p) { ASSERT_EQ(::symlink("/dev/urandom", p), 0); },
                    "Cannot open file \"<path>\". Invalid argument"},
        HostileFile{"link_loop", [](const QByteArray &p) { ASSERT_EQ(::symlink(p, p), 0); },
                    "Cannot open file \"<path>\". Too many levels of symbolic links"},
        HostileFile{"unreadable", [](const QByteArray &p) { ASSERT_EQ(::close(::open(p, O_WRONLY | O_CREAT, 0)), 0); },
                    "Cannot open file \"<path>\". Permission denied"},
        HostileFile{"three_gigabytes_of_zeros", [](const QByteArray &p) { SparseWithHeader(p, {}); },
                    "Bitmap image is not valid"},
        HostileFile{"three_gigabytes_behind_a_huge_header",
                    [](const QByteArray &p) { SparseWithHeader(p, SquareAnnounced(30000).left(54)); },
                    "Bitmap image is not valid"},
        HostileFile{"three_gigabytes_behind_a_band_picture", [](const QByteArray &p) { SparseWithHeader(p, Bmp24()); },
                    ""}),
    [](const auto &info) { return std::string(info.param.id); });

// Which pictures are loaded after LoadColorBitmaps, and the message it threw.
QString LoadAll(ColourBitmapArray &bitmaps)
{
    // The array is filled through the reference, so after a failure the caller can still inspect
    // what was loaded before it. An empty result means success.
    try {
        LoadColorBitmaps(bitmaps);
    } catch (const KaltrinError &e) {
        return e.message();
    }
    return {};
}

TEST(LoadColorBitmaps, LoadsAllTwelve)
{
    ScopedWorkingFolder folder;
    folder.copyBandPictures();
    ColourBitmapArray bitmaps;
    EXPECT_EQ(LoadAll(bitmaps), QString());
    // Slots are numbered by colour index, 1 to 12. Index 0 means no colour, so its slot stays
    // empty.
    EXPECT_TRUE(bitmaps[0].isNull());
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(bitmaps[i].size(), QSize(16, 62)) << i;
}

// Twelve pictures at the size cap, each a couple of kilobytes as RLE, load
// and together hold a few MiB, not hundreds.
TEST(LoadColorBitmaps, TwelvePicturesAtTheCapStayWithinTheirBudget)
{
    ScopedWorkingFolder folder;
    folder.copyBandPictures();
    // The table has a null entry where no file belongs, which must be skipped before the name is
    // used.
    for (const char *file : ColorPictureFiles) {
        if (file != nullptr)
            folder.write(QString::fromUtf8(file), RleSquare(256));
    }
    ColourBitmapArray bitmaps;
    EXPECT_EQ(LoadAll(bitmaps), QString());
    qint64 held = 0;
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(bitmaps[i].size(), QSize(256, 256)) << i;
        // Counts four bytes a pixel, widened to 64 bits before multiplying. One picture is 256 *
        // 256 * 4 = 262144 bytes, so twelve make 3 MiB against the limit of 64 MiB.
        held += qint64(bitmaps[i].width()) * bitmaps[i].height() * 4;
    }
    EXPECT_LE(held, qint64(64) << 20);
    // White is index 12, the last, so one pixel past the cap must still be refused after eleven
    // good pictures.
    folder.write(QStringLiteral("color lines/b_white.bmp"), RleSquare(257));
    EXPECT_EQ(LoadAll(bitmaps), QStringLiteral("Bitmap image is not valid"));
}

TEST(LoadColorBitmaps, StopsAtTheFirstFailingFile)
{
    ScopedWorkingFolder folder;
    folder.copyBandPictures();
    // Black is index 3, so silver and gold are loaded before the failure and nothing from 3 on may
    // be. The relative name removes the copy in the working folder, not the committed picture.
    QFile::remove(QStringLiteral("color lines/b_black.bmp"));
    ColourBitmapArray bitmaps;
    bitmaps.fill(QPixmap(2, 2)); // whatever was there before is emptied
    EXPECT_TRUE(LoadAll(bitmaps).startsWith(QStringLiteral("Cannot open file")));
    EXPECT_FALSE(bitmaps[1].isNull());
    EXPECT_FALSE(bitmaps[2].isNull());
    for (int i = 3; i <= 12; ++i)
        EXPECT_TRUE(bitmaps[i].isNull()) << i;
}

// Red is index 5. An empty file throws nothing, so loading must carry on with the pictures after
// it.
TEST(LoadColorBitmaps, EmptyFileLeavesOnlyItsPictureEmpty)
{
    ScopedWorkingFolder folder;
    folder.copyBandPictures();
    folder.write(QStringLiteral("color lines/b_red.bmp"), {});
    ColourBitmapArray bitmaps;
    EXPECT_EQ(LoadAll(bitmaps), QString());
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(bitmaps[i].isNull(), i == 5) << i;
}

// What the paint of each committed picture must look like: a hue range for
// the colours, a brightness range for the greys.
struct Paint {
    // -1 in hueFrom is the mark for a grey, so a colour's range must not start at exactly -1.
    // Another negative start is a range across 0 degrees, such as red's -15 to 15.
    int hueFrom, hueTo; // degrees; -1 for an achromatic paint
    int valueFrom, valueTo;
};

// Indexed like ColorPictureFiles, with an unused entry 0. Both ranges are needed: brown and orange
// overlap in hue from 20 to 40 degrees, and only brightness, at most 150 against at least 200,
// tells them apart.
const std::array<Paint, 13> Paints = {{
    {},
    {-1, -1, 150, 230},   // silver
    {35, 55, 140, 255},   // gold
    {-1, -1, 0, 60},      // black
    {10, 40, 60, 150},    // brown
    {-15, 15, 150, 255},  // red
    {20, 40, 200, 255},   // orange
    {45, 65, 200, 255},   // yellow
    {90, 160, 90, 255},   // green
    {200, 250, 150, 255}, // blue
    {260, 300, 120, 255}, // violet
    {-1, -1, 90, 160},    // grey
    {-1, -1, 220, 255},   // white
}};

// The committed pictures: uncompressed 24-bit, 16x62, each painted in the
// colour its name says (averaged over the rows every slot shows).
TEST(CommittedPictures, AreTheBandsTheProgramExpects)
{
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(ColorPictureFiles[i]);
        // Reads from the source tree by absolute path, so no working folder is set up. The macro
        // must be a string literal, since it is joined to the "/" at compile time.
        QFile file(QStringLiteral(KALTRIN_SOURCE_DIR "/") + QLatin1StringView(ColorPictureFiles[i]));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Must precede the reads at fixed offsets below, which do not check the length themselves.
        // A failed ASSERT ends the whole test, so later pictures are then not examined.
        ASSERT_EQ(CheckBitmapHeaders(bytes), BitmapHeaderCheck::Complete);
        EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24);
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 30), 0u);
        const QImage image = DecodeBitmap(bytes);
        ASSERT_EQ(image.size(), QSize(16, 62));

        double r = 0, g = 0, b = 0;
        // Only the upper 46 of the 62 rows are averaged, 46 * 16 = 736 pixels.
        for (int y = 0; y < 46; ++y)
            for (int x = 0; x < 16; ++x) {
                const QColor c = image.pixelColor(x, y);
                r += c.red();
                g += c.green();
                b += c.blue();
            }
        const double n = 46 * 16;
        const QColor mean(int(r / n), int(g / n), int(b / n));
        const Paint &paint = Paints[std::size_t(i)];
        EXPECT_GE(mean.value(), paint.valueFrom);
        EXPECT_LE(mean.value(), paint.valueTo);
        // A grey has no meaningful hue, so only its low saturation is checked.
        if (paint.hueFrom == -1) {
            EXPECT_LT(mean.hsvSaturationF(), 0.12);
        } else {
            // Qt gives hues from 0 to 359, so a red slightly below zero arrives as, say, 352 and
            // becomes -8, inside -15 to 15. Ranges that start at zero or above keep the hue as it
            // is.
            int hue = mean.hsvHue();
            if (hue > 180 && paint.hueFrom < 0)
                hue -= 360;
            // A washed-out paint could have the right hue by chance, so a clear saturation is
            // demanded as well.
            EXPECT_GT(mean.hsvSaturationF(), 0.4);
            EXPECT_GE(hue, paint.hueFrom);
            EXPECT_LE(hue, paint.hueTo);
        }
    }
}

} // namespace
