// The floor for start-up: an empty main window of Kaltrin's client size with
// one menu, quitting after its first paint.
#include "first_paint_quit.h"

#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *client = new QWidget(&window);
    client->setFixedSize(632, 341);
    window.setCentralWidget(client);
    window.menuBar()->addAction(QStringLiteral("Menu"));
    FirstPaintQuit quit(&window);
    window.show();
    return app.exec();
}
