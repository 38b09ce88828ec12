/*
 * Turns persons of the book into the texts of the printed list. idsInNameOrder gives all ids
 * sorted by name, and listRows turns a given list of ids into rows, so a caller may print either
 * that order or one of its own. Both give an empty result when the book has no data file.
 */
#include "yearcalendar/listtable.h"

#include "calendar/date.h"
#include "calendar/datetext.h"
#include "calendar/wordforms.h"
#include "session/listorder.h"
#include "store/addressbook.h"

namespace {
// Empty when there is no birth date, when its year is unknown and when the birth lies after the
// working date, so computeAge is never asked for such an age.
QString ageText(const Record& record, Day workingDate)
{
    const Day birth = Day::fromStored(record.birthDate);
    if (birth.isNone() || hasUnknownYear(birth) || birth > workingDate)
        return {};
    Person person;
    person.record = record;
    computeAge(person, workingDate);
    return QString::number(person.years);
}

// Blank numbers are skipped before joining, so a person with only a mobile gets no leading comma.
QString phoneText(const Record& record)
{
    QStringList numbers;
    for (const TextField* field : { &record.phone, &record.mobile })
        if (const QString number = fieldText(*field).trimmed(); !number.isEmpty())
            numbers.append(number);
    return numbers.join(QStringLiteral(", "));
}
} // namespace

std::vector<ListRow> listRows(AddressBook& book, const IdList& ids, Day workingDate, bool firstNameFirst)
{
    std::vector<ListRow> rows;
    if (ids.empty() || !book.dataFileExists())
        return rows;
    for (const Record& stored : book.recordsOf(ids)) {
        // All texts of the row are taken from this readable form, not from the stored record.
        const Record record = readable(stored);
        const Day birth = Day::fromStored(record.birthDate);
        const Day nameDay = Day::fromStored(record.nameDay);
        rows.push_back({ entryText(record, firstNameFirst), birth.isNone() ? QString() : birthDateText(birth),
            ageText(record, workingDate), nameDay.isNone() ? QString() : dayMonthText(nameDay), phoneText(record),
            fieldText(record.email) });
    }
    return rows;
}

// Gathers the entries of the whole book before sorting, since the batches arrive in the order of
// the records, not of the names.
IdList idsInNameOrder(AddressBook& book, bool firstNameFirst)
{
    if (!book.dataFileExists())
        return {};
    PersonEntries entries;
    book.forEachRecordBatch([&](std::span<const Record> batch) {
        for (const Record& record : batch)
            entries.append(record, firstNameFirst);
    });
    entries.sortAlphabetically();
    IdList ids;
    ids.reserve(entries.size());
    for (size_t row = 0; row < entries.size(); ++row)
        ids.push_back(entries.id(row));
    return ids;
}

QString pageNumberText(int page, int pageCount)
{
    return QStringLiteral("Strana %1 z %2").arg(page).arg(pageCount);
}

QString listTitle(int count, Day workingDate)
{
    return QStringLiteral("Seznam osob (%1), %2").arg(count).arg(dateText(workingDate));
}
