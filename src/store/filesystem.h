#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The thin layer through which the store and the settings touch the disk.
// Every failure throws tchybasouboru. Tests swap in a layer that fails on
// demand (nastavsoubory).

class File
{
public:
    virtual ~File() = default;
    [[nodiscard]] virtual qint64 size() = 0;
    // Reads exactly `pocet` bytes at `pozice`; a short read is "Read beyond end of file".
    virtual void read(qint64 position, char* target, qint64 count) = 0;
    virtual void write(qint64 position, const char* data, qint64 count) = 0;
    virtual void truncate(qint64 size) = 0;
    virtual void sync() = 0;
    virtual void close() = 0;
};

enum class OpenMode {
    ReadOnly,       // existing file, read only
    ReadWrite,  // existing file, read and write
    Create,    // read and write, created empty when missing
    Overwrite,     // created anew or truncated, write only
};

class FileSystem
{
public:
    virtual ~FileSystem() = default;
    [[nodiscard]] virtual std::unique_ptr<File> open(const QString& name, OpenMode mode) = 0;
    [[nodiscard]] virtual bool exists(const QString& name) = 0;
    virtual void rename(const QString& z, const QString& to) = 0;
    virtual void remove(const QString& name) = 0;
    // Makes a finished rename durable: syncs the folder that holds `jmeno`.
    virtual void syncFolder(const QString& name) = 0;
};

[[nodiscard]] FileSystem& fileSystem();
// nullptr restores the real disk.
void setFileSystem(FileSystem* system);

// Replaces `jmeno` with `obsah` without a moment in which neither the old nor
// the new content is whole on disk: writes `docasne`, syncs it, renames it over
// `jmeno` and syncs the folder. On failure `jmeno` is untouched and `docasne`
// is removed; the error is thrown on.
void saveSafely(const QString& name, const QString& temporaryName, const QByteArray& contents);
