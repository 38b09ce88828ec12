/*
 * Implements the file layer on POSIX descriptors and builds crash-tolerant replacement of a file
 * on top of it. The free functions at the end work through the FileSystem that fileSystem() gives,
 * which is the real disk unless setFileSystem() put another in its place. A save writes and syncs
 * a temporary file, sets the old contents aside under a pending name, renames the temporary file
 * over the target, then moves the pending backup into place and syncs the folder. A FileError up
 * to the rename over the target is thrown after a cleanup; later ones become warnings, because the
 * change is already visible. Lock waiting shares the wait time and the notice kept as globals
 * here.
 */
#include "base/filesystem.h"

#include "base/fileerror.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray path(const QString& name)
{
    return QFile::encodeName(name);
}

// Owns one descriptor. Reads and writes name their own position, so they neither use nor move the
// descriptor's file offset.
class DiskFile final : public File
{
public:
    explicit DiskFile(int fd)
        : m_fd(fd)
    {
    }
    ~DiskFile() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // given to another file.
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;

    qint64 size() override { return status().st_size; }

    // Asks the open descriptor, not the name, so the answer stays with this file even after
    // something else is renamed over its name.
    FileIdentity identity() override
    {
        const struct stat st = status();
        return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    }

    void read(qint64 position, char* target, qint64 count) override
    {
        // pread may deliver less than asked for. With 10 bytes wanted and 6 delivered, the next
        // round reads 4 bytes at position + 6.
        while (count > 0) {
            const ssize_t n = ::pread(m_fd, target, static_cast<size_t>(count), position);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw FileError::fromErrno(errno);
            }
            // Zero bytes means the end of the file came before `count` was satisfied; without this
            // the loop would never end.
            if (n == 0)
                throw FileError::readBeyondEnd();
            target += n;
            position += n;
            count -= n;
        }
    }

    void write(qint64 position, const char* data, qint64 count) override
    {
        while (count > 0) {
            const ssize_t n = ::pwrite(m_fd, data, static_cast<size_t>(count), position);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw FileError::fromErrno(errno);
            }
            data += n;
            position += n;
            count -= n;
        }
    }

    void truncate(qint64 size) override
    {
        if (::ftruncate(m_fd, size) != 0)
            throw FileError::fromErrno(errno);
    }

    void sync() override
    {
        if (::fsync(m_fd) != 0)
            throw FileError::fromErrno(errno);
    }

    void syncData() override
    {
        if (::fdatasync(m_fd) != 0)
            throw FileError::fromErrno(errno);
    }

    void close() override
    {
        const int fd = m_fd;
        // Forgotten before the call, so that the destructor does not close the number again even
        // when ::close reports an error: Linux has released the descriptor by then.
        m_fd = -1;
        if (::close(fd) != 0)
            throw FileError::fromErrno(errno);
    }

private:
    struct stat status() const
    {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0)
            throw FileError::fromErrno(errno);
        return st;
    }

    int m_fd;
};

// flock belongs to the open file, so the lock ends with the descriptor,
// also when the process is killed.
class DiskLock final : public FileLock
{
public:
    explicit DiskLock(int fd)
        : m_fd(fd)
    {
    }
    ~DiskLock() override { ::close(m_fd); }
    DiskLock(const DiskLock&) = delete;
    DiskLock& operator=(const DiskLock&) = delete;

private:
    int m_fd;
};

// A copy importing a large file holds the lock for seconds; a second one waits that out.
std::chrono::milliseconds currentLockWait{30000};
// When empty, waitForLock does the whole wait in one piece and tells nobody.
std::function<void()> lockWaitNotice;
// How long a wait stays silent: a short one is no news.
constexpr std::chrono::milliseconds silentLockWait{1000};

