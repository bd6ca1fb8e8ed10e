// Program entry.
#include "cp1251.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    RequireCp1251Codec();
    return 0;
}
