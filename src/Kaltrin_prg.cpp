// Program entry: the application object, the windows, the message loop.
#include "kaltrin_startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!KaltrinStart())
        return 1;
    return app.exec();
}
