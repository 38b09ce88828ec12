/*
 * Turns failures of file work into Czech messages for the user. A system error number is
 * translated by one table and, when there is none, Qt's own file error by a coarser one. The
 * remaining errors have fixed texts for conditions the program itself finds. The table texts are
 * mostly short phrases without a full stop, so that they fit inside a longer sentence, as the
 * warning about an unconfirmed write uses them.
 */
#include "base/fileerror.h"

#include <QFileDevice>

#include <cerrno>

// Keeps the number beside the text; the errors made from a text alone do not set it.
FileError FileError::fromErrno(int number)
{
    FileError error(errnoText(number));
    error.m_errorNumber = number;
    return error;
}

QString FileError::errnoText(int number)
{
    switch (number) {
    case ENOENT:
        return QStringLiteral("soubor neexistuje");
    case EISDIR:
        return QStringLiteral("je to složka");
    case ENOTDIR:
        return QStringLiteral("část cesty není složka");
    case EACCES:
    case EPERM:
        return QStringLiteral("přístup odepřen");
    // A used-up disk quota reads the same as a full disk.
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("disk je plný");
    case EIO:
        return QStringLiteral("chyba čtení nebo zápisu (EIO)");
    case EROFS:
        return QStringLiteral("disk je jen pro čtení");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("příliš mnoho otevřených souborů");
    case ENAMETOOLONG:
        return QStringLiteral("příliš dlouhé jméno souboru");
    case EFBIG:
        return QStringLiteral("soubor je příliš velký");
    case EINVAL:
        return QStringLiteral("neplatný požadavek na soubor (EINVAL)");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("soubor právě používá jiný program");
    case ELOOP:
        return QStringLiteral("symbolické odkazy tvoří smyčku");
    case EXDEV:
        return QStringLiteral("soubor nelze přesunout na jiný disk");
    // Where the two constants are equal, as on Linux, a second case label with the same value
    // would not compile, hence the #if.
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
        return QStringLiteral("soubor je dočasně nedostupný, zkuste to znovu");
    case EEXIST:
        return QStringLiteral("soubor už existuje");
    case ENOTEMPTY:
        return QStringLiteral("složka není prázdná");
    case ENOMEM:
        return QStringLiteral("nedostatek paměti");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("zařízení není připojeno");
    case EMLINK:
        return QStringLiteral("souborový systém nedovolí další odkaz na soubor");
    // On Linux ENOTSUP has the same value as EOPNOTSUPP, so it lands here too and must not get a
    // label of its own.
    case EOPNOTSUPP:
    case ENOSYS:
        return QStringLiteral("souborový systém to neumí");
    // The number stays in the text so that an unlisted error can still be told apart: 4 gives
    // «chyba systému (errno 4)».
    default:
        return QStringLiteral("chyba systému (errno %1)").arg(number);
    }
}

QString FileError::fileDeviceText(QFileDevice::FileError error)
{
    switch (error) {
    // NoError must still read as a failure, since the text is asked for when something has gone
    // wrong.
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError:
        return QStringLiteral("neznámá chyba souboru");
    case QFileDevice::ReadError:
        return QStringLiteral("chyba čtení");
    case QFileDevice::WriteError:
        return QStringLiteral("chyba zápisu");
    case QFileDevice::FatalError:
        return QStringLiteral("závažná chyba souboru");
    case QFileDevice::ResourceError:
        return QStringLiteral("nedostatek místa nebo paměti");
    case QFileDevice::OpenError:
        return QStringLiteral("soubor nelze otevřít");
    case QFileDevice::AbortError:
        return QStringLiteral("zápis byl přerušen");
    case QFileDevice::TimeOutError:
        return QStringLiteral("vypršel čas");
    case QFileDevice::RemoveError:
        return QStringLiteral("soubor nelze smazat");
    case QFileDevice::RenameError:
        return QStringLiteral("soubor nelze přejmenovat");
    case QFileDevice::PositionError:
        return QStringLiteral("nelze se přesunout na místo v souboru");
    case QFileDevice::ResizeError:
        return QStringLiteral("nelze změnit velikost souboru");
    case QFileDevice::PermissionsError:
        return QStringLiteral("přístup odepřen");
    case QFileDevice::CopyError:
        return QStringLiteral("soubor nelze zkopírovat");
    }
    // Reached only by a value outside the cases above. With no default in the switch, compilers
    // can warn when an enumerator lacks a case.
    return QStringLiteral("neznámá chyba souboru");
}

// The error number wins because it says more: with ENOSPC a WriteError reads «disk je plný», with
// 0 only «chyba zápisu». The caller passes the number in, and has to take it from errno right
// after the failed call, before another call overwrites it.
FileError FileError::fromFileDevice(const QFileDevice& file, int number)
{
    if (number != 0)
        return fromErrno(number);
    return FileError(fileDeviceText(file.error()));
}

// A read that meets the end of the file early sets no errno, so this case needs its own text.
FileError FileError::readBeyondEnd()
{
    return FileError(QStringLiteral("soubor je kratší, než má být"));
}

FileError FileError::busy()
{
    return FileError(QStringLiteral("Data právě ukládá jiný spuštěný Rodokal. Zkuste to prosím za chvíli znovu."));
}

// The text promises that database.dat stays unwritten until it is repaired; code that reports this
// error has to keep to that.
FileError FileError::damaged()
{
    return FileError(QStringLiteral(
        "Soubor database.dat je poškozený, a proto do něj program nic nezapíše, dokud ho neopravíte."));
}

// Fits only where the save was given up before anything was stored, as the text says so.
FileError FileError::changedMeanwhile()
{
    return FileError(QStringLiteral(
        "Seznam osob mezitím změnil jiný spuštěný Rodokal, a proto se nic neuložilo."));
}

// Gives a plain text and not a FileError, because the change has been saved and only its reaching
// the disk is in doubt. The cause goes into the brackets, for example «(disk je plný)».
QString FileError::unconfirmedWarning(const FileError& cause)
{
    return QStringLiteral("Změna je uložena, ale systém nepotvrdil její zápis na disk (%1). "
                          "Při výpadku proudu by se mohla ztratit.")
        .arg(cause.message());
}
