/*
 * Reads and writes the window's geometry and other values as user settings, and works out a first
 * size and place from the screen for a window without remembered geometry.
 */
#include "mainwindow/windowgeometry.h"

#include "desktop/usersettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

const QString geometryKey = QStringLiteral("MainWindow/geometry");

} // namespace

bool restoreWindowGeometry(QWidget& window)
{
    const QByteArray geometry = userValue(geometryKey).toByteArray();
    return !geometry.isEmpty() && window.restoreGeometry(geometry);
}

void saveWindowGeometry(const QWidget& window)
{
    setUserValue(geometryKey, window.saveGeometry());
}

void placeByDefault(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // On 1920×1040 available, 60 % gives 1152×624; on 1280×720 it gives 768×432, raised to
    // 900×600; on 800×600 that minimum is cut back to the screen.
    const QSize wanted = (available.size() * 0.6).expandedTo(QSize(900, 600)).boundedTo(available.size());
    // The frame takes its part of the available room once the window is shown.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize size = wanted.boundedTo(available.size() - frame);
    window.resize(size);
    // move() places the corner of the frame, so the frame counts in the half taken off the centre.
    window.move(available.center() - QPoint(size.width() + frame.width(), size.height() + frame.height()) / 2);
}

QVariant rememberedValue(const QString& key)
{
    return userValue(key);
}

void rememberValue(const QString& key, const QVariant& value)
{
    setUserValue(key, value);
}
