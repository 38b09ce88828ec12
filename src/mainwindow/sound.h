#pragma once

#include <QString>

#include <functional>

// Plays a wave file to its end before it returns;
// user input waits meanwhile. Silent and immediate when the file is missing,
// cannot be played or there is no audio output.
void playSound(const QString& file);

// Tests put a recorder in place of the speaker; an empty function restores it.
void setPlayer(std::function<void(const QString&)> player);

inline const QString soundForSelected = QStringLiteral("selected.wav");
