#include "yearcalendar/documentfile.h"

#include "base/fileerror.h"

#include <QDir>
#include <QFileInfo>

WriteResult writeDocumentFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    // Hidden, and named after the target, so that no other file of the folder is taken for it.
    const QString temporary = target.absoluteDir().filePath(QStringLiteral(".%1.rodokal-tmp").arg(target.fileName()));
    try {
        return saveSafely(target.absoluteFilePath(), temporary, bytes);
    } catch (const FileError& error) {
        throw FileError(QStringLiteral("Soubor „%1“ nelze zapsat: %2").arg(path, error.message()));
    }
}
