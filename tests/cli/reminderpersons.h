#pragma once

#include "exchange/recordtable.h"
#include "store/database.h"
#include "store/settings.h"
#include "support/workingdirectory.h"

#include <vector>

// Persons around Christmas 2026 for the reminder lines of the command line:
// names whose Czech order differs from the order of their characters (Ch
// after H), a dismissed line, a dismissed flag the reminder window would
// release and store on any day far from 1 June, a person not to be reminded.
[[nodiscard]] inline std::vector<Record> christmasPersons()
{
    std::vector<Record> records {
        recordOf({ .firstName = QStringLiteral("Jan"),
                     .lastName = QStringLiteral("Hrubý"),
                     .birthDate = QStringLiteral("22.12.1980"),
                     .remindBirthday = true },
            1),
        recordOf({ .firstName = QStringLiteral("Petr"),
                     .lastName = QStringLiteral("Chalupa"),
                     .birthDate = QStringLiteral("22.12.1950"),
                     .nameDay = QStringLiteral("29.6."),
                     .remindBirthday = true,
                     .remindNameDay = true },
            2),
        recordOf({ .firstName = QStringLiteral("Adam"),
                     .lastName = QStringLiteral("Čermák"),
                     .nameDay = QStringLiteral("24.12."),
                     .remindNameDay = true },
            3),
        recordOf({ .firstName = QStringLiteral("Eva"),
                     .lastName = QStringLiteral("Cibulka"),
                     .birthDate = QStringLiteral("24.12.1990"),
                     .nameDay = QStringLiteral("24.12."),
                     .remindBirthday = true,
                     .remindNameDay = true },
            4),
        recordOf({ .firstName = QStringLiteral("Jan"),
                     .lastName = QStringLiteral("Novák"),
                     .birthDate = QStringLiteral("1.6.1970"),
                     .remindBirthday = true },
            5),
        recordOf({ .firstName = QStringLiteral("Ola"),
                     .lastName = QStringLiteral("Šťastná"),
                     .birthDate = QStringLiteral("20.12.2000"),
                     .remindBirthday = true },
            6),
        recordOf({ .firstName = QStringLiteral("Karel"),
                     .lastName = QStringLiteral("Zapomenutý"),
                     .birthDate = QStringLiteral("21.12.1960") },
            7),
    };
    records[3].nameDayReminded = 1;
    records[4].birthdayReminded = 1;
    return records;
}

inline void writeRecords(const std::vector<Record>& records)
{
    writeFileBytes(dataFileName,
        QByteArray(reinterpret_cast<const char*>(records.data()), static_cast<qsizetype>(records.size()) * recordSize));
}
