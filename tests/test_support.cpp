// Shared test helpers.
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

ScopedWorkingFolder::ScopedWorkingFolder() : Previous(QDir::currentPath())
{
    EXPECT_TRUE(Dir.isValid());
    QDir::setCurrent(Dir.path());
}

ScopedWorkingFolder::~ScopedWorkingFolder()
{
    QDir::setCurrent(Previous);
}

void ScopedWorkingFolder::write(const QString &relativePath, const QByteArray &bytes) const
{
    const QString full = QDir(Dir.path()).filePath(relativePath);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void ScopedWorkingFolder::copyBandPictures() const
{
    const QDir source(QStringLiteral(KALTRIN_SOURCE_DIR "/color lines"));
    const QStringList files = source.entryList({QStringLiteral("*.bmp")}, QDir::Files);
    ASSERT_EQ(files.size(), 12);
    for (const QString &name : files) {
        QFile in(source.filePath(name));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        write(QStringLiteral("color lines/") + name, in.readAll());
    }
}

BandName MakeBandName(std::string_view bytes)
{
    BandName name{};
    StoreBandName(name, bytes);
    return name;
}
