#pragma once

#include "tools/answer.h"

#include <QString>

// One of the two persons compared: the name as the list writes it and the
// date of birth (0 = not given).
struct ComparedPerson {
    QString name;
    double birthDate = 0;
};

inline const QString selectTwoMessage = QStringLiteral("Musíte vybrat DVĚ osoby!");

// Which of two persons, `a` above `b` in the list, is older and by how much,
// told from the older one's side with `odnejstarsiho`, else from the younger
// one's. A person without a date of birth is not compared; the text says so.
[[nodiscard]] Answer comparePersons(const ComparedPerson& a, const ComparedPerson& b, bool oldestFirst);
