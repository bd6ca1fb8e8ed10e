// The desktop's open action.
#include "shell_open.h"

#include <QDesktopServices>
#include <QDir>

void OpenWithShell(const QUrl &target)
{
    QDesktopServices::openUrl(target);
}

QUrl WorkingDirectoryFile(const QString &name)
{
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(name));
}
