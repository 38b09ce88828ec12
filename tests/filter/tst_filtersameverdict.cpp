/*
 * Compares two ways to the same verdict over about a thousand generated persons: filterPersons
 * running over the data file, and PersonFilter judging each person's record by itself. The records
 * come from a fixed seed, are written to the file as raw bytes and are kept per working date
 * together with the record expected for each asked id. askedIds gives the same order on every
 * call, so index i means the same person in the ids, the expected records and the verdicts. The
 * first test ties those expected records to what loadPerson really loads.
 */
#include "calendar/date.h"
#include "support/currentbook.h"
#include "filter/filter.h"
#include "store/database.h"
#include "store/recordfile.h"
#include "support/workingdirectory.h"

#include "support/testday.h"
#include <QRandomGenerator>

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

// Lets a test data column carry the criteria, since QtTest keeps column values by meta type.
Q_DECLARE_METATYPE(FilterCriteria)

// A run over the file judges only the first record with each asked id and
// stands one judgement in for every id the file lacks; it must come to the
// verdict that judging the record a look-up by id loads comes to, for every
// person.
namespace {

// Ids 1 to 1000 are therefore taken, and askedIds builds an unknown one from this as 1005.
constexpr int personCount = 1000;

// The sex is judged from the first name, hence the variants in case, diacritics, trailing blank
// and second name. The names of 50 characters fill the field to its end and leave no zero fill
// behind them.
const QStringList firstNames { "Jana", "Marie", "Petr", "Jiří", "JANA", "René", "Rosá", "Jana ", "Anna Marie",
    "Jana Petr", "", "Ingrid", "ingrid", "Ingrid Bergman", "Mari", "Marin", "Rút", "Rut", "Niké", "Dag", "Dagmar",
    "DAGMAR", "Natanael", "Mercedes", "Beatrice", "Skarlet", "Ráchel", QString(50, u'a'), QString(49, u'b') + u'e',
    QString(50, u'c') };
const QStringList lastNames { "Novák", "Nováková", "Dvořák", "Černá", "", "Nov", QString(50, u'z') };
// One street holds the word Praha, so an address search can hit in the street as well as in the
// town.
const QStringList streets { "", "Dlouhá 5", "Nábřeží Praha", "Pražská 1" };
const QStringList towns { "", "Praha", "Praha 4", "Brno", "Plzeň" };

double randomDate(QRandomGenerator& rng, Day workingDate)
{
    // Both ends can come up: bounded leaves out its upper limit, hence the + 1. From -800000 to
    // -600000 it draws 0 to 200000. The span has to fit in an int.
    const auto between = [&](double from, double to) { return from + double(rng.bounded(int(to - from) + 1)); };
    switch (rng.bounded(10)) {
    case 0:
        return 0;
    case 1: { // 29 February
        const int year = 1804 + 4 * rng.bounded(70);
        return makeDate(year, 2, 29).toStored();
    }
    case 2: // around the working date
        // bounded(800) gives 0 to 799, so births fall from 400 days before the working date to 399
        // after it, which brings in persons not yet born.
        return (workingDate + std::int32_t(rng.bounded(800)) - 400).toStored();
    case 3: // back to the first years of the calendar and before them
        return between(-800000, -600000);
    case 4: // far ahead
        return between(2000000, 2900000);
    case 5: // not whole: rounded to the nearest day
        // The fractions .5 and .49 lie on the two sides of the point where rounding changes the
        // day.
        return between(-20000, 60000) + (rng.bounded(2) == 0 ? 0.5 : 0.49);
    case 6: { // the ends of what a day count can hold
        // The two large values still fit in a signed 32-bit integer, which ends near 2.147e9; NaN
        // is no number at all and compares equal to nothing.
        const double ends[] { -2.1e9, 2.1e9, std::numeric_limits<double>::quiet_NaN(), -1, 1 };
        return ends[rng.bounded(5)];
    }
    default:
        return between(makeDate(1850, 1, 1).toStored(), makeDate(2030, 12, 31).toStored());
    }
}

std::vector<Record> generatedPersons(Day workingDate)
{
    // The fixed seed makes a failing id fail again on the next run. Adding, dropping or moving a
    // draw below changes every record after it. The draws do not depend on the working date, so
    // books of two dates differ only in the births placed around that date.
    QRandomGenerator rng(20261214);
    std::vector<Record> records(personCount);
    for (size_t i = 0; i < records.size(); ++i) {
        Record& record = records[i];
        // The id is the index plus one: records[6] below has id 7 and records[10] has id 11.
        record.id = std::int32_t(i + 1);
        setFieldText(firstNames[rng.bounded(int(firstNames.size()))], record.firstName);
        setFieldText(lastNames[rng.bounded(int(lastNames.size()))], record.lastName);
        setFieldText(streets[rng.bounded(int(streets.size()))], record.street);
        setFieldText(towns[rng.bounded(int(towns.size()))], record.town);
        setFieldText(rng.bounded(2) ? QStringLiteral("110 00") : QString(), record.postCode);
        record.birthDate = randomDate(rng, workingDate);
        record.remindBirthday = std::uint8_t(rng.bounded(3)); // 2: any value that is not 0 is on
        record.remindNameDay = std::uint8_t(rng.bounded(2));
    }
    // A damaged tail: an id again (the first record keeps it) and one far beyond the rest.
    Record again = records[6];
    // A new birth date and first name let the second record with id 7 get another verdict than the
    // first, so a run that judged the wrong one can show up.
    again.birthDate = makeDate(1990, 1, 1).toStored();
    setFieldText(QStringLiteral("Eva"), again.firstName);
    records.push_back(again);
    Record far = records[10];
    // Being last in the file, this record is also the one that stands in for every unknown id.
    far.id = 1000000;
    records.push_back(far);
    return records;
}

// The list's ids in a shuffled order, an id asked twice, ids the file lacks.
IdList askedIds()
{
    IdList ids;
    for (std::int32_t id = 1; id <= personCount; ++id)
        ids.push_back(id);
    // In turn: the far id of the last record, id 7 for the second time, and three ids no record
    // has. With them the list holds 1005 entries, more than the distinct persons in the file.
    ids.insert(ids.end(), { 1000000, 7, personCount + 5, 0, -3 });
    // The generator is built anew with the same seed on each call. Generated::loaded relies on
    // this, as it is filled from one call and read by the index of another.
    std::shuffle(ids.begin(), ids.end(), std::mt19937(7));
    return ids;
}

// The record a look-up by id loads (the first record with the id, or the
// last one with its names emptied; a date that is no day of the calendar
// read as "no date").
Record loadedAlone(const std::vector<Record>& records, std::int32_t id)
{
    // The search goes from the front, so id 7 finds records[6] and not its changed copy near the
    // end.
    const auto found
        = std::find_if(records.begin(), records.end(), [&](const Record& stored) { return stored.id == id; });
    if (found != records.end())
        return readable(*found);
    // The id is left as it is: a person loaded for id 0 carries 1000000, the id of the last
    // record. There must be at least one record, as back() of an empty vector is undefined.
    Record record = readable(records.back());
    // Clears the whole field and not just its first byte, because the records are later compared
    // byte by byte.
    std::memset(record.firstName, 0, fieldLength);
    std::memset(record.lastName, 0, fieldLength);
    return record;
}

// The persons of one working date, each loaded alone once.
struct Generated {
    std::vector<Record> records;
    std::vector<Record> loaded; // in the order of askedIds()
};

const Generated& generated(Day workingDate)
{
    // Many rows share a working date, so the book is generated once for each. Adding a date to a
    // std::map does not move the other entries, so references handed out earlier stay valid.
    static std::map<Day, Generated> byDate;
    Generated& g = byDate[workingDate];
    // generatedPersons never returns an empty vector, so empty records mean the entry has just
    // been made.
    if (g.records.empty()) {
        g.records = generatedPersons(workingDate);
        for (const std::int32_t id : askedIds())
            g.loaded.push_back(loadedAlone(g.records, id));
    }
    return g;
}

// Starts from default criteria, so whatever fill does not touch stays as the constructor left it.
template <typename Fill>
FilterCriteria criteria(Fill fill)
{
    FilterCriteria chosen;
    fill(chosen);
    return chosen;
}

// The file is the records back to back, sizeof(Record) bytes each, with no header, so the memory
// layout of Record is the file format.
void writeDataFile(const std::vector<Record>& records)
{
    writeFileBytes(dataFileName,
        QByteArray(reinterpret_cast<const char*>(records.data()), qsizetype(records.size() * sizeof(Record))));
}

} // namespace

