// The program's own message for a window system it cannot reach.
#include "display_failure.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QtMessageHandler QtsOwn = nullptr;

// Qt's messages while the application object is being made:
// dropped when the platform fails (the one sentence says it), handed on
// when it works.
struct Held {
    QtMsgType type;
    QByteArray category;
    QString message;
};
bool Starting = true;
std::vector<Held> HeldBack;

// What the program was told to connect to, for the message.
QString Where()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString x11 = qEnvironmentVariable("DISPLAY");
    if (!platform.isEmpty())
        return QStringLiteral("платформа Qt «%1»").arg(platform);
    if (!wayland.isEmpty() && x11.isEmpty())
        return QStringLiteral("сеанс Wayland «%1»").arg(wayland);
    if (!x11.isEmpty())
        return QStringLiteral("дисплей X «%1»").arg(x11);
    return QStringLiteral("графический дисплей не задан");
}

void Handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        const QString text = DisplayFailureText(message);
        if (!text.isEmpty()) {
            std::fputs(qPrintable(QStringLiteral("Kaltrin: %1\n").arg(text)), stderr);
            std::fflush(stderr);
            std::_Exit(1);
        }
    }
    // Whatever the platform plugin says while it connects (the Wayland
    // plugin's "Failed to create wl_display" comes without a category).
    if (Starting) {
        HeldBack.push_back({type, context.category, message});
        return;
    }
    if (QtsOwn)
        QtsOwn(type, context, message);
}

} // namespace

QString DisplayFailureText(const QString &qtMessage)
{
    if (!qtMessage.contains(QLatin1String("platform plugin")))
        return {};
    return QStringLiteral("не удалось открыть окно (%1): нет связи с графическим дисплеем или нет модуля Qt для "
                          "него (для Wayland — пакет qt6-wayland); запустите программу в графическом сеансе")
        .arg(Where());
}

void InstallDisplayFailureHandler()
{
    QtsOwn = qInstallMessageHandler(Handler);
}

void DisplayOpened()
{
    Starting = false;
    for (const Held &held : HeldBack) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        if (QtsOwn)
            QtsOwn(held.type, context, held.message);
    }
    HeldBack.clear();
}
