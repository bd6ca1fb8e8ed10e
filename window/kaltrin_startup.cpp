// Start-up steps of the program entry.
#include "kaltrin_startup.h"

#include "AboutUnit.h"
#include "kaltrin_unit.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QTranslator>

void ApplyApplicationIdentity()
{
    // The application's title captions the error boxes. No display name is
    // set, so Qt adds nothing to the windows' own captions.
    QApplication::setApplicationName(QStringLiteral("Kaltrin"));
    QApplication::setApplicationVersion(QStringLiteral(KALTRIN_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Kaltrin"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KALTRIN_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kaltrin/kaltrin.png")));
}

namespace {

// The platform's style, whose menu bar Alt alone opens for the keyboard, and
// whose frames keep their outer edges when the screen is scaled.
class KeyboardMenuStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // A frame is drawn as lines along the widget's edges, centred on them;
        // scaled, the half outside the widget is cut away, and with it the
        // whole top or left line wherever the edge falls between two device
        // pixels (the result box at 1.5). Half a pixel in, they lie on the
        // widget's outermost pixels, as they do unscaled.
        if (element == PE_Frame && painter->device() && painter->device()->devicePixelRatioF() != 1.0) {
            painter->save();
            painter->translate(0.5, 0.5);
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            painter->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

void ApplyApplicationStyle()
{
    QApplication::setStyle(new KeyboardMenuStyle);
}

void InstallQtTranslation()
{
    // The window is Russian, so are Qt's own texts in it (the fields' context
    // menu, the standard buttons). Without the translation they stay English.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void KaltrinStart()
{
    ApplyApplicationIdentity();
    ApplyApplicationStyle();
    InstallQtTranslation();
    Form1 = new TForm1;
    Form1->setAttribute(Qt::WA_DeleteOnClose);
    AboutForm = new TAboutForm(Form1);
    Form1->show();
}
