#pragma once

#include "calendar/date.h"
#include "editing/persondetails.h"
#include "store/person.h"
#include "calendar/datetext.h"

#include <QString>
#include <QStringList>

// A person for the tests of the exchange, written as the person dialog takes
// it: «12.3.1980», a name day «24.12.». Any field may be left out.
struct PersonText {
    QString firstName {};
    QString lastName {};
    QString birthDate {};
    QString nameDay {};
    QString street {};
    QString town {};
    QString postCode {};
    QString phone {};
    QString mobile {};
    QString email {};
    bool remindBirthday = false;
    bool remindNameDay = false;
};

[[nodiscard]] inline Record recordOf(const PersonText& text, std::int32_t id = 0)
{
    const PersonDetails details { text.firstName, text.lastName, text.birthDate, text.nameDay, text.street, text.town,
        text.postCode, text.phone, text.mobile, text.email, text.remindBirthday, text.remindNameDay };
    Record record;
    detailsToRecord(details, record);
    record.id = id;
    return record;
}

// A record as one row of a table: the dialog's texts, a name day kept in
// another year than 1900 with its year, and the four switches (remind
// birthday, remind name day, birthday dismissed, name day dismissed).
[[nodiscard]] inline QString recordRow(const Record& record)
{
    PersonDetails d = detailsFromRecord(record);
    const Day nameDay = Day::fromStored(record.nameDay);
    if (!nameDay.isNone() && splitDate(nameDay).year != 1900)
        d.nameDay = dateText(nameDay);
    const QString switches = QStringLiteral("%1%2%3%4")
                                 .arg(record.remindBirthday)
                                 .arg(record.remindNameDay)
                                 .arg(record.birthdayReminded)
                                 .arg(record.nameDayReminded);
    return QStringList { d.firstName, d.lastName, d.birthDate, d.nameDay, d.street, d.town, d.postCode, d.phone,
        d.mobile, d.email, switches }
        .join(u'|');
}

// «id|» and the row of each record.
[[nodiscard]] inline QStringList rows(const std::vector<Record>& records)
{
    QStringList result;
    for (const Record& record : records)
        result.append(QString::number(record.id) + u'|' + recordRow(record));
    return result;
}
