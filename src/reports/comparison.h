#pragma once

#include "store/person.h"
#include "tools/answer.h"

#include <QString>

#include <cstdint>

// One of the two persons compared: the name as the list writes it, the date
// of birth (0 = not given) and the sex (1 male, 2 female, 0 not known).
struct ComparedPerson {
    QString name;
    Day birthDate {};
    std::uint8_t sex = 0;
};

// A person of the list to compare, with the sex worked out from the first name.
[[nodiscard]] ComparedPerson comparedPerson(const Record& record, const QString& name);

inline const QString selectTwoMessage = QStringLiteral("Musíte vybrat DVĚ osoby!");

// Which of two persons, `a` above `b` in the list, is older and by how much,
// told from the older one's side with `oldestFirst`, else from the younger
// one's. A person without a date of birth, or with one in the unknown year,
// is not compared; the text says so.
// Two women of one age are «stejně staré», anybody else «stejně staří».
[[nodiscard]] Answer comparePersons(const ComparedPerson& a, const ComparedPerson& b, bool oldestFirst);
