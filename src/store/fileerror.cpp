/*
 * Turns the errno of a failed system call into a FileError, with related causes sharing one text
 * so that the user sees a few plain messages.
 */
#include "store/fileerror.h"

#include <cerrno>

FileError FileError::fromErrno(int number)
{
    switch (number) {
    case ENOENT:
        return FileError(QStringLiteral("File not found"));
    case ENAMETOOLONG:
    case EISDIR:
        return FileError(QStringLiteral("Invalid filename"));
    case EMFILE:
    case ENFILE:
        return FileError(QStringLiteral("Too many open files"));
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError(QStringLiteral("File access denied"));
    case ENOSPC:
    case EDQUOT:
        return FileError(QStringLiteral("Disk full"));
    default:
        // Keeps the number of an unlisted error in the text, so that errno 5 reads "I/O error 5".
        return FileError(QStringLiteral("I/O error %1").arg(number));
    }
}
