/*
 * Keeps files in a map from bare name to a shared node of bytes, and stands in as the program's
 * file system while the object lives. An open file holds its own share of the node, so it keeps
 * its bytes after its name is renamed, removed or given to a new node by setFile. A missing or
 * already taken name is reported as a FileError with the matching errno.
 */
#include "memoryfilesystem.h"

#include "base/fileerror.h"

#include <cerrno>
#include <cstring>

namespace {

// The node type is private to MemoryFileSystem, so it comes in as a template argument, given by
// open().
template<typename Node>
class MemoryFile final : public File
{
public:
    MemoryFile(std::shared_ptr<Node> node, bool writable)
        : m_node(std::move(node))
        , m_writable(writable)
    {
    }

    qint64 size() override { return m_node->contents.size(); }

    void read(qint64 position, char* target, qint64 count) override
    {
        // A read is all or nothing: of 10 bytes, 3 from position 8 would end at 11 and throw,
        // while 2 end exactly at 10 and pass.
        if (position < 0 || count < 0 || position + count > m_node->contents.size())
            throw FileError::readBeyondEnd();
        std::memcpy(target, m_node->contents.constData() + position, size_t(count));
    }

    void write(qint64 position, const char* data, qint64 count) override
    {
        if (!m_writable)
            throw FileError::fromErrno(EBADF);
        // Writing past the end fills the gap with zeros: 2 bytes at position 6 of a 4-byte file
        // make it 8 long, with bytes 4 and 5 zero.
        if (position + count > m_node->contents.size())
            m_node->contents.resize(position + count, '\0');
        std::memcpy(m_node->contents.data() + position, data, size_t(count));
    }

    void truncate(qint64 size) override { m_node->contents.resize(size, '\0'); }
    void sync() override {}
    void close() override {}
    FileIdentity identity() override { return {1, m_node->inode}; }

private:
    std::shared_ptr<Node> m_node;
    bool m_writable;
};

} // namespace

MemoryFileSystem::MemoryFileSystem()
{
    setFileSystem(this);
}

MemoryFileSystem::~MemoryFileSystem()
{
    setFileSystem(nullptr);
}

namespace {
// One flat folder: a file is known by its name, whatever folder the store names.
QString key(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name.
    return path.mid(path.lastIndexOf(u'/') + 1);
}
} // namespace

void MemoryFileSystem::setFile(const QString& name, const QByteArray& contents)
{
    m_files[key(name)] = std::make_shared<Node>(Node{contents, m_nextInode++});
}

QByteArray MemoryFileSystem::file(const QString& name) const
{
    const auto found = m_files.find(key(name));
    return found == m_files.end() ? QByteArray() : found->second->contents;
}

std::unique_ptr<File> MemoryFileSystem::open(const QString& name, OpenMode mode)
{
    auto found = m_files.find(key(name));
    const bool exists = found != m_files.end();
    if (mode == OpenMode::CreateNew && exists)
        throw FileError::fromErrno(EEXIST);
    if ((mode == OpenMode::ReadOnly || mode == OpenMode::ReadWrite) && !exists)
        throw FileError::fromErrno(ENOENT);
    if (!exists)
        found = m_files.emplace(key(name), std::make_shared<Node>(Node{{}, m_nextInode++})).first;
    // Emptied in place: the inode stays, and hard links and files already open see the contents
    // go.
    if (mode == OpenMode::Overwrite)
        found->second->contents.clear();
    return std::make_unique<MemoryFile<Node>>(found->second, mode != OpenMode::ReadOnly);
}

bool MemoryFileSystem::exists(const QString& name)
{
    return m_files.contains(key(name));
}

void MemoryFileSystem::rename(const QString& from, const QString& to)
{
    const auto found = m_files.find(key(from));
    if (found == m_files.end())
        throw FileError::fromErrno(ENOENT);
    // The node is held before erase, which invalidates the iterator; a rename onto the same name
    // therefore keeps the file.
    auto node = found->second;
    m_files.erase(found);
    m_files[key(to)] = std::move(node);
}

void MemoryFileSystem::remove(const QString& name)
{
    if (m_files.erase(key(name)) == 0)
        throw FileError::fromErrno(ENOENT);
}

void MemoryFileSystem::link(const QString& existing, const QString& newName)
{
    const auto found = m_files.find(key(existing));
    if (found == m_files.end())
        throw FileError::fromErrno(ENOENT);
    if (m_files.contains(key(newName)))
        throw FileError::fromErrno(EEXIST);
    m_files[key(newName)] = found->second;
}

std::unique_ptr<FileLock> MemoryFileSystem::lock(const QString&)
{
    return std::make_unique<FileLock>();
}
