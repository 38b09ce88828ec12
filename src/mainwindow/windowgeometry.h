#pragma once

class QWidget;

// The main window's size and place between runs. They belong to this
// screen and desktop, not to the data: they are kept with QSettings in the
// XDG config folder, never in rodokal.kfg.

// Gives the window its remembered geometry; false when none is remembered
// (or it cannot be read), and the window keeps the one it has.
bool restoreWindowGeometry(QWidget& window);
void saveWindowGeometry(const QWidget& window);
