#pragma once

#include "base/filesystem.h"
#include "store/settings.h"
#include "store/person.h"

#include <QString>

#include <cstdint>
#include <vector>

class AddressBook;

// The list of coming birthdays and name days, and the dismissed flags that
// keep an occasion from being listed again while it is still ahead.

enum class ReminderKind : std::uint8_t {
    birthday,
    nameDay,
};

// The tag of a reminder line. The kind says which flag a dismissal sets; it is
// never guessed from the text, where a surname may hold the word "svátek".
struct ReminderTag {
    EntryTag person; // the id, and `reminded` = 1 once the user dismissed the line
    ReminderKind kind = ReminderKind::birthday;
};

struct ReminderLine {
    QString text;
    ReminderTag tag;
    int daysAhead = 0; // 0 today, 1 tomorrow, …: the line's place in the list
    QString name {}; // the person as the list writes it
    Day date {}; // the day the occasion falls on
    int age = 0; // the years the birthday brings; 0 for a name day or an unknown year
};

// «17. prosince Malá Eva 43 let», «Dnes Malá Eva svátek», …, and without the
// years «Dnes Malá Eva narozeniny» for a birth date in the unknown year;
// `days` is the distance to the occasion (daysToAnniversary).
[[nodiscard]] QString reminderText(
    ReminderKind kind, const Record& record, const QString& name, int days, Day workingDate);

struct Reminders {
    std::vector<ReminderLine> lines; // in date order
    // Records whose dismissed occasion has left its window, with the flag
    // already cleared: to be stored, so that the next occasion is listed.
    std::vector<Record> released;
};

// Works on the records in file order and stops at the first one without a
// first name, as a walk through the ids 1, 2, … would. The name part of a
// line is the person list's entry text. The lines stand in date order, today
// first; the occasions of one day in the list's alphabetical order of the
// names, a person's birthday before the name day. An occasion whose reminder
// is on but whose date is missing gives no line and keeps its flag.
[[nodiscard]] Reminders buildReminders(const std::vector<Record>& records, Day workingDate, const Settings& settings);

// The same, read from database.dat once, a batch at a time, holding no copy
// of the file; nothing is stored. No data file gives nothing.
[[nodiscard]] Reminders readReminders(AddressBook& book, Day workingDate, const Settings& settings);

// Reads database.dat once, as readReminders(), stores the records whose flags
// were released in one change and gives the lines to show. No data file
// gives no lines. `stored`, when given, receives how the store of the
// released flags ended (a warning of a late folder sync to be shown).
[[nodiscard]] std::vector<ReminderLine> loadReminders(AddressBook& book, Day workingDate, const Settings& settings,
                                                      WriteResult* stored = nullptr);

// Sets the dismissed flag of every line with reminded 1 in the data file: the
// persons are read where their ids put them and stored in one change. Lines
// of persons no longer in the file are passed over.
[[nodiscard]] WriteResult saveDismissals(AddressBook& book, const std::vector<ReminderLine>& lines);
