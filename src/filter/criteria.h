#pragma once

#include <QString>

// Every criterion of the filter dialog, as its controls hold them. The
// dialog reads its controls into this in one place and the filter evaluates
// nothing else, so the rules are testable without a window.

// The items of the sex group (`pohlavirgroup`).
enum class SexChoice : int { Any = 0, male = 1, female = 2 };

// The items of the age, days-lived, leap-years and date-of-birth groups
// (`vekrgroup`, `celkemdnurgroup`, `prestuprgroup`, `datumrgroup`):
// "Bez určení", "Od" (at least), "Do" (at most), "Přesně".
enum class Comparison : int { Any = 0, AtLeast = 1, AtMost = 2, Exactly = 3 };

// The items of the birthday and name-day reminder groups (`pripnarrgroup`,
// `pripsvatrgroup`).
enum class ReminderChoice : int { Any = 0, Remind = 1, DoNotRemind = 2 };

// An age part that matches any value of the person's.
constexpr int anyAge = -1;

// The values start as the dialog does at program start.
struct FilterCriteria {
    SexChoice sex = SexChoice::Any;

    Comparison ageComparison = Comparison::Any;
    int years = anyAge;
    int months = anyAge;
    int days = anyAge;

    Comparison totalDaysComparison = Comparison::Any;
    int totalDays = 0;

    Comparison leapYearsComparison = Comparison::Any;
    int leapYears = 0;

    // A date part below 1 matches any value.
    Comparison birthDateComparison = Comparison::Any;
    int birthDateDay = 0;
    int birthDateMonth = 0;
    int birthDateYear = 0;

    // Combo item indices: -1 nothing chosen, 0 off.
    int weekday = -1;
    int zodiacSign = -1;

    QString searchedName;
    QString address;

    ReminderChoice birthdayReminder = ReminderChoice::Any;
    ReminderChoice nameDayReminder = ReminderChoice::Any;

    bool operator==(const FilterCriteria&) const = default;
};

// What "V&ynulovat" leaves: every criterion off, the age and date parts -1,
// both combos on item 0.
[[nodiscard]] FilterCriteria clearedCriteria();
