// Start-up steps of the program entry.
#include "kaltrin_startup.h"

#include "AboutUnit.h"
#include "application_errors.h"
#include "cp1251.h"
#include "kaltrin_error.h"
#include "kaltrin_unit.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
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

// The platform's style, whose menu bar Alt alone opens for the keyboard.
class KeyboardMenuStyle : public QProxyStyle {
public:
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
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

bool KaltrinStart()
{
    ApplyApplicationIdentity();
    ApplyApplicationStyle();
    InstallQtTranslation();
    try {
        RequireCp1251Codec();
    } catch (const KaltrinError &e) {
        ShowApplicationError(e.message());
        return false;
    }
    Form1 = new TForm1;
    Form1->setAttribute(Qt::WA_DeleteOnClose);
    AboutForm = new TAboutForm(Form1);
    Form1->show();
    return true;
}
