#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>

// The thin layer through which the store and the settings touch the disk.
// Every failure throws FileError. Tests swap in a layer that fails on
// demand (setFileSystem).

// Which file an open file is: a rename over the name gives a new identity,
// writing into the file keeps it. {0, 0} when the layer cannot tell.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    [[nodiscard]] bool known() const { return device != 0 || inode != 0; }
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Closing happens in the destructor, whose result is ignored: every write
// that matters has been synced before, and a close that fails after a
// successful sync loses nothing. close() is for readers that want to end early.
class File
{
public:
    virtual ~File() = default;
    [[nodiscard]] virtual qint64 size() = 0;
    // Reads exactly `count` bytes at `position`; a short read is FileError::readBeyondEnd().
    virtual void read(qint64 position, char* target, qint64 count) = 0;
    virtual void write(qint64 position, const char* data, qint64 count) = 0;
    virtual void truncate(qint64 size) = 0;
    // Makes the contents and every attribute durable (fsync).
    virtual void sync() = 0;
    // Makes the contents and the size durable, which is all a reader needs (fdatasync).
    virtual void syncData() { sync(); }
    virtual void close() = 0;
    [[nodiscard]] virtual FileIdentity identity() { return {}; }
};

enum class OpenMode {
    ReadOnly,  // existing file, read only
    ReadWrite, // existing file, read and write
    Create,    // read and write, created empty when missing
    Overwrite, // created anew or truncated, write only
    CreateNew, // read and write; fails when the name exists, so nobody else's file is ever reused
};

// Held while it lives; a second holder, also in another process, waits.
class FileLock
{
public:
    virtual ~FileLock() = default;
};

class FileSystem
{
public:
    virtual ~FileSystem() = default;
    [[nodiscard]] virtual std::unique_ptr<File> open(const QString& name, OpenMode mode) = 0;
    // False only when there is no such file; a failed look is an error.
    [[nodiscard]] virtual bool exists(const QString& name) = 0;
    virtual void rename(const QString& from, const QString& to) = 0;
    virtual void remove(const QString& name) = 0;
    // Makes a finished rename, a new file or a removal durable: syncs the
    // folder that holds `name`.
    virtual void syncFolder(const QString& name) = 0;
    // A second name for an existing file (a hard link); `newName` must not exist.
    virtual void link(const QString& existing, const QString& newName);
    // An advisory lock on the file `name` (created when missing), waiting up
    // to lockWait() for another holder; then "busy".
    [[nodiscard]] virtual std::unique_ptr<FileLock> lock(const QString& name);
};

[[nodiscard]] FileSystem& fileSystem();
// nullptr restores the real disk.
void setFileSystem(FileSystem* system);
// The real disk, for layers that pass calls on to it.
[[nodiscard]] FileSystem& diskFileSystem();

// How long a writer waits for another copy of the program to finish its write.
[[nodiscard]] std::chrono::milliseconds lockWait();
void setLockWait(std::chrono::milliseconds wait);
// Called once when a wait for the lock goes on beyond a second, so that the
// user learns why nothing happens; none by default.
void setLockWaitNotice(std::function<void()> notice);

// How a write that has been done ended: with a warning when the change is
// stored but its durability was not confirmed (the folder could not be
// synced after the rename). The caller shows the warning and goes on as
// after any successful change.
struct WriteResult {
    QString warning;
    [[nodiscard]] bool hasWarning() const { return !warning.isEmpty(); }
};

// Replaces `name` with `contents` without a moment in which neither the old
// nor the new content is whole on disk: creates `temporaryName` exclusively
// (removing a stale one first), syncs it, gives the old file a second name
// pendingBackupName(backupName) when a backup is asked for (a copy where the
// file system has no hard links), renames the temporary file over `name`,
// then the pending backup over `backupName`, and syncs the folder. The caller
// holds the write lock. A failure before the rename over `name` leaves `name`
// and `backupName` as they were and no temporary file; it is thrown. After
// it, a failed backup rename or folder sync is the result's warning, and
// `backupName` is never a second name of `name`.
// `written`, when given, receives the identity of the new file.
[[nodiscard]] WriteResult saveSafely(const QString& name, const QString& temporaryName, const QByteArray& contents,
                                     const QString& backupName = {}, FileIdentity* written = nullptr);

// The same with contents that `write` puts into the open temporary file from
// position 0: for contents too large to be held in memory at once.
using ContentsWriter = std::function<void(File& file)>;
[[nodiscard]] WriteResult saveSafely(const QString& name, const QString& temporaryName, const ContentsWriter& write,
                                     const QString& backupName = {}, FileIdentity* written = nullptr);
// The same where `write` learns only on the way whether anything is to
// change: when it gives false, the temporary file is removed, `name` is
// left alone and nullopt returned.
using ChangingContentsWriter = std::function<bool(File& file)>;
[[nodiscard]] std::optional<WriteResult> saveSafelyIf(const QString& name, const QString& temporaryName,
                                                      const ChangingContentsWriter& write,
                                                      const QString& backupName = {}, FileIdentity* written = nullptr);

// Removes `name` (keeping it as `backupName` when one is given) and syncs the folder.
[[nodiscard]] WriteResult removeSafely(const QString& name, const QString& backupName = {});

// Where saveSafely keeps the old file between the rename over `name` and the one over `backupName`.
[[nodiscard]] QString pendingBackupName(const QString& backupName);
// After an interrupted saveSafely: a pending backup that is still a second
// name of `name` is removed, one that holds the old file becomes `backupName`.
void finishPendingBackup(const QString& name, const QString& backupName);
