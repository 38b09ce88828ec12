/*
 * Writes the batch with one shared UTC stamp in a single append, and returns only once it is on
 * disk.
 */
#include "sync/synclog.h"

#include "base/fileerror.h"
#include "store/addressbook.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <unistd.h>

void appendSyncLog(AddressBook& book, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    const QString path = book.filePath(QStringLiteral("sync.log"));
    QFile log(path);
    const auto failure = [&] {
        return FileError(
            QStringLiteral("Do souboru %1 nelze zapsat: %2").arg(path, FileError::fromFileDevice(log, errno).message()));
    };
    // failure() reads errno, so a value left by an earlier call must not reach the message.
    errno = 0;
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        throw failure();
    const QString time = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
    QByteArray text;
    for (const QString& line : lines)
        text += (time + u'\t' + line + u'\n').toUtf8();
    errno = 0;
    // flush() has to come first: fsync() covers just what QFile has already handed to the system.
    if (log.write(text) != text.size() || !log.flush() || ::fsync(log.handle()) != 0)
        throw failure();
}