// Waits in a blocking flock, which the kernel wakes the moment the holder
// lets go; a loop of tries would miss that moment whenever the holder writes
// again at once. A timer signal to this thread ends the wait, as `flock -w`
// of util-linux does.
class LockTimer
{
public:
    explicit LockTimer(std::chrono::milliseconds wait)
    {
        struct sigaction interrupt {};
        // An empty handler rather than SIG_IGN: an ignored signal would not interrupt flock.
        interrupt.sa_handler = [](int) {};
        sigemptyset(&interrupt.sa_mask);
        // Without SA_RESTART, so that the signal ends the flock with EINTR.
        ::sigaction(SIGALRM, &interrupt, &m_previousAction);
        // A thread that inherited a mask with SIGALRM blocked would leave the signal pending and
        // sleep on in flock.
        sigset_t alarm;
        sigemptyset(&alarm);
        sigaddset(&alarm, SIGALRM);
        ::pthread_sigmask(SIG_UNBLOCK, &alarm, &m_previousMask);
        struct sigevent event {};
        // Sent to this very thread; a signal to the process could be taken by another thread and
        // leave the flock here undisturbed.
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = SIGALRM;
        event._sigev_un._tid = ::gettid();
        // The monotonic clock keeps the length of the wait independent of changes to the system
        // time.
        m_armed = ::timer_create(CLOCK_MONOTONIC, &event, &m_timer) == 0;
        struct itimerspec when {};
        // Whole seconds and the rest in nanoseconds: 1500 ms gives 1 s and 500000000 ns. The
        // interval stays zero, so the timer fires once.
        when.it_value.tv_sec = wait.count() / 1000;
        when.it_value.tv_nsec = wait.count() % 1000 * 1000000;
        if (m_armed)
            ::timer_settime(m_timer, 0, &when, nullptr);
    }
    // The timer goes first: if it fired after the old action was restored, SIGALRM's default
    // action would end the process.
    ~LockTimer()
    {
        if (m_armed)
            ::timer_delete(m_timer);
        ::pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
        ::sigaction(SIGALRM, &m_previousAction, nullptr);
    }
    LockTimer(const LockTimer&) = delete;
    LockTimer& operator=(const LockTimer&) = delete;

    [[nodiscard]] bool armed() const { return m_armed; }
    // A one-shot timer that has fired has no time left. This tells its signal from another one
    // that interrupted flock. Needs armed().
    [[nodiscard]] bool expired() const
    {
        struct itimerspec left {};
        ::timer_gettime(m_timer, &left);
        return left.it_value.tv_sec == 0 && left.it_value.tv_nsec == 0;
    }

private:
    timer_t m_timer {};
    bool m_armed = false;
    struct sigaction m_previousAction {};
    sigset_t m_previousMask {};
};

// Whether the lock came within `wait`.
bool lockedWithin(int fd, std::chrono::milliseconds wait)
{
    const LockTimer timer(wait);
    if (!timer.armed())
        throw FileError::fromErrno(errno);
    // After an unrelated signal the loop calls flock again while the same timer runs on, so such
    // interruptions do not start the wait afresh.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            throw FileError::fromErrno(errno);
        if (timer.expired())
            return false;
    }
    return true;
}

void waitForLock(int fd, std::chrono::milliseconds wait)
{
    // Also keeps a zero away from LockTimer, where timer_settime would take it as an order to
    // disarm.
    if (wait.count() <= 0)
        throw FileError::busy();
    // Splits a long wait in two so that the notice comes between. With 30000 ms, the first part
    // lasts 1000 ms and the second 29000 ms. A wait of exactly 1000 ms is not split, so the second
    // part is never zero.
    if (lockWaitNotice && wait > silentLockWait) {
        if (lockedWithin(fd, silentLockWait))
            return;
        lockWaitNotice();
        wait -= silentLockWait;
    }
    if (!lockedWithin(fd, wait))
        throw FileError::busy();
}

class Disk final : public FileSystem
{
public:
    std::unique_ptr<File> open(const QString& name, OpenMode mode) override
    {
        int flags = O_CLOEXEC;
        switch (mode) {
        case OpenMode::ReadOnly:
            flags |= O_RDONLY;
            break;
        case OpenMode::ReadWrite:
            flags |= O_RDWR;
            break;
        case OpenMode::Create:
            flags |= O_RDWR | O_CREAT;
            break;
        case OpenMode::Overwrite:
            flags |= O_WRONLY | O_CREAT | O_TRUNC;
            break;
        case OpenMode::CreateNew:
            flags |= O_RDWR | O_CREAT | O_EXCL;
            break;
        }
        return std::make_unique<DiskFile>(openDescriptor(name, flags));
    }

    // A folder or other non-regular file counts as absent. Errors such as a denied permission are
    // thrown, so that an existing file is not mistaken for a missing one.
    bool exists(const QString& name) override
    {
        struct stat st {};
        if (::stat(path(name).constData(), &st) == 0)
            return S_ISREG(st.st_mode);
        if (errno == ENOENT || errno == ENOTDIR)
            return false;
        throw FileError::fromErrno(errno);
    }

    void rename(const QString& from, const QString& to) override
    {
        if (::rename(path(from).constData(), path(to).constData()) != 0)
            throw FileError::fromErrno(errno);
    }

    void remove(const QString& name) override
    {
        if (::unlink(path(name).constData()) != 0)
            throw FileError::fromErrno(errno);
    }

