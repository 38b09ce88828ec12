#include "base/fileerror.h"

#include <cerrno>

FileError FileError::fromErrno(int number)
{
    FileError error = fromErrnoText(number);
    error.m_errorNumber = number;
    return error;
}

FileError FileError::fromErrnoText(int number)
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
        return FileError(QStringLiteral("I/O error %1").arg(number));
    }
}

FileError FileError::busy()
{
    return FileError(QStringLiteral("Data právě ukládá jiný spuštěný Rodokal. Zkuste to prosím za chvíli znovu."));
}

FileError FileError::damaged()
{
    return FileError(QStringLiteral(
        "Soubor database.dat je poškozený, a proto do něj program nic nezapíše, dokud ho neopravíte."));
}

FileError FileError::changedMeanwhile()
{
    return FileError(QStringLiteral(
        "Seznam osob mezitím změnil jiný spuštěný Rodokal, a proto se nic neuložilo."));
}

QString FileError::unconfirmedWarning(const FileError& cause)
{
    return QStringLiteral("Změna je uložena, ale systém nepotvrdil její zápis na disk (%1). "
                          "Při výpadku proudu by se mohla ztratit.")
        .arg(cause.message());
}
