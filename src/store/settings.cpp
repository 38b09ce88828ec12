/*
 * Stores the settings as six bytes, where a field is known only by its position, so the two
 * conversion functions must agree on the order. Reading starts from a default Settings and
 * overwrites the fields whose byte is present; writing goes through saveSafely() under the write
 * lock.
 */
#include "store/settings.h"

#include "store/writelock.h"
#include "base/filesystem.h"

QByteArray settingsToBytes(const Settings& n)
{
    // Byte 0 is the index of the chosen sort item, so 0 means "from the oldest".
    const char bytes[6] = {
        char(n.oldestFirst ? 0 : 1), char(n.birthdayReminderDays), char(n.nameDayReminderDays),
        char(n.remindOnStart ? 1 : 0), char(n.soundForSelected ? 1 : 0), char(n.firstNameFirst ? 1 : 0),
    };
    // The length is given because a zero byte is an ordinary value here and must not end the
    // array.
    return QByteArray(bytes, sizeof bytes);
}

// The bytes 1, 10, 200 give oldestFirst false and 10 and 200 days, while the last three fields
// keep their defaults.
Settings settingsFromBytes(QByteArrayView bytes)
{
    Settings n;
    const auto byteAt = [&](int i) { return static_cast<std::uint8_t>(bytes[i]); };
    const qsizetype count = bytes.size();
    if (count > 0)
        n.oldestFirst = byteAt(0) == 0;
    if (count > 1)
        n.birthdayReminderDays = byteAt(1);
    if (count > 2)
        n.nameDayReminderDays = byteAt(2);
    // Here only 1 means true, so a 2 reads as false; byte 0 is true only for 0.
    if (count > 3)
        n.remindOnStart = byteAt(3) == 1;
    if (count > 4)
        n.soundForSelected = byteAt(4) == 1;
    if (count > 5)
        n.firstNameFirst = byteAt(5) == 1;
    return n;
}

Settings readSettingsFile(const FolderState& folder)
{
    FileSystem& fs = fileSystem();
    if (!fs.exists(folder.file(settingsFileName)))
        return {};
    auto file = fs.open(folder.file(settingsFileName), OpenMode::ReadOnly);
    const qint64 count = std::min<qint64>(file->size(), 6);
    QByteArray bytes(count, '\0');
    file->read(0, bytes.data(), count);
    file->close();
    return settingsFromBytes(bytes);
}

WriteResult writeSettingsFile(FolderState& folder, const Settings& settings)
{
    const WriteLock lock(folder);
    return saveSafely(folder.file(settingsFileName), folder.file(settingsTemporaryFileName), settingsToBytes(settings));
}
