#pragma once

#include "store/osoba.h"

#include <QString>

#include <cstdint>

// Czech word forms and period texts for dates and ages.
// Counts are never cut to 16 bits: 70000 prints as «70000» with its form.

// «1 rok», «3 roky», «0 let»; only the exact counts 2–4 take the middle form.
// With `bezcisla` only the form is returned.
[[nodiscard]] QString tvarslova(std::int64_t pocet, const QString& jeden, const QString& dvazactyri,
                                const QString& ostatni, bool bezcisla = false);

// Month name in the genitive, 1 = "ledna" … 12 = "prosince".
[[nodiscard]] QString nazevmesice(int mesic);

// A day of a month as the sentences write it: «24. prosince».
[[nodiscard]] QString denamesic(int den, int mesic);

// Weekday of a date in the accusative ("neděli", "pondělí", …, "sobotu").
[[nodiscard]] QString nazevdne(double datum);

// The male form when `pohlavi` is exactly 1, otherwise the female form.
[[nodiscard]] QString podlepohlavi(const QString& muz, const QString& zena, std::uint8_t pohlavi);

// Difference in whole years, months beyond them and days beyond those.
void rozdildat(double drivejsi, double pozdejsi, int& roky, int& mesice, int& dny);

// The age of `osoba` on the working date into roky, mesice, dny.
void spocitejvek(tosoba& osoba, double aktualnidatum);

// «30 let, 2 měsíce a 5 dnů.»; empty for 0, 0, 0.
[[nodiscard]] QString textobdobi(std::int64_t roky, std::int64_t mesice, std::int64_t dny);

// The next birthday on or after `reference`. Someone born on 29 February has
// the birthday on 28 February in a common year.
[[nodiscard]] double pristinarozeniny(double narozeni, double reference);

// "Dnes máš narozeniny, všechno nejlepší." or the time left until the next birthday.
[[nodiscard]] QString donarozenin(double narozeni, double reference);
