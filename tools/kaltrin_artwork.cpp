// Draws Kaltrin's artwork: the twelve band pictures ("color lines/*.bmp",
// 24-bit uncompressed, 16x62), the resistor picture the main window shows
// (471x103 baseline JPEG) and the 48x48 program icon. Run it from the
// project's root after changing a drawing and commit what it writes.
#include "colour_table.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// The light on the resistor body from above: 1 is the colour itself, more
// is a highlight, less a shadow. `t` runs from 0 at the top edge to 1 at the
// bottom edge of the body.
double Light(double t, bool metallic)
{
    const double highlight = std::exp(-std::pow((t - 0.28) / (metallic ? 0.12 : 0.18), 2));
    const double shade = 0.78 + 0.30 * std::sin(M_PI * std::min(1.0, t * 1.05));
    return shade + (metallic ? 0.55 : 0.28) * highlight;
}

QColor Lit(const QColor &c, double light)
{
    auto channel = [light](int v) {
        const double lit = light <= 1.0 ? v * light : v + (255 - v) * (light - 1.0) * 0.8;
        return std::clamp(int(std::lround(lit)), 0, 255);
    };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()));
}

// A band picture is shown whole (62 rows) over the end caps and cut to its
// first 46 rows over the middle of the body, so the light is laid out over
// the first 46 rows and the rest darkens gently like the cap's lower side.
QImage BandPicture(const ColourEntry &band)
{
    QImage image(16, 62, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        const double t = std::min(1.0, (y + 0.5) / 46.0);
        double light = Light(t, band.metallic);
        if (y >= 46)
            light *= 1.0 - 0.012 * (y - 45);
        for (int x = 0; x < image.width(); ++x) {
            // A faint vertical grain keeps the paint from looking flat.
            const double grain = band.metallic ? 0.04 * std::sin(x * 1.7) : 0.015 * std::sin(x * 2.3);
            image.setPixelColor(x, y, Lit(QColor(band.paint), light + grain));
        }
    }
    return image;
}

const QColor BodyColour(226, 204, 160);

void FillShadedRect(QImage &image, int left, int top, int width, int height, const QColor &c)
{
    for (int y = top; y < top + height; ++y) {
        const double t = (y - top + 0.5) / height;
        for (int x = left; x < left + width; ++x)
            image.setPixelColor(x, y, Lit(c, Light(t, false)));
    }
}

// 471x103, white; the body lies under the six band slots of the main window.
QImage ResistorPicture()
{
    QImage image(471, 103, QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient wire(0, 48, 0, 54);
        wire.setColorAt(0, QColor(200, 200, 204));
        wire.setColorAt(0.4, QColor(240, 240, 244));
        wire.setColorAt(1, QColor(120, 120, 128));
        p.fillRect(QRectF(73, 48, 333, 6), wire);
    }
    // End caps (rows 19 to 80) under the first and sixth slots, and the
    // narrower middle (rows 27 to 72) under slots 2 to 5.
    FillShadedRect(image, 163, 27, 145, 46, BodyColour);
    for (int left : {130, 308}) {
        QImage cap(48, 62, QImage::Format_RGB888);
        FillShadedRect(cap, 0, 0, 48, 62, BodyColour);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(left + 0.5, 19.5, 33, 61), 12, 12);
        p.setClipPath(rounded);
        p.drawImage(left, 19, cap);
        p.setClipping(false);
        p.setPen(QPen(BodyColour.darker(150), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rounded);
    }
    {
        QPainter p(&image);
        p.setPen(QPen(BodyColour.darker(150), 1));
        p.drawLine(163, 27, 307, 27);
        p.drawLine(163, 72, 307, 72);
    }
    return image;
}

QImage IconPicture()
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 156), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 24), QPointF(46, 24));
    QLinearGradient body(0, 13, 0, 35);
    body.setColorAt(0, BodyColour.lighter(115));
    body.setColorAt(0.35, BodyColour.lighter(108));
    body.setColorAt(1, BodyColour.darker(135));
    p.setPen(QPen(BodyColour.darker(170), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(8, 13, 32, 22), 7, 7);
    p.setPen(Qt::NoPen);
    const std::array<QColor, 4> bands = {
        QColor(ColourTable[ColourRow(u"Жёлтый")].paint), QColor(ColourTable[ColourRow(u"Фиолетовый")].paint),
        QColor(ColourTable[ColourRow(u"Красный")].paint), QColor(ColourTable[ColourRow(u"Золотистый")].paint)};
    const std::array<double, 4> at = {13, 19.5, 25, 32};
    for (std::size_t i = 0; i < bands.size(); ++i)
        p.fillRect(QRectF(at[i], 14, 3.2, 20), bands[i]);
    return image;
}

bool Save(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QDir root(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    root.mkpath(QStringLiteral("color lines"));
    root.mkpath(QStringLiteral("resources"));
    bool ok = true;
    for (const ColourEntry &band : ColourTable)
        ok &= Save(BandPicture(band), root.filePath(QLatin1StringView(band.pictureFile)), "bmp");
    ok &= Save(ResistorPicture(), root.filePath(QStringLiteral("resources/resistor.jpg")), "jpeg", 92);
    ok &= Save(IconPicture(), root.filePath(QStringLiteral("resources/kaltrin.png")), "png");
    return ok ? 0 : 1;
}
