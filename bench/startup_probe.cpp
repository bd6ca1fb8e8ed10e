// Runs the program entry's steps and quits after the main window's first paint.
#include "first_paint_quit.h"
#include "kaltrin_startup.h"
#include "kaltrin_unit.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    KaltrinStart();
    FirstPaintQuit quit(Form1);
    return app.exec();
}
