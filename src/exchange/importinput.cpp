#include "exchange/importinput.h"

#include "base/fileerror.h"
#include "base/filesystem.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Big enough that a large pipe takes few calls, small enough to sit on the stack.
constexpr qsizetype chunkSize = 64 * 1024;

// A file whose type cannot be told is taken as regular: the file layer's open
// then gives the reason it cannot be read.
bool isStream(const QString& path)
{
    if (path == standardInputPath)
        return true;
    struct stat status { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)
        && !S_ISDIR(status.st_mode);
}
} // namespace

ImportInput::ImportInput(const QString& path)
{
    if (isStream(path)) {
        if (path == standardInputPath) {
            readToEnd(STDIN_FILENO);
            return;
        }
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            throw FileError::fromErrno(errno);
        try {
            readToEnd(descriptor);
        } catch (const FileError&) {
            ::close(descriptor);
            throw;
        }
        ::close(descriptor);
        return;
    }
    // The file layer's reason when it cannot be read.
    (void)fileSystem().open(path, OpenMode::ReadOnly);
    m_file.setFileName(path);
    if (QFileInfo(path).isDir())
        throw FileError::fromErrno(EISDIR);
    errno = 0;
    if (!m_file.open(QIODevice::ReadOnly))
        throw FileError::fromFileDevice(m_file, errno);
    if (m_file.size() == 0)
        return;
    const uchar* mapped = m_file.map(0, m_file.size());
    if (!mapped)
        throw FileError::fromFileDevice(m_file, errno);
    m_bytes = QByteArrayView(reinterpret_cast<const char*>(mapped), m_file.size());
}

void ImportInput::readToEnd(int descriptor)
{
    char chunk[chunkSize];
    for (;;) {
        const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw FileError::fromErrno(errno);
        }
        m_read.append(chunk, count);
    }
    m_bytes = m_read;
}
