/*
 * Turns an errno value into the file layer's error, which is returned and not thrown; related
 * codes share one text.
 */
#include "store/chyba.h"

#include <cerrno>

tchybasouboru tchybasouboru::zerrno(int cislo)
{
    switch (cislo) {
    case ENOENT:
        return tchybasouboru(QStringLiteral("File not found"));
    case ENAMETOOLONG:
    case EISDIR:
        return tchybasouboru(QStringLiteral("Invalid filename"));
    case EMFILE:
    case ENFILE:
        return tchybasouboru(QStringLiteral("Too many open files"));
    case EACCES:
    case EPERM:
    case EROFS:
        return tchybasouboru(QStringLiteral("File access denied"));
    case ENOSPC:
    case EDQUOT:
        return tchybasouboru(QStringLiteral("Disk full"));
    default:
        // The number keeps unlisted causes apart: 5 gives “I/O error 5”.
        return tchybasouboru(QStringLiteral("I/O error %1").arg(cislo));
    }
}
