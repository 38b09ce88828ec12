/*
 * Carries out the file layer on POSIX calls and turns their failures into FileError. Callers get
 * the active FileSystem from fileSystem(), open a File through it and read or write at explicit
 * positions, so no file offset is shared between calls. The active system is one pointer for the
 * whole process, which setFileSystem() can redirect. saveSafely() builds on that interface alone,
 * so it works with a replaced system too.
 */
#include "store/filesystem.h"

#include "store/fileerror.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns one open descriptor, from construction until close() or the destructor, whichever comes
// first.
class DiskFile final : public File
{
public:
    explicit DiskFile(int fd)
        : m_fd(fd)
    {
    }
    // Closes what close() has not, for instance when an exception unwinds the caller; a destructor
    // must not throw, so the result is not looked at.
    ~DiskFile() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    qint64 size() override
    {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0)
            throw FileError::fromErrno(errno);
        return st.st_size;
    }

    // pread may deliver less than asked, so the loop goes on from where it stopped: 424 bytes
    // wanted and 400 delivered leave 24 for the next round. A signal that interrupts the call only
    // repeats it.
    void read(qint64 position, char* target, qint64 count) override
    {
        while (count > 0) {
            const ssize_t n = ::pread(m_fd, target, static_cast<size_t>(count), position);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw FileError::fromErrno(errno);
            }
            // Zero bytes means the end of the file came before `count` was reached; the target may
            // be partly filled by then.
            if (n == 0)
                throw FileError::readBeyondEnd();
            target += n;
            position += n;
            count -= n;
        }
    }

    // Like read(), continues after a partial write, so a return means that the system has accepted
    // all `count` bytes. Reaching the disk takes sync().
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

    void close() override
    {
        const int fd = m_fd;
        // Cleared before the call, so that the destructor does not close the same number again
        // when this close fails; by then it could belong to another file.
        m_fd = -1;
        if (::close(fd) != 0)
            throw FileError::fromErrno(errno);
    }

private:
    int m_fd;
};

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
        // Without O_TRUNC, so an existing file keeps its content; Overwrite is the mode that
        // empties it.
        case OpenMode::Create:
            flags |= O_RDWR | O_CREAT;
            break;
        case OpenMode::Overwrite:
            flags |= O_WRONLY | O_CREAT | O_TRUNC;
            break;
        }
        int fd;
        do
            fd = ::open(QFile::encodeName(name).constData(), flags, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0)
            throw FileError::fromErrno(errno);
        return std::make_unique<DiskFile>(fd);
    }

    // True for regular files only (after following links): a folder of that name counts as absent,
    // and so does a name that stat fails on.
    bool exists(const QString& name) override
    {
        struct stat st {};
        return ::stat(QFile::encodeName(name).constData(), &st) == 0 && S_ISREG(st.st_mode);
    }

    void rename(const QString& z, const QString& to) override
    {
        if (::rename(QFile::encodeName(z).constData(), QFile::encodeName(to).constData()) != 0)
            throw FileError::fromErrno(errno);
    }

    void remove(const QString& name) override
    {
        if (::unlink(QFile::encodeName(name).constData()) != 0)
            throw FileError::fromErrno(errno);
    }

    void syncFolder(const QString& name) override
    {
        // The absolute path gives a bare file name a folder as well, the current one.
        const QByteArray folder = QFile::encodeName(QFileInfo(name).absolutePath());
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            throw FileError::fromErrno(errno);
        const int result = ::fsync(fd);
        // Copied at once, because the close below may change errno.
        const int error = errno;
        ::close(fd);
        // Some file systems cannot sync a folder; the rename itself has happened.
        if (result != 0 && error != EINVAL && error != EROFS)
            throw FileError::fromErrno(error);
    }
};

Disk realDisk;
FileSystem* activeFileSystem = &realDisk;

} // namespace

FileSystem& fileSystem()
{
    return *activeFileSystem;
}

// The system passed in is not owned, so it must outlive its use here.
void setFileSystem(FileSystem* system)
{
    activeFileSystem = system ? system : &realDisk;
}

void saveSafely(const QString& name, const QString& temporaryName, const QByteArray& contents)
{
    FileSystem& fs = fileSystem();
    try {
        auto file = fs.open(temporaryName, OpenMode::Overwrite);
        file->write(0, contents.constData(), contents.size());
        // Must come before the rename: otherwise a crash could leave the new name on content that
        // never reached the disk.
        file->sync();
        file->close();
        fs.rename(temporaryName, name);
    } catch (const FileError&) {
        try {
            if (fs.exists(temporaryName))
                fs.remove(temporaryName);
        } catch (const FileError&) {
            // The first error is the one worth reporting.
        }
        // Throws the original error on, even when the clean-up above failed too.
        throw;
    }
    // Outside the try block, since after the rename there is no temporary file left to remove.
    fs.syncFolder(name);
}
