#include "mainwindow/windowgeometry.h"

#include "desktop/applicationid.h"
#include "desktop/xdgfolders.h"

#include <QSettings>
#include <QWidget>

namespace {

const QString geometryKey = QStringLiteral("MainWindow/geometry");

// The file is named here rather than left to QSettings, which reads
// XDG_CONFIG_HOME once per process.
QSettings windowSettings()
{
    return QSettings(
        QStringLiteral("%1/%2/%3.conf").arg(xdgConfigHome(), organizationName, applicationName), QSettings::IniFormat);
}

} // namespace

bool restoreWindowGeometry(QWidget& window)
{
    const QByteArray geometry = windowSettings().value(geometryKey).toByteArray();
    return !geometry.isEmpty() && window.restoreGeometry(geometry);
}

void saveWindowGeometry(const QWidget& window)
{
    windowSettings().setValue(geometryKey, window.saveGeometry());
}
