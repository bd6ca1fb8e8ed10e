// Opening a document, a web address or a mail address with the program the
// desktop associates with it. Whatever goes wrong is for the desktop to show.
#pragma once

#include <QString>
#include <QUrl>

void OpenWithShell(const QUrl &target);

// A file of the working directory, as a file URL: no name is ever read as
// an option or an address.
QUrl WorkingDirectoryFile(const QString &name);
