/*
 * Puts a layer between the program and its file system that can make a chosen write or the renames
 * fail. Opened files are wrapped so that their writes come back to zapisuje(), which counts them
 * across files and decides whether to fail. Other calls pass straight through.
 */
#include "support/selhavajicisoubory.h"

#include "store/fileerror.h"

#include <cerrno>

namespace {

class tselhavajicisoubor final : public File {
public:
    tselhavajicisoubor(std::unique_ptr<File> skutecny, tselhavajicisoubory& system)
        : m_skutecny(std::move(skutecny))
        , m_system(system)
    {
    }

    qint64 size() override { return m_skutecny->size(); }
    void read(qint64 position, char* target, qint64 count) override { m_skutecny->read(position, target, count); }
    void write(qint64 position, const char* data, qint64 count) override
    {
        m_system.zapisuje(*m_skutecny, position, data, count);
    }
    void truncate(qint64 size) override { m_skutecny->truncate(size); }
    void sync() override { m_skutecny->sync(); }
    void close() override { m_skutecny->close(); }

private:
    std::unique_ptr<File> m_skutecny;
    // A reference back to the layer, so an opened file must not outlive it.
    tselhavajicisoubory& m_system;
};

} // namespace

// The previous layer is fetched before this one is installed; the other way round, calls would be
// forwarded to this object itself.
tselhavajicisoubory::tselhavajicisoubory()
    : m_skutecny(fileSystem())
{
    setFileSystem(this);
}

tselhavajicisoubory::~tselhavajicisoubory()
{
    setFileSystem(nullptr);
}

void tselhavajicisoubory::selhatprizapisu(int n)
{
    // Turns a relative count into an absolute one: after 3 writes, n = 2 stores 5, so the second
    // write from now fails.
    m_selhatpri = n <= 0 ? 0 : m_zapisu + n;
}

std::unique_ptr<File> tselhavajicisoubory::open(const QString& name, OpenMode mode)
{
    return std::make_unique<tselhavajicisoubor>(m_skutecny.open(name, mode), *this);
}

bool tselhavajicisoubory::exists(const QString& name)
{
    return m_skutecny.exists(name);
}

void tselhavajicisoubory::rename(const QString& z, const QString& to)
{
    if (m_prejmenovani)
        throw FileError::fromErrno(ENOSPC);
    m_skutecny.rename(z, to);
}

void tselhavajicisoubory::remove(const QString& name)
{
    m_skutecny.remove(name);
}

void tselhavajicisoubory::syncFolder(const QString& name)
{
    m_skutecny.syncFolder(name);
}

void tselhavajicisoubory::zapisuje(File& file, qint64 position, const char* data, qint64 count)
{
    // Counted before the comparison, so the number is at least 1 and a stored 0 never matches.
    // Later writes succeed again, as the counter has moved past the failing number.
    ++m_zapisu;
    if (m_zapisu != m_selhatpri) {
        file.write(position, data, count);
        return;
    }
    // Cut short in the middle, the way a disk fills up.
    if (count / 2 > 0)
        file.write(position, data, count / 2);
    throw FileError::fromErrno(ENOSPC);
}
