// Opening a document, a web address or a mail address with the program the
// desktop associates with it.
#pragma once

#include <QString>
#include <QUrl>

// Hands `target` to the desktop's open action (xdg-open) and returns; when
// the desktop reports that it cannot open it, the error box says so, naming
// the target. Without xdg-open, Qt's own open action is tried, and a target
// it cannot start anything for throws KaltrinError.
void OpenWithShell(const QUrl &target);

// A file of the working directory, as a file URL: no name is ever read as
// an option or an address.
QUrl WorkingDirectoryFile(const QString &name);
