#pragma once

#include "base/filesystem.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>

// A data folder in memory, so that a fuzzer can hand any bytes to the
// program's own readers and writers without touching the disk. Hard links
// share their contents, as on disk.
class MemoryFileSystem final : public FileSystem
{
public:
    MemoryFileSystem();
    ~MemoryFileSystem() override;
    MemoryFileSystem(const MemoryFileSystem&) = delete;
    MemoryFileSystem& operator=(const MemoryFileSystem&) = delete;

    void setFile(const QString& name, const QByteArray& contents);
    [[nodiscard]] QByteArray file(const QString& name) const;

    std::unique_ptr<File> open(const QString& name, OpenMode mode) override;
    bool exists(const QString& name) override;
    void rename(const QString& from, const QString& to) override;
    void remove(const QString& name) override;
    void syncFolder(const QString&) override {}
    void link(const QString& existing, const QString& newName) override;
    std::unique_ptr<FileLock> lock(const QString& name) override;

private:
    struct Node {
        QByteArray contents;
        std::uint64_t inode = 0;
    };
    std::map<QString, std::shared_ptr<Node>> m_files;
    std::uint64_t m_nextInode = 1;
};
