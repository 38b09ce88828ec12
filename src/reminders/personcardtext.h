#pragma once

#include "base/day.h"
#include "store/person.h"

#include <QString>

// What the window's person card says of a person on the working date, beside
// the stored fields: the name as a heading and two lines of what people look
// for first — the age and the next birthday, the name day, the zodiac sign and
// the weekday of birth. A part without its date is left out, never written empty.
struct PersonCardText {
    QString heading;
    // «64 let · narozeniny za 2 dny (so 2. 1. 2027, bude 65)»; on the day
    // «dnes má 65. narozeniny», the day before «64 let · zítra má 65. narozeniny».
    QString birthdayLine;
    // «svátek 24. 12. (za 358 dní) · Kozoroh · narozena v úterý»
    QString nameDayLine;
};

[[nodiscard]] PersonCardText personCardText(const Record& record, Day workingDate, bool firstNameFirst);
