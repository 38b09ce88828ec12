#include "exchange/importinput.h"

#include "base/fileerror.h"
#include "base/filesystem.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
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
    if (path == standardInputPath) {
        openDescriptor(STDIN_FILENO);
        return;
    }
    if (isStream(path)) {
        m_ownDescriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (m_ownDescriptor < 0)
            throw FileError::fromErrno(errno);
        openDescriptor(m_ownDescriptor);
        return;
    }
    // The file layer's reason when it cannot be read.
    (void)fileSystem().open(path, OpenMode::ReadOnly);
    if (QFileInfo(path).isDir())
        throw FileError::fromErrno(EISDIR);
    m_file.setFileName(path);
    errno = 0;
    if (!m_file.open(QIODevice::ReadOnly))
        throw FileError::fromFileDevice(m_file, errno);
}

ImportInput::~ImportInput()
{
    m_file.close();
    if (m_ownDescriptor >= 0)
        ::close(m_ownDescriptor);
}

void ImportInput::openDescriptor(int descriptor)
{
    // Unbuffered: the reader asks for large chunks itself.
    errno = 0;
    if (!m_file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        throw FileError::fromFileDevice(m_file, errno);
}
