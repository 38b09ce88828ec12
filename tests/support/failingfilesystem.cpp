/*
 * Wraps the file layer that was in force and puts itself in its place, so that file operations
 * pass through counters before they reach the disk. Operations on the layer go through call(), and
 * so do those on open files, because open() returns a FailingFile that reports back to the system
 * that made it. Writes take a further step in writeThrough(), which can stop one halfway. The
 * files keep a reference to the system, so they must be destroyed before it.
 */
#include "support/failingfilesystem.h"

#include "base/fileerror.h"

#include <cerrno>

namespace {

class FailingFile final : public File {
public:
    FailingFile(std::unique_ptr<File> real, const QString& name, FailingFileSystem& system)
        : m_real(std::move(real))
        , m_name(name)
        , m_system(system)
    {
    }

    qint64 size() override
    {
        m_system.call("size", m_name);
        return m_real->size();
    }
    void read(qint64 position, char* target, qint64 count) override
    {
        m_system.call("read", m_name);
        m_real->read(position, target, count);
    }
    void write(qint64 position, const char* data, qint64 count) override
    {
        m_system.writeThrough(*m_real, m_name, position, data, count);
    }
    void truncate(qint64 size) override
    {
        m_system.call("truncate", m_name);
        m_real->truncate(size);
    }
    void sync() override
    {
        m_system.call("sync", m_name);
        m_real->sync();
    }
    void syncData() override
    {
        m_system.call("syncData", m_name);
        m_real->syncData();
    }
    void close() override
    {
        m_system.call("close", m_name);
        m_real->close();
    }
    FileIdentity identity() override
    {
        m_system.call("identity", m_name);
        return m_real->identity();
    }

private:
    std::unique_ptr<File> m_real;
    QString m_name;
    FailingFileSystem& m_system;
};

} // namespace

FailingFileSystem::FailingFileSystem()
    : m_real(fileSystem())
{
    // The real layer is already bound to m_real here; fetching it after this line would make every
    // forwarded call come back to this object.
    setFileSystem(this);
}

FailingFileSystem::~FailingFileSystem()
{
    setFileSystem(nullptr);
}

void FailingFileSystem::failAtWrite(int n)
{
    // Turns a number relative to now into an absolute one: after 3 writes, failAtWrite(2) stores
    // 5. Counting starts at 1, so a stored 0 is not reached.
    m_failAt = n <= 0 ? 0 : m_writeCount + n;
}

void FailingFileSystem::failAtCall(int n, int error)
{
    m_failCallAt = n <= 0 ? 0 : m_callCount + n;
    // The error code is shared with failEveryCall(), so whichever of the two is called last
    // decides it for both.
    m_callError = error;
}

void FailingFileSystem::failEveryCall(const QString& what, int error)
{
    m_failEvery = what;
    m_callError = error;
}

void FailingFileSystem::call(const char* what, const QString& name)
{
    ++m_callCount;
    // The call fails when either its number or its kind matches. Throwing here, before the caller
    // forwards anything, is what leaves the disk untouched.
    if (m_callCount != m_failCallAt && m_failEvery != QLatin1String(what))
        return;
    m_failedCall = QLatin1String(what) + u' ' + name;
    throw FileError::fromErrno(m_callError);
}

std::unique_ptr<File> FailingFileSystem::open(const QString& name, OpenMode mode)
{
    call("open", name);
    return std::make_unique<FailingFile>(m_real.open(name, mode), name, *this);
}

bool FailingFileSystem::exists(const QString& name)
{
    call("exists", name);
    return m_real.exists(name);
}

void FailingFileSystem::rename(const QString& from, const QString& to)
{
    call("rename", from);
    // The attempt has been counted by now, but the source file keeps its name because the real
    // rename is not reached.
    if (m_failRenames)
        throw FileError::fromErrno(ENOSPC);
    m_real.rename(from, to);
}

void FailingFileSystem::remove(const QString& name)
{
    call("remove", name);
    m_real.remove(name);
}

void FailingFileSystem::syncFolder(const QString& name)
{
    call("syncFolder", name);
    m_real.syncFolder(name);
}

void FailingFileSystem::link(const QString& existing, const QString& newName)
{
    call("link", existing);
    m_real.link(existing, newName);
}

std::unique_ptr<FileLock> FailingFileSystem::lock(const QString& name)
{
    call("lock", name);
    return m_real.lock(name);
}

void FailingFileSystem::writeThrough(File& file, const QString& name, qint64 position, const char* data, qint64 count)
{
    call("write", name);
    // A write that call() has already failed does not get here, so it raises the call count but
    // not the write count.
    ++m_writeCount;
    if (m_writeCount != m_failAt) {
        file.write(position, data, count);
        return;
    }
    // Of 5 bytes the first 2 are written; of a single byte none is, yet the write fails all the
    // same.
    m_failedCall = QStringLiteral("half write ") + name;
    // Cut short in the middle, the way a disk fills up.
    if (count / 2 > 0)
        file.write(position, data, count / 2);
    throw FileError::fromErrno(ENOSPC);
}

QString fileErrorMessage(const std::function<void()>& action)
{
    try {
        // Only a FileError is turned into text; an exception of another type passes on to the
        // test.
        action();
    } catch (const FileError& error) {
        return error.message();
    }
    return {};
}