class TestFilterSameVerdict : public QObject {
    Q_OBJECT

private slots:
    // The verdicts below hold only as long as the records judged alone are
    // the ones the store loads.
    void loadedAloneIsWhatLoadPersonLoads()
    {
        const WorkingDirectory folder;
        const Generated& persons = generated(makeDate(2026, 12, 14));
        writeDataFile(persons.records);
        const IdList ids = askedIds();
        for (size_t i = 0; i < ids.size(); ++i) {
            // A fresh Person for each id, so nothing from the load before can hide a field that
            // was not filled.
            Person person;
            currentBook().loadPerson(person, ids[i]);
            // Compares whole records, with the fill after the texts and the stored id included.
            if (std::memcmp(&person.record, &persons.loaded[i], sizeof(Record)) != 0)
                QFAIL(qPrintable(QStringLiteral("id %1 loads another record").arg(ids[i])));
        }
    }

    void sameAsEachPersonAlone_data()
    {
        QTest::addColumn<FilterCriteria>("criteria");
        QTest::addColumn<Day>("workingDate");
        // The criteria are collected first and crossed with the working dates at the end, so a new
        // set needs one add only.
        std::vector<std::pair<QByteArray, FilterCriteria>> sets;
        const auto add = [&](const QByteArray& name, const FilterCriteria& chosen) { sets.emplace_back(name, chosen); };

        add("nothing", FilterCriteria {});
        add("cleared", clearedCriteria());
        for (const SexChoice sex : { SexChoice::male, SexChoice::female })
            add("sex " + QByteArray::number(int(sex)), criteria([&](FilterCriteria& chosen) { chosen.sex = sex; }));

        // Any is missing here because it switches a criterion off, which the row with nothing
        // chosen covers.
        const Comparison comparisons[] { Comparison::AtLeast, Comparison::AtMost, Comparison::Exactly };
        for (const Comparison c : comparisons) {
            const QByteArray how = QByteArray::number(int(c));
            // Years, months, days; -1 leaves a part open, while 0 is a value asked for. 126/11/14
            // is the age that a birth on 30.12.1899 has on 14.12.2026.
            const std::array<int, 3> ages[] { { 30, -1, -1 }, { -1, 0, 0 }, { 30, 6, 14 }, { 0, -1, -1 }, { -1, 11, -1 },
                { 126, 11, 14 }, { -1, -1, 3 } };
            for (const auto& age : ages)
                add("age " + how + ' ' + QByteArray::number(age[0]) + '/' + QByteArray::number(age[1]) + '/'
                        + QByteArray::number(age[2]),
                    criteria([&](FilterCriteria& chosen) {
                        chosen.ageComparison = c;
                        chosen.years = age[0];
                        chosen.months = age[1];
                        chosen.days = age[2];
                    }));
            // With -5 the limit itself lies in the future: only a birth five days after the
            // working date has lived exactly that.
            for (const int days : { -5, 0, 10000, 36500 })
                add("days lived " + how + ' ' + QByteArray::number(days), criteria([&](FilterCriteria& chosen) {
                    chosen.totalDaysComparison = c;
                    chosen.totalDays = days;
                }));
            for (const int leap : { 0, 1, 7, 30 })
                add("leap years " + how + ' ' + QByteArray::number(leap), criteria([&](FilterCriteria& chosen) {
                    chosen.leapYearsComparison = c;
                    chosen.leapYears = leap;
                }));
            // Year, month, day, though the row name prints them the other way round. Here 0 leaves
            // a part open just as -1 does, so the first entry also goes through the rewriting of 0
            // to -1.
            const std::array<int, 3> dates[] { { 1980, 0, 0 }, { -1, 2, 29 }, { 2000, -1, 15 }, { 1, 1, 1 },
                { -1, -1, 31 }, { 1899, 12, 30 }, { 2026, 12, 14 } };
            for (const auto& date : dates)
                add("date of birth " + how + ' ' + QByteArray::number(date[2]) + '.' + QByteArray::number(date[1]) + '.'
                        + QByteArray::number(date[0]),
                    criteria([&](FilterCriteria& chosen) {
                        chosen.birthDateComparison = c;
                        chosen.birthDateYear = date[0];
                        chosen.birthDateMonth = date[1];
                        chosen.birthDateDay = date[2];
                    }));
        }
        // 0 is off, 1 to 7 are the days from Monday, and 8 lies beyond the last item and matches
        // nobody.
        for (int item = 0; item <= 8; ++item)
            add("weekday " + QByteArray::number(item), criteria([&](FilterCriteria& chosen) { chosen.weekday = item; }));
        // Likewise 0 is off and 13 lies beyond the twelve signs.
        for (int item = 0; item <= 13; ++item)
            add("sign " + QByteArray::number(item), criteria([&](FilterCriteria& chosen) { chosen.zodiacSign = item; }));
        // The searched text has the first name, a blank and the surname, so the third entry starts
        // at that blank and the last one asks for the reverse order.
        for (const char* text : { "Nov", "a", " Nov", "ková Jana" })
            add(QByteArray("name ") + text,
                criteria([&](FilterCriteria& chosen) { chosen.searchedName = QString::fromUtf8(text); }));
        for (const char* text : { " Praha", "Brno", "110" })
            add(QByteArray("address ") + text, criteria([&](FilterCriteria& chosen) { chosen.address = QString::fromUtf8(text); }));
        const ReminderChoice choices[] { ReminderChoice::Any, ReminderChoice::Remind, ReminderChoice::DoNotRemind };
        for (const ReminderChoice birthday : choices)
            for (const ReminderChoice nameDay : choices)
                add("reminders " + QByteArray::number(int(birthday)) + QByteArray::number(int(nameDay)),
                    criteria([&](FilterCriteria& chosen) {
                        chosen.birthdayReminder = birthday;
                        chosen.nameDayReminder = nameDay;
                    }));
        // Chosen criteria must all hold, so this row exercises many of them on the same record.
        add("every criterion", criteria([](FilterCriteria& chosen) {
            chosen.sex = SexChoice::female;
            chosen.ageComparison = Comparison::AtLeast;
            chosen.years = 18;
            chosen.totalDaysComparison = Comparison::AtLeast;
            chosen.leapYearsComparison = Comparison::AtLeast;
            chosen.leapYears = 1;
            chosen.birthDateComparison = Comparison::AtLeast;
            chosen.birthDateYear = 1930;
            chosen.weekday = 1;
            chosen.zodiacSign = 1;
            chosen.searchedName = QStringLiteral("a");
            chosen.address = QStringLiteral("Praha");
            chosen.birthdayReminder = ReminderChoice::Remind;
        }));

        // An ordinary day, a leap day and the first day of year 1, before which few of the births
        // lie. The 110 sets make 330 rows.
        for (const Day workingDate : { makeDate(2026, 12, 14), makeDate(2024, 2, 29), makeDate(1, 1, 1) })
            for (const auto& [name, chosen] : sets)
                QTest::addRow("%s, %s", name.constData(), qPrintable(workingDate.toQDate().toString(Qt::ISODate)))
                    << chosen << workingDate;
    }

