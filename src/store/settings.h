#pragma once

#include "base/filesystem.h"
#include "store/filenames.h"
#include "store/folderstate.h"

#include <QString>

#include <cstdint>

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
[[nodiscard]] Settings readSettingsFile(const FolderState& folder);

// Writes the six bytes through a safe save, so a failed write leaves the
// previous file whole; a warning when the folder sync after the rename failed.
[[nodiscard]] WriteResult writeSettingsFile(FolderState& folder, const Settings& settings);

[[nodiscard]] QByteArray settingsToBytes(const Settings& settings);
[[nodiscard]] Settings settingsFromBytes(QByteArrayView bytes);
