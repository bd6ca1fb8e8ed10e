// Opening a document, a web address or a mail address with the program the
// desktop associates with it.
#pragma once

#include <QString>
#include <QUrl>

// Hands `target` to the desktop's open action; throws KaltrinError naming
// the target when the desktop cannot open it (no program to start one
// with), so that the failure reaches the error box rather than nowhere.
void OpenWithShell(const QUrl &target);

// A file of the working directory, as a file URL: no name is ever read as
// an option or an address.
QUrl WorkingDirectoryFile(const QString &name);
