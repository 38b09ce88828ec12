#pragma once

#include <QByteArray>
#include <QString>

// The login reminder: an XDG autostart entry that runs "rodokal /p" when the
// user logs in. Its existence is the setting; nothing about it is kept in
// rodokal.kfg.

// $XDG_CONFIG_HOME/autostart/cz.rodokal.Rodokal.desktop, by default under ~/.config.
[[nodiscard]] QString autostartFilePath();

// The entry exists and the desktop has not been told to skip it (Hidden=true
// or X-GNOME-Autostart-enabled=false, as session settings tools write).
[[nodiscard]] bool autostartEnabled();

// Writes the entry, replacing the old one in one rename, or removes it.
// `executable` empty: the running program (see autostartCommand). Throws
// FileError with a Czech message.
void setAutostartEnabled(bool enabled, const QString& executable = {});

// The program the entry starts: the bare file name when PATH finds this very
// program under it, otherwise its absolute path, so that a program installed
// outside PATH still starts at login.
[[nodiscard]] QString autostartCommand(const QString& applicationFilePath);

// The entry's bytes for `executable`, quoted and escaped as the Exec key needs.
[[nodiscard]] QByteArray autostartEntry(const QString& executable);
