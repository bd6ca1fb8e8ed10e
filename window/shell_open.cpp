// The desktop's open action, run so that its outcome is known: xdg-open as
// a process of its own, whose exit status says whether the desktop could
// open the target. A failure is shown in the error box when it is known;
// the command that asked returns at once.
#include "shell_open.h"

#include "application_errors.h"
#include "kaltrin_error.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString Shown(const QUrl &target)
{
    return target.isLocalFile() ? QDir::toNativeSeparators(target.toLocalFile()) : target.toDisplayString();
}

// xdg-open's exit statuses: 2 the file does not exist, 3 no program for it,
// 4 the program failed.
QString WhyNot(int status)
{
    switch (status) {
    case 2: return QStringLiteral("файла нет");
    case 3: return QStringLiteral("нет программы, которая его откроет");
    default: return QStringLiteral("программа, которая его открывает, сообщила об ошибке (код %1)").arg(status);
    }
}

} // namespace

void OpenWithShell(const QUrl &target)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // No xdg-open: what Qt's own open action can do, which tells only
        // whether it could start something.
        if (QDesktopServices::openUrl(target))
            return;
        throw KaltrinError(QStringLiteral("Не удалось открыть «%1»: %2").arg(Shown(target), WhyNot(3)));
    }
    // The target is one argument of its own, never read by a shell; a file
    // is always an absolute path, so never an option.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({target.isLocalFile() ? target.toLocalFile() : target.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const QString shown = Shown(target);
    QObject::connect(process, &QProcess::finished, process, [process, shown](int status, QProcess::ExitStatus how) {
        process->deleteLater();
        // Nothing is shown once the program is ending (the process is
        // ended with it).
        if ((how == QProcess::NormalExit && status == 0) || QCoreApplication::closingDown())
            return;
        ShowApplicationError(
            QStringLiteral("Не удалось открыть «%1»: %2")
                .arg(shown, how == QProcess::NormalExit ? WhyNot(status) : QStringLiteral("xdg-open прервался")));
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, shown](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || QCoreApplication::closingDown())
            return;
        process->deleteLater();
        ShowApplicationError(QStringLiteral("Не удалось открыть «%1»: не запускается xdg-open").arg(shown));
    });
    process->start();
}

QUrl WorkingDirectoryFile(const QString &name)
{
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(name));
}
