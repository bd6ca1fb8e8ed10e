// Speed of the evaluation cycle and its parts, of a pick from key to paint,
// and of the start-up work: picture loading and the resistor picture's decoding.
#include "ColourSelector.h"
#include "ControlColorLines.h"
#include "colour_bitmaps.h"
#include "cp1251.h"
#include "evaluation_step.h"
#include "jpeg_picture.h"
#include "kaltrin_startup.h"
#include "kaltrin_unit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString SourceDir = QStringLiteral(KALTRIN_SOURCE_DIR);

// A shown window with four colours picked, made once and closed before the
// application ends.
std::unique_ptr<TForm1> SharedForm;

TForm1 &Window()
{
    if (!SharedForm)
        SharedForm = [] {
            QDir::setCurrent(SourceDir);
            auto f = std::make_unique<TForm1>();
            f->show();
            if (!QTest::qWaitForWindowExposed(f.get()))
                qFatal("the window did not show");
            f->cb1->setCurrentIndex(3);
            f->cb2->setCurrentIndex(7);
            f->cb3->setCurrentIndex(4);
            f->cb4->setCurrentIndex(1);
            return f;
        }();
    return *SharedForm;
}

void BM_Go(benchmark::State &state)
{
    TForm1 &form = Window();
    for (auto _ : state)
        form.go();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Go);

// Sees the result box's paint; the paint is over once event processing returns.
class PaintSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

void BM_PickToPaint(benchmark::State &state)
{
    TForm1 &form = Window();
    PaintSeen paint;
    form.mm1->viewport()->installEventFilter(&paint);
    form.cb1->setFocus();
    QCoreApplication::processEvents();
    bool down = true;
    for (auto _ : state) {
        paint.seen = false;
        QTest::keyClick(form.cb1, down ? Qt::Key_Down : Qt::Key_Up);
        down = !down;
        while (!paint.seen)
            QCoreApplication::processEvents();
    }
    form.mm1->viewport()->removeEventFilter(&paint);
}
BENCHMARK(BM_PickToPaint);

void BM_Evaluate(benchmark::State &state)
{
    BandNameArray names;
    const BandTexts texts = {
        ToCp1251(u"Жёлтый"), ToCp1251(u"Фиолетовый"), ToCp1251(u"Красный"), ToCp1251(u"Золотистый"), {}, {}};
    FourBands = true;
    for (auto _ : state) {
        Evaluate(names, texts);
        benchmark::DoNotOptimize(NominalText);
    }
}
BENCHMARK(BM_Evaluate);

void BM_GetResistNominal(benchmark::State &state)
{
    std::array<BandName, 6> n{};
    StoreBandName(n[0], ToCp1251(u"Жёлтый").toStdString());
    StoreBandName(n[1], ToCp1251(u"Фиолетовый").toStdString());
    StoreBandName(n[2], ToCp1251(u"Чёрный").toStdString());
    StoreBandName(n[3], ToCp1251(u"Коричневый").toStdString());
    StoreBandName(n[4], ToCp1251(u"Коричневый").toStdString());
    StoreBandName(n[5], ToCp1251(u"Красный").toStdString());
    BandName result{};
    for (auto _ : state) {
        GetResistNominal(&n[0], &n[1], &n[2], &n[3], &n[4], &n[5], 0, 0, 1, &result, 255);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_GetResistNominal);

void BM_FindColorIndex(benchmark::State &state)
{
    BandName white{};
    StoreBandName(white, ToCp1251(u"Белый").toStdString()); // the last of the twelve
    for (auto _ : state) {
        FindColorIndex(white);
        benchmark::DoNotOptimize(ColorIndex);
    }
}
BENCHMARK(BM_FindColorIndex);

void BM_LoadColorBitmaps(benchmark::State &state)
{
    QDir::setCurrent(SourceDir);
    ColourBitmapArray bitmaps;
    for (auto _ : state)
        LoadColorBitmaps(bitmaps);
}
BENCHMARK(BM_LoadColorBitmaps);

void BM_DecodeResistorPicture(benchmark::State &state)
{
    QFile file(SourceDir + QStringLiteral("/resources/resistor.jpg"));
    file.open(QIODevice::ReadOnly);
    const QByteArray jpeg = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeJpeg(jpeg));
}
BENCHMARK(BM_DecodeResistorPicture);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyApplicationIdentity();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SharedForm.reset();
    return 0;
}
