// The error box and the catching of the program's failures.
#include "application_errors.h"

#include "kaltrin_error.h"

#include "band_pictures.h"

#include <QCoreApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QShortcut>

#include <exception>

QString ErrorBoxText(const QString &message)
{
    const std::u16string text = kaltrin_form::ErrorBoxText(
        std::u16string_view(reinterpret_cast<const char16_t *>(message.utf16()), std::size_t(message.size())));
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

void ShowApplicationError(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), ErrorBoxText(message), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // Ctrl+C copies the message, as message boxes do on Windows.
    auto *copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [&box] { QGuiApplication::clipboard()->setText(box.text()); });
    box.exec();
}

void ReportCurrentException() noexcept
{
    try {
        try {
            throw;
        } catch (const KaltrinError &e) {
            ShowApplicationError(e.message());
        } catch (const std::exception &e) {
            ShowApplicationError(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            ShowApplicationError(QStringLiteral("Unknown error"));
        }
    } catch (...) {
        // Showing the box failed too; there is nobody left to tell.
    }
}
