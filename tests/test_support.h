// Helpers shared by the tests: a temporary working folder, band names from
// readable text, and small files written by the tests themselves.
#pragma once

#include "Kaltrin_Library_2.h"
#include "library_call.h"
#include "qt_cp1251.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <ostream>
#include <string>

// Makes a fresh temporary folder the working directory for its lifetime.
class ScopedWorkingFolder {
public:
    ScopedWorkingFolder();
    ~ScopedWorkingFolder();
    ScopedWorkingFolder(const ScopedWorkingFolder &) = delete;
    ScopedWorkingFolder &operator=(const ScopedWorkingFolder &) = delete;

    QString path() const { return Dir.path(); }
    // Writes `bytes` to `relativePath` below the folder, making its folders.
    void write(const QString &relativePath, const QByteArray &bytes) const;
    // Copies the project's twelve band pictures into "color lines".
    void copyBandPictures() const;

private:
    QString Previous;
    QTemporaryDir Dir;
};

BandName MakeBandName(std::string_view bytes);

// Readable QStrings in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
