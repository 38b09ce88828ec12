#pragma once

#include <QDate>

// Date values count whole days since 30.12.1899 (day 0) in the Gregorian
// calendar, as the records store them; 0 in a record means "not given".

struct tcastidata {
    int rok = 0;
    int mesic = 0;
    int den = 0;
};

[[nodiscard]] constexpr bool jeprestupny(int rok)
{
    return (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
}

[[nodiscard]] constexpr int delkamesice(int rok, int mesic)
{
    switch (mesic) {
    case 2:
        return jeprestupny(rok) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

[[nodiscard]] constexpr bool jeplatnedatum(int rok, int mesic, int den)
{
    return rok >= 1 && rok <= 9999 && mesic >= 1 && mesic <= 12 && den >= 1 && den <= delkamesice(rok, mesic);
}

// Whole days of a stored value, rounded to the nearest integer.
[[nodiscard]] int celednydata(double datum);

[[nodiscard]] tcastidata rozlozdatum(double datum);
[[nodiscard]] double slozdatum(int rok, int mesic, int den);

[[nodiscard]] QDate naqdate(double datum);
[[nodiscard]] double zqdate(QDate datum);

// 1 = Sunday … 7 = Saturday.
[[nodiscard]] int dentydne(double datum);

// The same day and month twelve months later; a day the month lacks
// (29 February into a common year) becomes the month's last day.
[[nodiscard]] double zarok(double datum);
