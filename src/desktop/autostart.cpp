/*
 * Turns the login reminder on and off by writing or removing one desktop entry, and reads the
 * setting back from that same file. Enabling goes from autostartCommand(), which picks how the
 * program is named, through autostartEntry(), which builds the text, to writeEntry(). File errors
 * are wrapped in a message that says which action failed and on which file.
 */
#include "desktop/autostart.h"

#include "desktop/applicationid.h"
#include "desktop/xdgfolders.h"
#include "base/fileerror.h"
#include "base/filesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

// An argument of Exec is quoted when it holds a character a shell would read;
// inside the quotes ", `, $ and \ take a backslash. The string escape of the
// file then doubles every backslash, and % is written %% so that it is not
// taken for a field code.
QString execArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // Quoting is decided for the whole argument first, as the backslashes below belong only inside
    // quotes.
    const bool quoted = std::any_of(argument.cbegin(), argument.cend(), [](QChar c) { return reserved.contains(c); });
    QString result;
    for (const QChar c : argument) {
        if (quoted && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            result += u'\\';
        result += c;
    }
    if (quoted)
        result = u'"' + result + u'"';
    // Must come after the quoting, so that the backslashes added there are doubled too: /opt/a$b
    // becomes "/opt/a\$b" and then "/opt/a\\$b". A path such as /opt/50% needs no quotes and
    // becomes /opt/50%%.
    return result.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("%%"));
}

// Either line is enough, and spaces around a line do not matter.
bool skippedByDesktop(const QByteArray& entry)
{
    for (const QByteArray& line : entry.split('\n')) {
        const QByteArray setting = line.trimmed();
        if (setting == "Hidden=true" || setting == "X-GNOME-Autostart-enabled=false")
            return true;
    }
    return false;
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void writeEntry(const QString& path, const QByteArray& entry)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw FileError(QStringLiteral("Složku „%1“ nelze vytvořit.").arg(nativePath(folder)));
    try {
        // An entry whose folder sync failed is still in place; the check box reads it back.
        static_cast<void>(saveSafely(path, path + QStringLiteral(".tmp"), entry));
    } catch (const FileError& error) {
        throw FileError(QStringLiteral("Připomínání po přihlášení nelze zapnout, soubor „%1“ nelze zapsat: %2")
                            .arg(nativePath(path), error.message()));
    }
}

void removeEntry(const QString& path)
{
    // No entry means the reminder is already off, so switching it off twice is no error.
    if (!QFileInfo::exists(path))
        return;
    try {
        fileSystem().remove(path);
    } catch (const FileError& error) {
        throw FileError(QStringLiteral("Připomínání po přihlášení nelze vypnout, soubor „%1“ nelze smazat: %2")
                            .arg(nativePath(path), error.message()));
    }
}

} // namespace

QString autostartFilePath()
{
    return xdgConfigHome() + QStringLiteral("/autostart/") + applicationId + QStringLiteral(".desktop");
}

bool autostartEnabled()
{
    QFile file(autostartFilePath());
    // A missing entry is the usual case of a reminder that is off; one that cannot be opened
    // counts as off too.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return !skippedByDesktop(file.readAll());
}

void setAutostartEnabled(bool enabled, const QString& executable)
{
    const QString path = autostartFilePath();
    if (!enabled) {
        removeEntry(path);
        return;
    }
    // A command given by the caller is used as it is; the default needs an application object,
    // which applicationFilePath() relies on.
    const QString command
        = executable.isEmpty() ? autostartCommand(QCoreApplication::applicationFilePath()) : executable;
    writeEntry(path, autostartEntry(command));
}

QString autostartCommand(const QString& applicationFilePath)
{
    const QFileInfo program(applicationFilePath);
    // PATH may find another copy first, so the canonical paths are compared, with links resolved.
    // If /usr/bin/rodokal runs and is the one found, the result is "rodokal"; if /opt/r/rodokal
    // runs instead, its full path is kept.
    const QString onPath = QStandardPaths::findExecutable(program.fileName());
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == program.canonicalFilePath())
        return program.fileName();
    return program.absoluteFilePath();
}

QByteArray autostartEntry(const QString& executable)
{
    // Both values go into one arg() call, which fills the places in a single pass; with chained
    // calls a "%2" inside the path would be replaced as well.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Version=1.4\n"
                                         "Name=Rodokal\n"
                                         "Comment=Reminds you of coming birthdays and name days after you log in\n"
                                         "Comment[cs]=Po přihlášení připomene blížící se narozeniny a svátky\n"
                                         "Exec=%1 /p\n"
                                         "Icon=%2\n"
                                         "Terminal=false\n"
                                         "NoDisplay=true\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execArgument(executable), applicationId);
    return entry.toUtf8();
}
