#pragma once

#include "base/cp1250.h"
#include "calendar/nameday.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include <QStringList>

#include <vector>

// The persons of the calendar tests: 29 February and its neighbours, a
// birth in the future, a day and month without a year, name days.
inline std::vector<PersonSpec> calendarPersons()
{
    return {
        person(
            QStringLiteral("Leona"), QStringLiteral("Přestupná"), QStringLiteral("29.2.1984"), QStringLiteral("22.3.")),
        person(QStringLiteral("Roman"), QStringLiteral("Únorový"), QStringLiteral("28.2.1990")),
        person(
            QStringLiteral("Bedřich"), QStringLiteral("Březnový"), QStringLiteral("1.3.2000"), QStringLiteral("1.3.")),
        person(QStringLiteral("Silvestr"), QStringLiteral("Budoucí"), QStringLiteral("31.12.2030")),
        person(QStringLiteral("Adam"), QStringLiteral("Štědrý"), QStringLiteral("24.12.1604")),
        person(QStringLiteral("Eva"), QStringLiteral("Bezdatá"), QString(), QStringLiteral("24.12.")),
        person(
            QStringLiteral("Ivan"), QStringLiteral("Novoroční"), QStringLiteral("1.1.1950"), QStringLiteral("24.12.")),
    };
}

// A small calendar: a few days named, 29 February's placeholder line filled
// (the calendar never shows it), the rest empty.
inline void writeCalendarFile()
{
    QStringList lines;
    for (int i = 0; i < 372; ++i)
        lines.append(QString());
    lines[0] = QStringLiteral("Nový rok");
    lines[31 + 28] = QStringLiteral("Zástupce");
    lines[62] = QStringLiteral("Bedřich");
    lines[11 * 31 + 23] = QStringLiteral("Adam, Eva");
    writeFileBytes(nameDayFileName, *toCp1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}
