/*
 * Finds both base folders through one helper, which takes an absolute path from the environment,
 * cleaned of ".." and doubled slashes, or falls back to the home folder.
 */
#include "desktop/xdgfolders.h"

#include <QDir>

namespace {

QString baseFolder(const char* variable, const QString& underHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + u'/' + underHome;
}

} // namespace

QString xdgDataHome()
{
    return baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString xdgConfigHome()
{
    return baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}
