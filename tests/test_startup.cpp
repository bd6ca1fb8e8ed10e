// Start-up with broken band pictures, and the application's error box.
#include "application_errors.h"
#include "kaltrin_error.h"
#include "kaltrin_unit.h"
#include "test_support.h"
#include "widget_driving.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct BrokenPicture {
    const char *id;
    const char *file;
    QByteArray bytes;                        // written in place of the picture; null: the file is removed
    const char *message;                     // as the box shows it, after the folder's path; "" for no box
    int firstEmpty;                          // the first picture index left empty; 13 for none
    int (*make)(const char *path) = nullptr; // makes the file instead of `bytes`
};

void PrintTo(const BrokenPicture &c, std::ostream *os)
{
    *os << c.id;
}

class BrokenStart : public ::testing::TestWithParam<BrokenPicture> {};

TEST_P(BrokenStart, IsReportedOnceAndTheWindowStillStartsInFourBands)
{
    const BrokenPicture &c = GetParam();
    ScopedWorkingFolder folder;
    folder.copyBandPictures();
    const QString file = QStringLiteral("color lines/") + QLatin1StringView(c.file);
    if (c.bytes.isNull())
        QFile::remove(file);
    else
        folder.write(file, c.bytes);
    if (c.make != nullptr) {
        QFile::remove(file);
        ASSERT_EQ(c.make(QFile::encodeName(file).constData()), 0);
    }
    FourBands = FiveBands = SixBands = false;

    ErrorBoxWatcher watcher;
    TForm1 form;
    QTest::qWait(20);

    const QString expected =
        QString::fromUtf8(c.message).replace(QStringLiteral("<folder>"), QDir(folder.path()).canonicalPath());
    if (expected.isEmpty()) {
        EXPECT_TRUE(watcher.boxes.empty());
    } else {
        ASSERT_EQ(watcher.boxes.size(), 1u);
        EXPECT_EQ(watcher.boxes[0].title, QStringLiteral("Kaltrin"));
        EXPECT_EQ(watcher.boxes[0].icon, QMessageBox::Critical);
        EXPECT_EQ(watcher.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(watcher.boxes[0].text, expected);
    }
    for (int i = 1; i <= 12; ++i) {
        const bool empty =
            i >= c.firstEmpty || QLatin1StringView(ColorPictureFiles[i]).endsWith(QLatin1StringView(c.file));
        EXPECT_EQ(form.ColorBitmaps[std::size_t(i)].isNull(), empty) << i;
    }
    // Start-up goes on to its end, so "Четыре" and the flags agree.
    EXPECT_TRUE(FourBands && !FiveBands && !SixBands);
    EXPECT_EQ(form.mm1->toPlainText(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BrokenStart,
    ::testing::Values(BrokenPicture{"third_missing", "b_black.bmp", QByteArray(),
                                    "Cannot open file \"<folder>/color lines/b_black.bmp\". No such file or directory.",
                                    3},
                      BrokenPicture{"red_empty", "b_red.bmp", QByteArray(""), "", 13},
                      BrokenPicture{"gold_short", "s_gold.bmp", QByteArray("BM12"), "Stream read error.", 2},
                      BrokenPicture{"white_not_bitmap", "b_white.bmp", QByteArray("GIF89a and then some more bytes"),
                                    "Bitmap image is not valid.", 12},
                      BrokenPicture{"orange_a_fifo", "b_orange.bmp", QByteArray(),
                                    "Cannot open file \"<folder>/color lines/b_orange.bmp\". Invalid argument.", 6,
                                    [](const char *path) { return ::mkfifo(path, 0644); }},
                      BrokenPicture{"grey_endless", "b_grey.bmp", QByteArray(),
                                    "Cannot open file \"<folder>/color lines/b_grey.bmp\". Invalid argument.", 11,
                                    [](const char *path) { return ::symlink("/dev/zero", path); }}),
    [](const auto &info) { return std::string(info.param.id); });

TEST(ErrorBoxText, AddsAFullStopAfterCharactersThatSortAfterIt)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Stream read error", "Stream read error."},
        {"Done.", "Done."},
        {"(see above)", "(see above)"},
        {"value -", "value -"},
        {"100%", "100%"},
        {"ends in a slash/", "ends in a slash/."},
        {"Ошибка", "Ошибка."},
        {"", ""},
    };
    for (const auto &[message, shown] : cases)
        EXPECT_EQ(ErrorBoxText(QString::fromUtf8(message)), QString::fromUtf8(shown)) << message;
}

TEST(Guarded, AFailureStopsTheHandlerAndIsShown)
{
    ErrorBoxWatcher watcher;
    // A handler that fails half-way: what follows its failure is not done.
    int steps = 0;
    const auto failAt = [&](int step) {
        if (++steps == step)
            throw KaltrinError(QStringLiteral("Cannot do that"));
    };
    Guarded([&] {
        for (int step = 1; step <= 3; ++step)
            failAt(2);
    });
    Guarded([] { throw std::runtime_error("plain failure"); });
    EXPECT_EQ(steps, 2);
    ASSERT_EQ(watcher.boxes.size(), 2u);
    EXPECT_EQ(watcher.boxes[0].text, QStringLiteral("Cannot do that."));
    EXPECT_EQ(watcher.boxes[1].text, QStringLiteral("plain failure."));
}

TEST(ErrorBox, CtrlCCopiesTheMessage)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QString copied;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isActiveWindow())
            return;
        poll.stop();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        box->done(QMessageBox::Ok);
    });
    poll.start();
    ShowApplicationError(QStringLiteral("Stream read error"));
    EXPECT_EQ(copied, QStringLiteral("Stream read error."));
}

} // namespace
