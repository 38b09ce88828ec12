#pragma once

#include "store/person.h"

#include <QString>
#include <QTemporaryDir>

#include <cstdint>

// The working date of every benchmark.
[[nodiscard]] Day benchWorkingDate();

// The reminder windows of every benchmark (5 days each, as the program starts).
inline constexpr int benchReminderDays = 5;

// A database.dat of generated persons in a fresh temporary folder, which
// the process works in while this lives. Czech first names of both sexes
// (female exceptions among them) and surnames, dates of birth over a
// century, name days, reminders on for most. The reminder flags are as a
// run a month before the working date left them: every one it listed was
// dismissed, so the next run releases them all.
class GeneratedDataFile
{
public:
    // `restorable`: keeps a copy, for restore().
    explicit GeneratedDataFile(std::int64_t count, bool restorable = true);
    ~GeneratedDataFile();
    GeneratedDataFile(const GeneratedDataFile&) = delete;
    GeneratedDataFile& operator=(const GeneratedDataFile&) = delete;

    // Puts database.dat back as generated, after a command changed it.
    void restore() const;
    // Makes the process work in this file's folder again, after another's.
    void enter() const;

    [[nodiscard]] std::int64_t count() const { return m_count; }
    // Records whose flags the first reminder run releases.
    [[nodiscard]] std::int64_t released() const { return m_released; }

private:
    QString m_original;
    QTemporaryDir m_folder;
    std::int64_t m_count = 0;
    std::int64_t m_released = 0;
};

// The generated person with `id` (the same for every size).
[[nodiscard]] Record generatedPerson(std::int32_t id);