    void link(const QString& existing, const QString& newName) override
    {
        if (::link(path(existing).constData(), path(newName).constData()) != 0)
            throw FileError::fromErrno(errno);
    }

    void syncFolder(const QString& name) override
    {
        const int fd = openDescriptor(QFileInfo(name).absolutePath(), O_RDONLY | O_DIRECTORY);
        const int result = ::fsync(fd);
        // Kept before ::close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        // Some file systems cannot sync a folder and keep it durable anyway.
        if (result != 0 && error != EINVAL && error != EROFS)
            throw FileError::fromErrno(error);
    }

    std::unique_ptr<FileLock> lock(const QString& name) override
    {
        const int fd = openDescriptor(name, O_RDWR | O_CREAT);
        // Takes over the descriptor before the first flock, so that a throw below closes it.
        auto held = std::make_unique<DiskLock>(fd);
        // A first try without waiting: a free lock needs no timer, and is obtained even when
        // lockWait() is zero.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                throw FileError::fromErrno(errno);
            waitForLock(fd, currentLockWait);
        }
        return held;
    }

private:
    // Adds O_CLOEXEC for callers that leave it out. For a lock this matters: a descriptor
    // inherited by a started program would keep the flock held after this process closed its own.
    static int openDescriptor(const QString& name, int flags)
    {
        int fd;
        do
            fd = ::open(path(name).constData(), flags | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0)
            throw FileError::fromErrno(errno);
        return fd;
    }
};

Disk realDisk;
// Not owned: a layer given to setFileSystem must outlive its use here.
FileSystem* activeFileSystem = &realDisk;

void removeQuietly(FileSystem& fs, const QString& name)
{
    try {
        fs.remove(name);
    } catch (const FileError&) {
        // Only called while another error is on its way, which is the one to report.
    }
}

void copyInto(FileSystem& fs, const QString& name, const QString& copyName)
{
    auto source = fs.open(name, OpenMode::ReadOnly);
    auto target = fs.open(copyName, OpenMode::CreateNew);
    // Taken once. A source that shrinks during the copy ends in readBeyondEnd() instead of a short
    // backup.
    const qint64 size = source->size();
    QByteArray chunk(qsizetype(1) << 20, Qt::Uninitialized);
    for (qint64 position = 0; position < size; position += chunk.size()) {
        // The last piece is cut to what remains: 2.5 MiB is copied as 1, 1 and 0.5 MiB.
        const qint64 count = std::min<qint64>(chunk.size(), size - position);
        source->read(position, chunk.data(), count);
        target->write(position, chunk.constData(), count);
    }
    // The copy must be durable before the caller renames the new file over the original, which may
    // then exist nowhere else.
    target->syncData();
}

// The old file gets a second name beside the backup, not the backup's own
// name: database.bak keeps the previous backup until the new file is in
// place, and never becomes a second name of database.dat. A folder on a
// file system without hard links (a FAT memory stick) gets a copy.
void prepareBackup(FileSystem& fs, const QString& name, const QString& pending)
{
    // A leftover pending file would make both link and the exclusive creation in copyInto fail.
    if (fs.exists(pending))
        fs.remove(pending);
    try {
        fs.link(name, pending);
        return;
    } catch (const FileError& error) {
        // These numbers mean that a hard link cannot be made here, or that the file has too many
        // already; a copy may still work. Other errors, such as a full disk, are passed on.
        const int number = error.errorNumber();
        if (number != EPERM && number != EOPNOTSUPP && number != ENOSYS && number != EMLINK)
            throw;
    }
    try {
        copyInto(fs, name, pending);
    } catch (const FileError&) {
        removeQuietly(fs, pending);
        throw;
    }
}

// After the rename over `name` the pending backup is the only name of the
// old file; it takes the backup's name. A failure keeps the previous backup.
QString finishBackup(FileSystem& fs, const QString& pending, const QString& backupName)
{
    try {
        fs.rename(pending, backupName);
    } catch (const FileError& error) {
        removeQuietly(fs, pending);
        return QStringLiteral("Změna je uložena, ale záloha %1 zůstala z některé dřívější změny, "
                              "protože ji nelze nahradit předchozími daty (%2).")
            .arg(QFileInfo(backupName).fileName(), error.message());
    }
    return {};
}

// Turns a failed sync into a warning: the rename has happened, and an exception would tell the
// caller that nothing changed.
WriteResult syncFolderAfterRename(FileSystem& fs, const QString& name)
{
    try {
        fs.syncFolder(name);
    } catch (const FileError& error) {
        return {FileError::unconfirmedWarning(error)};
    }
    return {};
}

} // namespace

