#pragma once

#include "store/filesystem.h"

// A file layer that fails on demand with "Disk full" (ENOSPC), for checking
// that a failed save leaves the old file whole. While it lives it is the
// program's file layer; everything it does not fail goes to the real disk.
class FailingFileSystem final : public FileSystem {
public:
    FailingFileSystem();
    ~FailingFileSystem() override;
    FailingFileSystem(const FailingFileSystem&) = delete;
    FailingFileSystem& operator=(const FailingFileSystem&) = delete;

    // The n-th write from now on (counted from 1 over all files) writes the
    // first half of its bytes and then fails, as a full disk would; 0 = never.
    void failAtWrite(int n);
    void failRenames(bool fail) { m_failRenames = fail; }

    [[nodiscard]] int writeCount() const { return m_writeCount; }

    std::unique_ptr<File> open(const QString& name, OpenMode mode) override;
    bool exists(const QString& name) override;
    void rename(const QString& z, const QString& to) override;
    void remove(const QString& name) override;
    void syncFolder(const QString& name) override;

    // For the files it opens.
    void writeThrough(File& file, qint64 position, const char* data, qint64 count);

private:
    FileSystem& m_real;
    int m_failAt = 0;
    int m_writeCount = 0;
    bool m_failRenames = false;
};
