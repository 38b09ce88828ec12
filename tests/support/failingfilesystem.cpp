#include "support/failingfilesystem.h"

#include "store/fileerror.h"

#include <cerrno>

namespace {

class FailingFile final : public File {
public:
    FailingFile(std::unique_ptr<File> real, FailingFileSystem& system)
        : m_real(std::move(real))
        , m_system(system)
    {
    }

    qint64 size() override { return m_real->size(); }
    void read(qint64 position, char* target, qint64 count) override { m_real->read(position, target, count); }
    void write(qint64 position, const char* data, qint64 count) override
    {
        m_system.writeThrough(*m_real, position, data, count);
    }
    void truncate(qint64 size) override { m_real->truncate(size); }
    void sync() override { m_real->sync(); }
    void close() override { m_real->close(); }

private:
    std::unique_ptr<File> m_real;
    FailingFileSystem& m_system;
};

} // namespace

FailingFileSystem::FailingFileSystem()
    : m_real(fileSystem())
{
    setFileSystem(this);
}

FailingFileSystem::~FailingFileSystem()
{
    setFileSystem(nullptr);
}

void FailingFileSystem::failAtWrite(int n)
{
    m_failAt = n <= 0 ? 0 : m_writeCount + n;
}

std::unique_ptr<File> FailingFileSystem::open(const QString& name, OpenMode mode)
{
    return std::make_unique<FailingFile>(m_real.open(name, mode), *this);
}

bool FailingFileSystem::exists(const QString& name)
{
    return m_real.exists(name);
}

void FailingFileSystem::rename(const QString& z, const QString& to)
{
    if (m_failRenames)
        throw FileError::fromErrno(ENOSPC);
    m_real.rename(z, to);
}

void FailingFileSystem::remove(const QString& name)
{
    m_real.remove(name);
}

void FailingFileSystem::syncFolder(const QString& name)
{
    m_real.syncFolder(name);
}

void FailingFileSystem::writeThrough(File& file, qint64 position, const char* data, qint64 count)
{
    ++m_writeCount;
    if (m_writeCount != m_failAt) {
        file.write(position, data, count);
        return;
    }
    // Cut short in the middle, the way a disk fills up.
    if (count / 2 > 0)
        file.write(position, data, count / 2);
    throw FileError::fromErrno(ENOSPC);
}
