// Helpers shared by the tests: a temporary working folder, band names from
// readable text, and small files written by the tests themselves.
#pragma once

#include "Kaltrin_Library_2.h"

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

// The Windows-1251 bytes of a UTF-8 text, and the reverse.
QByteArray Cp(const char *utf8);
std::string Utf8(std::string_view cp1251);

BandName MakeBandName(std::string_view bytes);

// Readable QStrings in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
