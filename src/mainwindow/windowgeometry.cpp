#include "mainwindow/windowgeometry.h"

#include "desktop/applicationid.h"
#include "desktop/xdgfolders.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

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

void placeByDefault(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize wanted = (available.size() * 0.6).expandedTo(QSize(900, 600)).boundedTo(available.size());
    // The frame takes its part of the available room once the window is shown.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize size = wanted.boundedTo(available.size() - frame);
    window.resize(size);
    window.move(available.center() - QPoint(size.width() + frame.width(), size.height() + frame.height()) / 2);
}

QVariant rememberedValue(const QString& key)
{
    return windowSettings().value(key);
}

void rememberValue(const QString& key, const QVariant& value)
{
    windowSettings().setValue(key, value);
}
