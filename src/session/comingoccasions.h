#pragma once

#include "base/day.h"

#include <QString>

#include <cstdint>
#include <vector>

class AddressBook;
class PersonListModel;

// The birthdays and name days of the coming days, for the window's overviews:
// one pass over the entries the list holds, no file read.
struct Occasion {
    std::int32_t id = 0;
    QString name; // as the list writes it; left to be written for the few shown (see nameOf)
    Day date; // the day it falls on
    int daysAway = 0; // 0 today
    bool birthday = true; // else the name day
    int age = 0; // the age the birthday brings; 0 when the year is unknown
    bool reminded = false; // the person's reminder switch of this occasion is on
    int row = 0; // the person's row in the list
};

// By date, a birthday before a name day, then in list order.
[[nodiscard]] bool comesBefore(const Occasion& a, const Occasion& b);

// The occasions of the list's row `row` on `today` and the `days` days after it, without their names.
void addOccasionsOfRow(std::vector<Occasion>& found, const PersonListModel& list, int row, Day today, int days);

// Of the list's persons, everything on `today` and the `days` days after it,
// by date, a birthday before a name day, then in list order; without their names.
[[nodiscard]] std::vector<Occasion> comingOccasions(const PersonListModel& list, Day today, int days);

// The name of the occasion's person as the list writes it.
[[nodiscard]] QString nameOf(const Occasion& occasion, const PersonListModel& list);

// Of the occasions, those todayText() names, with their names written, and
// one more of a day or a week that has more: what the strip needs of the
// thousands a day holds at a million persons.
[[nodiscard]] std::vector<Occasion> stripOccasions(const std::vector<Occasion>& occasions, const PersonListModel& list);

// Sets `reminded` of the occasions todayText() names, from the records of
// those few persons: the list's entries hold no reminder switches.
void markReminded(std::vector<Occasion>& occasions, AddressBook& book);

// «Dnes: Jelínková Dagmar 🔔 má 23. narozeniny · Zítra: Malá Eva má svátek ·
// Příštích 7 dní: 7. 1. Matoušková Natálie (46), …» as rich text, each name a
// link «person:<id>», a reminded one followed by a bell; of today and of
// tomorrow the first ten, of the week the first four, each with «…» when
// more follow; empty when nothing falls within the 7 days.
[[nodiscard]] QString todayText(const std::vector<Occasion>& occasions);

// «za 7 dní · čt 7. 1. · Matoušková Natálie · 46 let · narozeniny»
[[nodiscard]] QString occasionLine(const Occasion& occasion);
