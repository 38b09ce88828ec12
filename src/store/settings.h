#pragma once

#include "base/filesystem.h"

#include <QString>

#include <cstdint>

inline const QString settingsFileName = QStringLiteral("rodokal.kfg");

struct Settings {
    bool oldestFirst = true;
    std::uint8_t birthdayReminderDays = 5;
    std::uint8_t nameDayReminderDays = 5;
    bool remindOnStart = false;
    bool soundForSelected = true;
    bool firstNameFirst = false;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The defaults when rodokal.kfg is missing; a shorter file keeps the
// defaults for the bytes it lacks, bytes after the sixth are ignored.
[[nodiscard]] Settings loadSettings();

// Writes the six bytes through a safe save, so a failed write leaves the
// previous file whole; a warning when the folder sync after the rename failed.
WriteResult saveSettings(const Settings& settings);

[[nodiscard]] QByteArray settingsToBytes(const Settings& settings);
[[nodiscard]] Settings settingsFromBytes(QByteArrayView bytes);
