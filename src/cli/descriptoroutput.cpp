/*
 * Hands each write straight to the system and turns a failure into the device's error string,
 * which the text stream above it can report.
 */
#include "cli/descriptoroutput.h"

#include "base/fileerror.h"

#include <cerrno>
#include <unistd.h>

DescriptorOutput::DescriptorOutput(int descriptor)
    : m_descriptor(descriptor)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 DescriptorOutput::readData(char*, qint64)
{
    return -1;
}

qint64 DescriptorOutput::writeData(const char* data, qint64 size)
{
    qint64 written = 0;
    // The system may take fewer bytes than asked; the loop then goes on from data + written.
    while (written < size) {
        const ssize_t count = ::write(m_descriptor, data + written, size_t(size - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            setErrorString(FileError::fromErrno(count < 0 ? errno : EIO).message());
            return -1;
        }
        written += count;
    }
    return written;
}
