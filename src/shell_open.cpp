// The desktop's open action.
#include "shell_open.h"

#include "kaltrin_error.h"

#include <QDesktopServices>
#include <QDir>

void OpenWithShell(const QUrl &target)
{
    if (QDesktopServices::openUrl(target))
        return;
    // A local file is named by its plain path without the scheme; other targets keep their URL
    // form, less any password.
    const QString shown = target.isLocalFile() ? QDir::toNativeSeparators(target.toLocalFile())
                                               : target.toDisplayString();
    throw KaltrinError(QStringLiteral("Не удалось открыть «%1»: нет программы, которая его откроет").arg(shown));
}

QUrl WorkingDirectoryFile(const QString &name)
{
    // Resolved at the call, so changing the working directory later leaves the URL as it was.
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(name));
}