// Default for layers that do not override it: the call goes to the real disk, whose class has its
// own link, so it does not come back here.
void FileSystem::link(const QString& existing, const QString& newName)
{
    realDisk.link(existing, newName);
}

std::unique_ptr<FileLock> FileSystem::lock(const QString& name)
{
    return realDisk.lock(name);
}

FileSystem& fileSystem()
{
    return *activeFileSystem;
}

void setFileSystem(FileSystem* system)
{
    activeFileSystem = system ? system : &realDisk;
}

FileSystem& diskFileSystem()
{
    return realDisk;
}

std::chrono::milliseconds lockWait()
{
    return currentLockWait;
}

void setLockWait(std::chrono::milliseconds wait)
{
    currentLockWait = wait;
}

void setLockWaitNotice(std::function<void()> notice)
{
    lockWaitNotice = std::move(notice);
}

WriteResult saveSafely(const QString& name, const QString& temporaryName, const QByteArray& contents,
                       const QString& backupName, FileIdentity* written)
{
    return saveSafely(
        name, temporaryName, [&](File& file) { file.write(0, contents.constData(), contents.size()); }, backupName,
        written);
}

WriteResult saveSafely(const QString& name, const QString& temporaryName, const ContentsWriter& write,
                       const QString& backupName, FileIdentity* written)
{
    // The optional holds a value here because the wrapper always returns true, and nullopt comes
    // only from a writer that returns false.
    return *saveSafelyIf(
        name, temporaryName,
        [&](File& file) {
            write(file);
            return true;
        },
        backupName, written);
}

std::optional<WriteResult> saveSafelyIf(const QString& name, const QString& temporaryName,
                                        const ChangingContentsWriter& write, const QString& backupName,
                                        FileIdentity* written)
{
    FileSystem& fs = fileSystem();
    // Under the write lock nobody else is writing it: a temporary file that
    // exists is left over from an interrupted save.
    if (fs.exists(temporaryName))
        fs.remove(temporaryName);
    auto file = fs.open(temporaryName, OpenMode::CreateNew);
    // Stays empty until a backup is begun; the cleanup and the steps after the rename read it as
    // the sign of one.
    QString pending;
    try {
        if (!write(*file)) {
            file.reset();
            fs.remove(temporaryName);
            return std::nullopt;
        }
        // Before the rename, or a power cut could leave the new name pointing at contents that
        // never reached the disk.
        file->syncData();
        // Needs the file still open. The rename keeps device and inode, so the value remains right
        // for `name`.
        if (written)
            *written = file->identity();
        file.reset();
        if (!backupName.isEmpty() && fs.exists(name)) {
            // Set before prepareBackup, so that the catch block also clears away a backup that
            // failed halfway.
            pending = pendingBackupName(backupName);
            prepareBackup(fs, name, pending);
        }
        // The turning point: until this succeeds `name` still holds the old contents, and
        // afterwards nothing is rolled back.
        fs.rename(temporaryName, name);
    } catch (const FileError&) {
        file.reset();
        removeQuietly(fs, temporaryName);
        if (!pending.isEmpty())
            removeQuietly(fs, pending);
        throw;
    }
    const QString backupWarning = pending.isEmpty() ? QString() : finishBackup(fs, pending, backupName);
    // Comes after the backup's rename, so that one sync covers both when the two names share a
    // folder.
    WriteResult result = syncFolderAfterRename(fs, name);
    if (!backupWarning.isEmpty())
        result.warning = result.hasWarning() ? backupWarning + u' ' + result.warning : backupWarning;
    return result;
}

QString pendingBackupName(const QString& backupName)
{
    return backupName + QStringLiteral(".tmp");
}

void finishPendingBackup(const QString& name, const QString& backupName)
{
    FileSystem& fs = fileSystem();
    const QString pending = pendingBackupName(backupName);
    if (!fs.exists(pending))
        return;
    // Made before the rename over `name` was done: a second name of it.
    if (fs.exists(name)
        && fs.open(name, OpenMode::ReadOnly)->identity() == fs.open(pending, OpenMode::ReadOnly)->identity())
        fs.remove(pending);
    else
        fs.rename(pending, backupName);
    // Unlike after a save, a failed sync is thrown here, since there is no result to carry a
    // warning.
    fs.syncFolder(backupName);
}

WriteResult removeSafely(const QString& name, const QString& backupName)
{
    FileSystem& fs = fileSystem();
    // With a backup name, one rename both removes `name` and replaces an earlier backup. A failure
    // of either call is thrown; only the folder sync ends as a warning.
    if (backupName.isEmpty())
        fs.remove(name);
    else
        fs.rename(name, backupName);
    return syncFolderAfterRename(fs, name);
}