    void sameAsEachPersonAlone()
    {
        QFETCH(FilterCriteria, criteria);
        QFETCH(Day, workingDate);
        const WorkingDirectory folder;
        const Generated& persons = generated(workingDate);
        writeDataFile(persons.records);
        const IdList ids = askedIds();

        // filterPersons may write into its criteria, so it gets a copy and the filter below is
        // built from the untouched ones.
        FilterCriteria run = criteria;
        const std::vector<bool> matching = filterPersons(currentBook(), ids, run, workingDate);
        // Checked before the loop because matching is indexed by the position in ids; a failed
        // QCOMPARE leaves the function.
        QCOMPARE(matching.size(), ids.size());
        const PersonFilter filter(criteria, workingDate);
        for (size_t i = 0; i < ids.size(); ++i) {
            const bool alone = filter.passes(persons.loaded[i]);
            if (matching[i] != alone)
                QFAIL(qPrintable(QStringLiteral("id %1: %2 in the run, %3 alone").arg(ids[i]).arg(matching[i]).arg(alone)));
        }

        // The run may have set the date parts below 1 to -1 for the dialog;
        // filtering again with what the dialog then shows keeps everyone.
        FilterCriteria again = run;
        QCOMPARE(filterPersons(currentBook(), ids, again, workingDate), matching);
        // A second run finds nothing more to rewrite: 1980 with month and day 0 became -1, -1 in
        // the first and stays so.
        QCOMPARE(again, run);
    }
};

QTEST_GUILESS_MAIN(TestFilterSameVerdict)
#include "tst_filtersameverdict.moc"
