/*
 * Chooses the folder the program works in and fills it with the delivered files it lacks.
 * startDataFolder() ties the steps together: chooseDataFolder() picks the path,
 * deliveredDataFolder() finds a complete set of originals, and prepareDataFolder() copies what is
 * missing. The functions keep no state and look at the disk anew at each call, so the result
 * depends on the current directory at that moment.
 */
#include "desktop/datafolder.h"

#include "calendar/nameday.h"
#include "desktop/xdgfolders.h"
#include "store/filenames.h"
#include "base/fileerror.h"
#include "base/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString inFolder(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

// One missing file rules the folder out, so copies are not taken from an incomplete set.
bool holdsDeliveredFiles(const QString& folder)
{
    for (const QString& name : deliveredFileNames()) {
        if (!QFileInfo(inFolder(folder, name)).isFile())
            return false;
    }
    return true;
}

QByteArray readDeliveredFile(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Dodávaný soubor „%1“ nelze otevřít.").arg(QDir::toNativeSeparators(name)));
    QByteArray contents = file.readAll();
    // readAll() gives back whatever it got, even after an error; without this check a shortened
    // file would be copied as if whole.
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Dodávaný soubor „%1“ nelze přečíst.").arg(QDir::toNativeSeparators(name)));
    return contents;
}

void copyDeliveredFile(const QString& source, const QString& target)
{
    const QByteArray contents = readDeliveredFile(source);
    try {
        // The copy is in place; should it be lost, the delivered file can be copied again.
        static_cast<void>(saveSafely(target, target + QStringLiteral(".tmp"), contents));
    } catch (const FileError& error) {
        throw FileError(
            QStringLiteral("Soubor „%1“ nelze vytvořit: %2").arg(QDir::toNativeSeparators(target), error.message()));
    }
}

} // namespace

QStringList deliveredFileNames()
{
    return { nameDayFileName, QStringLiteral("rodokal.txt"), QStringLiteral("selected.wav") };
}

bool holdsProgramData(const QString& folder)
{
    // Either file is enough: a folder prepared by a first start has the name days before any
    // database is written.
    return QFileInfo(inFolder(folder, dataFileName)).isFile() || QFileInfo(inFolder(folder, nameDayFileName)).isFile();
}

QString userDataFolder()
{
    return xdgDataHome() + QStringLiteral("/rodokal");
}

QString chooseDataFolder(const QString& currentDir, const QString& explicitFolder)
{
    // An absolute folder stays as it is; "../data" given in /home/a becomes /home/data. The folder
    // need not exist yet.
    if (!explicitFolder.isEmpty())
        return QDir::cleanPath(QDir(currentDir).absoluteFilePath(explicitFolder));
    if (holdsProgramData(currentDir))
        return QDir(currentDir).absolutePath();
    return userDataFolder();
}

namespace {
QStringList deliveredFolders(const QString& applicationDir)
{
    // The order is the order of preference. For /usr/bin the first is /usr/share/rodokal, with the
    // ".." already resolved.
    return {QDir::cleanPath(applicationDir + QStringLiteral("/../share/rodokal")),
            QStringLiteral(RODOKAL_SOURCE_DATA_DIR)};
}
} // namespace

QString deliveredDataFolder(const QString& applicationDir)
{
    for (const QString& folder : deliveredFolders(applicationDir))
        if (holdsDeliveredFiles(folder))
            return folder;
    return {};
}

QStringList deliveredFileCandidates(const QString& name, const QString& applicationDir)
{
    // Lists the paths without checking that they exist; that is left to the caller.
    QStringList candidates;
    for (const QString& folder : deliveredFolders(applicationDir))
        candidates.append(inFolder(folder, name));
    return candidates;
}

void prepareDataFolder(const QString& folder, const QString& deliveredDir)
{
    if (!QDir().mkpath(folder))
        throw FileError(QStringLiteral("Složku „%1“ nelze vytvořit.").arg(QDir::toNativeSeparators(folder)));
    for (const QString& name : deliveredFileNames()) {
        const QString target = inFolder(folder, name);
        if (QFileInfo::exists(target))
            continue;
        // An empty deliveredDir matters only once a file is really missing; a complete folder
        // passes without any originals.
        if (deliveredDir.isEmpty())
            throw FileError(QStringLiteral("Soubor %1 chybí ve složce „%2“ a program nenašel jeho dodanou kopii.")
                                .arg(name, QDir::toNativeSeparators(folder)));
        copyDeliveredFile(inFolder(deliveredDir, name), target);
    }
}

QString startDataFolder(const QString& explicitFolder, const QString& applicationDir)
{
    const QString current = QDir::currentPath();
    // Already absolute in each of its cases when the current directory is, so a later change of
    // directory does not move it.
    const QString folder = chooseDataFolder(current, explicitFolder);
    // A folder that already holds data, the current one or a named one, is
    // used as it is: a command run on it changes nothing else there. The
    // user's own data folder gets back any delivered file it lost.
    if (folder == userDataFolder() || !holdsProgramData(folder))
        prepareDataFolder(folder, deliveredDataFolder(applicationDir));
    if (!QFileInfo(folder).isDir())
        throw FileError(QStringLiteral("Do složky „%1“ nelze vstoupit.").arg(QDir::toNativeSeparators(folder)));
    return folder;
}
