// Program entry: the application object, the windows, the message loop.
#include "display_failure.h"
#include "kaltrin_startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    InstallDisplayFailureHandler();
    QApplication app(argc, argv);
    DisplayOpened();
    KaltrinStart();
    return app.exec();
}
