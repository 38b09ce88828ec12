/*
 * Checks which birthday and name-day lines come up for a working date, and how the flag of a
 * dismissed occasion is set, kept and cleared. Some tests hand records straight to
 * buildReminders() and compare texts, tags and released records in memory. Others write a data
 * file, pass it through loadReminders() and saveDismissals(), and compare the file byte by byte.
 * In those the file is the shared state, so the calls build on one another: load, mark lines as
 * reminded, save, load again for a later day. A last run with random persons compares the list
 * against a plain calculation for each occasion.
 */
#include "calendar/date.h"
#include "support/currentbook.h"
#include "reminders/anniversary.h"
#include "session/listorder.h"
#include "reminders/reminders.h"
#include "store/database.h"
#include "base/fileerror.h"
#include "support/workingdirectory.h"

#include <QRandomGenerator>
#include <QTest>

#include <cstring>

// Lets a ReminderKind travel through a test data column and QFETCH, as flagCycle() needs.
Q_DECLARE_METATYPE(ReminderKind)

namespace {

// Filled by position in braces throughout the tests, so the order of the members matters. Left
// out, the flags mean both reminders on and neither occasion dismissed; a date given as {} is an
// invalid QDate and stands for no date.
struct ReminderFields {
    QDate birthDate;
    QDate nameDay;
    bool remindBirthday = true;
    bool remindNameDay = true;
    bool birthdayReminded = false;
    bool nameDayReminded = false;
};

// An invalid date becomes the stored value 0, which the tests read back as a Day with isNone().
// The flags go from bool to the record's own fields as 0 or 1.
Record record(const QString& name, const QString& lastName, const ReminderFields& fields, std::int32_t id = 1)
{
    Record result;
    setFieldText(name, result.firstName);
    setFieldText(lastName, result.lastName);
    result.birthDate = fields.birthDate.isValid() ? Day::fromQDate(fields.birthDate).toStored() : 0;
    result.nameDay = fields.nameDay.isValid() ? Day::fromQDate(fields.nameDay).toStored() : 0;
    result.id = id;
    result.remindBirthday = fields.remindBirthday;
    result.remindNameDay = fields.remindNameDay;
    result.birthdayReminded = fields.birthdayReminded;
    result.nameDayReminded = fields.nameDayReminded;
    return result;
}

// The limits are held in 8 bits, so arguments must lie in 0 to 255; 256 would wrap to 0 and list
// today only.
Settings reminderLimits(int birthday, int nameDays)
{
    Settings n;
    n.birthdayReminderDays = static_cast<std::uint8_t>(birthday);
    n.nameDayReminderDays = static_cast<std::uint8_t>(nameDays);
    return n;
}

QStringList texts(const std::vector<ReminderLine>& lines)
{
    QStringList t;
    for (const auto& r : lines)
        t << r.text;
    return t;
}

// The data file is the records laid end to end, so this is both what writeRecords() stores and
// what a file is compared with. The bytes are copied, so the result may outlive the vector.
QByteArray bytes(const std::vector<Record>& records)
{
    return QByteArray(
        reinterpret_cast<const char*>(records.data()), static_cast<qsizetype>(records.size() * sizeof(Record)));
}

void writeRecords(const std::vector<Record>& records)
{
    writeFileBytes(dataFileName, bytes(records));
}

// Reads the file anew at each call, so it sees what the last save wrote. The index counts from 0
// and is not the id; at() throws when it is past the end.
Record stored(int index)
{
    return currentBook().readAllRecords().at(static_cast<size_t>(index));
}

} // namespace

// Qt Test runs each private slot as a test. A slot with the suffix _data fills the table for its
// namesake, which then runs once per row, so the two names must be changed together.
class TestReminders : public QObject {
    Q_OBJECT

private slots:
    void personLines_data();
    void personLines();
    void dateOrder();
    void firstNameFirst();
    void endsAtFirstWithoutName();
    void flagCycle_data();
    void flagCycle();
    void kindFromTagNotText();
    void nothingDismissedWritesNothing();
    void dismissalsFindThePerson_data();
    void dismissalsFindThePerson();
    void noDismissalsIntoADamagedFile();
    void sameAsEachOccasionAlone_data();
    void sameAsEachOccasionAlone();
    void withoutDataFile();
};

// One person, Malá Eva, per row. The values of a row must follow the order of the columns, and the
// dismissed column sets the flags of both occasions.
void TestReminders::personLines_data()
{
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QDate>("nameDay");
    QTest::addColumn<bool>("remindBirthday");
    QTest::addColumn<bool>("remindNameDay");
    QTest::addColumn<bool>("dismissed");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("birthdayReminderDays");
    QTest::addColumn<int>("nameDayReminderDays");
    QTest::addColumn<QStringList>("lines");

    const QDate eva(1983, 12, 17);
    const QDate evaNameDay(1900, 12, 24);
    const QDate today(2026, 12, 14);
    // From 14 December it is 3 days to the 17th, within 5, and 10 days to the 24th, just within
    // 10. The age is that reached on the day: 2026 - 1983 = 43.
    QTest::newRow("both occasions ahead")
        << eva << evaNameDay << true << true << false << today << 5 << 10
        << QStringList { "17. prosince Malá Eva 43 let", "24. prosince Malá Eva svátek" };
    QTest::newRow("birthday today stands first")
        << eva << evaNameDay << true << true << false << QDate(2026, 12, 17) << 5 << 10
        << QStringList { "Dnes Malá Eva 43 let", "24. prosince Malá Eva svátek" };
    // The birthday is 3 days ahead and inside its limit, but its reminder is off, so the name day
    // stands alone.
    QTest::newRow("name day today") << eva << QDate(1900, 12, 14) << false << true << false << today << 5 << 5
                                    << QStringList { "Dnes Malá Eva svátek" };
    // The limit is inclusive: 19 - 14 = 5 is listed, while the 20th in the next row is 6 days
    // ahead and is not.
    QTest::newRow("birthday at the limit") << QDate(1983, 12, 19) << QDate() << true << false << false << today << 5 << 5
                                           << QStringList { "19. prosince Malá Eva 43 let" };
    QTest::newRow("birthday a day past the limit")
        << QDate(1983, 12, 20) << QDate() << true << false << false << today << 5 << 5 << QStringList {};
    // Each occasion has its own limit: 10 days to the name day is over 9, and the birthday 3 days
    // ahead is not affected.
    QTest::newRow("name day past its own limit") << eva << evaNameDay << true << true << false << today << 5 << 9
                                                 << QStringList { "17. prosince Malá Eva 43 let" };
    // The birthday is 3 days ahead but in 2027, so the age is 2027 - 1990 = 37; taking the year of
    // the working date would give 36.
    QTest::newRow("over new year: the age of the next year")
        << QDate(1990, 1, 2) << QDate() << true << false << false << QDate(2026, 12, 30) << 5 << 5
        << QStringList { "2. ledna Malá Eva 37 let" };
    // Czech has three forms after a number: 1 rok here, 2 roky in the next row, 43 let above.
    QTest::newRow("one year") << QDate(2025, 12, 16) << QDate() << true << false << false << today << 5 << 5
                              << QStringList { "16. prosince Malá Eva 1 rok" };
    QTest::newRow("two years") << QDate(2024, 12, 16) << QDate() << true << false << false << today << 5 << 5
                               << QStringList { "16. prosince Malá Eva 2 roky" };
    // From 26 February 2027 it is 2 days to the 28th, exactly the limit. Counted on 1 March it
    // would be 3 days and drop out. The text still names the 29th.
    QTest::newRow("29.2. counts on 28.2. of a common year")
        << QDate(2000, 2, 29) << QDate() << true << false << false << QDate(2027, 2, 26) << 2 << 5
        << QStringList { "29. února Malá Eva 27 let" };
    QTest::newRow("29.2. today in a common year")
        << QDate(2000, 2, 29) << QDate() << true << false << false << QDate(2027, 2, 28) << 0 << 5
        << QStringList { "Dnes Malá Eva 27 let" };
    // The next 17 December is in 2026, a year before the birth, so the age would be -1. A birthday
    // needs an age of at least 1; the name day has no such condition.
    QTest::newRow("working date before the birth: no birthday yet")
        << QDate(2027, 12, 17) << evaNameDay << true << true << false << today << 5 << 10
        << QStringList { "24. prosince Malá Eva svátek" };
    // Here the age would be 2026 - 2026 = 0, the edge of the same rule.
    QTest::newRow("the day of birth itself is no birthday")
        << QDate(2026, 12, 17) << QDate() << true << false << false << today << 5 << 5 << QStringList {};
    QTest::newRow("reminders off") << eva << evaNameDay << false << false << false << today << 5 << 10 << QStringList {};
    QTest::newRow("reminder on without a birth date")
        << QDate() << evaNameDay << true << false << false << QDate(2026, 12, 28) << 5 << 10 << QStringList {};
    QTest::newRow("reminder on without a name day")
        << eva << QDate() << false << true << false << QDate(2026, 12, 28) << 5 << 10 << QStringList {};
    // Both occasions are inside their limits, so the flags hide them and are also kept:
    // personLines() expects no released record.
    QTest::newRow("dismissed inside the window")
        << eva << evaNameDay << true << true << true << today << 5 << 10 << QStringList {};
    QTest::newRow("limit 0 lists today only") << eva << evaNameDay << true << true << false << QDate(2026, 12, 17) << 0
                                              << 0 << QStringList { "Dnes Malá Eva 43 let" };
    // The top of the 8-bit range. From 1 January it is 212 days to 1 August and 213 to 2 August,
    // values that a signed byte could not hold.
    QTest::newRow("limit 255") << QDate(1983, 8, 1) << QDate(1900, 8, 2) << true << true << false << QDate(2026, 1, 1)
                               << 255 << 255 << QStringList { "1. srpna Malá Eva 43 let", "2. srpna Malá Eva svátek" };
    // A birth date may have day and month alone, with unknownBirthYear in place of the year. No
    // age can be worked out then, so the line says narozeniny, and the rule of at least one year
    // must not drop it.
    const QDate evaWithoutYear(unknownBirthYear, 12, 17);
    QTest::newRow("year unknown: the birthday without the years")
        << evaWithoutYear << evaNameDay << true << true << false << today << 5 << 10
        << QStringList { "17. prosince Malá Eva narozeniny", "24. prosince Malá Eva svátek" };
    QTest::newRow("year unknown, birthday today")
        << evaWithoutYear << QDate() << true << false << false << QDate(2026, 12, 17) << 5 << 5
        << QStringList { "Dnes Malá Eva narozeniny" };
    // Needs unknownBirthYear to be a leap year: otherwise this QDate would be invalid, record()
    // would store 0 and no line would appear.
    QTest::newRow("year unknown, 29.2. on 28.2. of a common year")
        << QDate(unknownBirthYear, 2, 29) << QDate() << true << false << false << QDate(2027, 2, 28) << 0 << 5
        << QStringList { "Dnes Malá Eva narozeniny" };
}

void TestReminders::personLines()
{
    QFETCH(QDate, birthDate);
    QFETCH(QDate, nameDay);
    QFETCH(bool, remindBirthday);
    QFETCH(bool, remindNameDay);
    QFETCH(bool, dismissed);
    QFETCH(QDate, today);
    QFETCH(int, birthdayReminderDays);
    QFETCH(int, nameDayReminderDays);
    QFETCH(QStringList, lines);

    // The id 7 differs from the position 0 in the list, so a tag filled with the position would be
    // noticed.
    const Record eva = record("Eva", "Malá", { birthDate, nameDay, remindBirthday, remindNameDay, dismissed, dismissed }, 7);
    const Reminders p
        = buildReminders({ eva }, Day::fromQDate(today), reminderLimits(birthdayReminderDays, nameDayReminderDays));
    QCOMPARE(texts(p.lines), lines);
    for (const auto& r : p.lines) {
        QCOMPARE(r.tag.person.id, 7);
        QCOMPARE(r.tag.person.reminded, 0);
        // The ending can tell the kind here because the name is the same in all rows and a
        // birthday line ends in the age or in narozeniny. kindFromTagNotText() has a name for
        // which the word alone would mislead.
        QCOMPARE(r.tag.kind, r.text.endsWith("svátek") ? ReminderKind::nameDay : ReminderKind::birthday);
    }
    QVERIFY(p.released.empty());
}

void TestReminders::dateOrder()
{
    const QDate today(2026, 12, 30);
    // The input is deliberately not in the order of the result, while the ids ascend. Adam Petr
    // has both occasions on one day, so ten persons give eleven lines, his birthday before his
    // name day.
    const std::vector<Record> records {
        record("Jan", "Zeman", { QDate(1980, 1, 3), {}, true, false }, 1),
        record("Ivo", "Hora", { QDate(1980, 12, 31), {}, true, false }, 2),
        record("Hugo", "Chládek", { QDate(1980, 12, 31), {}, true, false }, 3),
        record("Eva", "Bílá", { QDate(1980, 12, 30), {}, true, false }, 4),
        record("Petr", "Adam", { QDate(1980, 12, 31), QDate(1900, 12, 31), true, true }, 5),
        record("Aleš", "Čermák", { QDate(1980, 12, 31), {}, true, false }, 6),
        record("Ota", "bílý", { QDate(1980, 12, 31), {}, true, false }, 7),
        record("Ida", "Cyril", { QDate(1980, 12, 31), {}, true, false }, 8),
        record("Ema", "Adam", { {}, QDate(1900, 12, 30), false, true }, 9),
        record("Lev", "Dub", { QDate(1980, 1, 2), {}, true, false }, 10),
    };
    // Today first, then by the days ahead; the occasions of one day by name as
    // the person list sorts them: case does not count, Č after C, Ch after H.
    const Reminders p = buildReminders(records, Day::fromQDate(today), reminderLimits(10, 10));
    // The parentheses around the list keep the macro from splitting it at its commas. Birthdays in
    // January fall in 2027, hence 47 years for Dub and Zeman and 46 for the rest born in 1980.
    QCOMPARE(texts(p.lines),
        (QStringList { "Dnes Adam Ema svátek", "Dnes Bílá Eva 46 let", "31. prosince Adam Petr 46 let",
            "31. prosince Adam Petr svátek", "31. prosince bílý Ota 46 let", "31. prosince Cyril Ida 46 let",
            "31. prosince Čermák Aleš 46 let", "31. prosince Hora Ivo 46 let", "31. prosince Chládek Hugo 46 let",
            "2. ledna Dub Lev 47 let", "3. ledna Zeman Jan 47 let" }));
    std::vector<int> days;
    for (const ReminderLine& line : p.lines)
        days.push_back(line.daysAhead);
    // Counted from 30 December: two lines today, seven on the 31st, then 2 January at 3 days and 3
    // January at 4.
    QCOMPARE(days, (std::vector<int> { 0, 0, 1, 1, 1, 1, 1, 1, 1, 3, 4 }));
}

// The setting changes the order of the names within the line; date, age and wording stay as in
// personLines().
void TestReminders::firstNameFirst()
{
    Settings n = reminderLimits(5, 10);
    n.firstNameFirst = true;
    const Record eva = record("Eva", "Malá", { QDate(1983, 12, 17), QDate(1900, 12, 24) });
    QCOMPARE(texts(buildReminders({ eva }, Day::fromQDate(QDate(2026, 12, 14)), n).lines),
        (QStringList { "17. prosince Eva Malá 43 let", "24. prosince Eva Malá svátek" }));
}

void TestReminders::endsAtFirstWithoutName()
{
    // A walk through the ids ends at the first record without a first name.
    const ReminderFields fields { QDate(1980, 12, 15), {}, true, false };
    // All three have the same birthday one day ahead, so the date cannot be why B and C are
    // missing. C has a first name and is left out because the walk has already ended at B.
    const std::vector<Record> records { record("Jan", "A", fields, 1), record("", "B", fields, 2), record("Eva", "C", fields, 3) };
    const Reminders p = buildReminders(records, Day::fromQDate(QDate(2026, 12, 14)), reminderLimits(5, 5));
    QCOMPARE(texts(p.lines), QStringList { "15. prosince A Jan 46 let" });
}

void TestReminders::flagCycle_data()
{
    QTest::addColumn<ReminderKind>("kind");
    QTest::newRow("birthday") << ReminderKind::birthday;
    QTest::newRow("name day") << ReminderKind::nameDay;
}

// Follows one flag through a whole year on a single file. Each step starts from what the previous
// one left there, so the steps cannot be reordered. The two rows run the same course for either
// kind, with the dates of the two occasions exchanged.
void TestReminders::flagCycle()
{
    QFETCH(ReminderKind, kind);
    const WorkingDirectory folder;
    // The other occasion is on 1 June, 169 days from 14 December and far over the limit of 5, so a
    // line or flag of the wrong kind would show.
    const bool birthday = kind == ReminderKind::birthday;
    // The occasion on 17 December, the other reminder on but far away.
    const ReminderFields fields { birthday ? QDate(1983, 12, 17) : QDate(1983, 6, 1),
        birthday ? QDate(1900, 6, 1) : QDate(1900, 12, 17), true, true };
    // Jan comes first with his reminders off, so Eva has position 1 and id 2. A flag written to
    // the wrong record would change the bytes compared below.
    const std::vector<Record> original { record("Jan", "Novák", { QDate(1970, 1, 1), {}, false, false }, 1),
        record("Eva", "Malá", fields, 2) };
    writeRecords(original);
    // Serves twice: as proof that listing alone writes nothing, and as the state the file must
    // return to once the flag is cleared.
    const QByteArray cleanFile = fileBytes(dataFileName);
    const auto to = [](int d) { return Day::fromQDate(QDate(2026, 12, d)); };
    const Settings n = reminderLimits(5, 5);

    // Inside the window: listed at every run, nothing written.
    std::vector<ReminderLine> lines = loadReminders(currentBook(), to(14), n);
    QCOMPARE(lines.size(), size_t(1));
    QCOMPARE(lines[0].tag.kind, kind);
    QCOMPARE(lines[0].tag.person.id, 2);
    QCOMPARE(fileBytes(dataFileName), cleanFile);
    QCOMPARE(loadReminders(currentBook(), to(14), n).size(), size_t(1));

    // Dismissed: the flag is stored and nothing else changes.
    lines[0].tag.person.reminded = 1;
    // Saving acts on lines whose reminded mark is set; the tag says which person and which of the
    // two flags.
    QVERIFY(!saveDismissals(currentBook(), lines).hasWarning());
    std::vector<Record> expected = original;
    (birthday ? expected[1].birthdayReminded : expected[1].nameDayReminded) = 1;
    QCOMPARE(fileBytes(dataFileName), bytes(expected));

    // Not listed while the occasion stays inside its window.
    QVERIFY(loadReminders(currentBook(), to(15), n).empty());
    QVERIFY(loadReminders(currentBook(), to(17), n).empty());
    QCOMPARE(fileBytes(dataFileName), bytes(expected));

    // Out of the window: the flag is cleared, so the next occasion is listed.
    QVERIFY(loadReminders(currentBook(), to(18), n).empty());
    QCOMPARE(fileBytes(dataFileName), cleanFile);
    // 12 December 2027 is 5 days ahead, the first day on which the next occasion is within the
    // limit.
    QCOMPARE(loadReminders(currentBook(), Day::fromQDate(QDate(2027, 12, 12)), n).size(), size_t(1));
}

void TestReminders::kindFromTagNotText()
{
    const WorkingDirectory folder;
    // The birthday line of Nesvátek holds the word "svátek"; the tag decides.
    writeRecords({ record("Jan", "Nesvátek", { QDate(1983, 12, 17), QDate(1900, 6, 1), true, true }, 1),
        record("Eva", "Malá", { QDate(1983, 12, 16), QDate(1900, 12, 18), true, true }, 2) });
    // The three lines are 2, 3 and 4 days ahead. Jan's name day in June stays out, so no line may
    // touch its flag.
    std::vector<ReminderLine> lines = loadReminders(currentBook(), Day::fromQDate(QDate(2026, 12, 14)), reminderLimits(5, 5));
    QCOMPARE(texts(lines),
        (QStringList {
            "16. prosince Malá Eva 43 let", "17. prosince Nesvátek Jan 43 let", "18. prosince Malá Eva svátek" }));
    for (auto& r : lines)
        r.tag.person.reminded = 1;
    QVERIFY(!saveDismissals(currentBook(), lines).hasWarning());

    // Jan has one dismissed line and gets one flag. Eva has two lines with the same id, and the
    // second save must not undo the first.
    QCOMPARE(stored(0).birthdayReminded, 1);
    QCOMPARE(stored(0).nameDayReminded, 0);
    QCOMPARE(stored(1).birthdayReminded, 1);
    QCOMPARE(stored(1).nameDayReminded, 1);
}

void TestReminders::nothingDismissedWritesNothing()
{
    const WorkingDirectory folder;
    writeRecords({ record("Eva", "Malá", { QDate(1983, 12, 17), {}, true, false }, 1) });
    const QByteArray pred = fileBytes(dataFileName);
    // The lines go back as they were loaded, with the reminded mark still 0, so being listed must
    // not count as being dismissed.
    const auto lines = loadReminders(currentBook(), Day::fromQDate(QDate(2026, 12, 14)), reminderLimits(5, 5));
    QCOMPARE(lines.size(), size_t(1));
    QVERIFY(!saveDismissals(currentBook(), lines).hasWarning());
    QCOMPARE(fileBytes(dataFileName), pred);
}

// Needed for the columns that hold whole record lists; it has to stand before their first use.
Q_DECLARE_METATYPE(std::vector<Record>)

void TestReminders::dismissalsFindThePerson_data()
{
    QTest::addColumn<std::vector<Record>>("records");
    QTest::addColumn<QList<int>>("dismissedIds");
    QTest::addColumn<std::vector<Record>>("expected");

    // The flags keep their defaults, so both reminders are on and nothing is dismissed at the
    // start.
    const ReminderFields fields { QDate(1983, 12, 17), QDate(1900, 12, 18) };
    const Record jan = record("Jan", "Novák", fields, 1);
    const Record eva = record("Eva", "Malá", fields, 2);
    // Takes the record by value, so jan and eva themselves stay undismissed for the other rows.
    const auto dismissed = [](Record r) {
        r.birthdayReminded = 1;
        return r;
    };
    // The dismissals come as 2, 1 while the file holds 1, 2, so matching by position in the list
    // would fail once the two differ in number or flags.
    QTest::newRow("each where its id puts it")
        << std::vector<Record> { jan, eva } << QList<int> { 2, 1 } << std::vector<Record> { dismissed(jan), dismissed(eva) };
    // An id that is not in the file is passed over: no warning, no exception and no change to the
    // others.
    QTest::newRow("a person no longer in the file")
        << std::vector<Record> { jan, eva } << QList<int> { 3 } << std::vector<Record> { jan, eva };
    QTest::newRow("already dismissed") << std::vector<Record> { dismissed(jan) } << QList<int> { 1 }
                                       << std::vector<Record> { dismissed(jan) };
}

void TestReminders::dismissalsFindThePerson()
{
    QFETCH(std::vector<Record>, records);
    QFETCH(QList<int>, dismissedIds);
    QFETCH(std::vector<Record>, expected);
    const WorkingDirectory folder;
    writeRecords(records);
    std::vector<ReminderLine> lines;
    // The lines are made by hand: the inner pair is the id and the reminded mark 1. The text names
    // no person, so the id is all there is to find the record by.
    for (const int id : dismissedIds)
        lines.push_back({ QStringLiteral("17. prosince"), { { id, 1 }, ReminderKind::birthday } });
    QVERIFY(!saveDismissals(currentBook(), lines).hasWarning());
    QCOMPARE(fileBytes(dataFileName), bytes(expected));
}

// A file with its ids out of order is damaged: no flag is written into it,
// lest the wrong person be changed.
void TestReminders::noDismissalsIntoADamagedFile()
{
    const ReminderFields fields { QDate(1983, 12, 17), QDate(1900, 12, 18) };
    // Id 2 stands before id 1. The dismissal below is for id 1, which does exist, so it is the
    // order that causes the refusal and not a missing person.
    const std::vector<Record> records { record("Eva", "Malá", fields, 2), record("Jan", "Novák", fields, 1) };
    const WorkingDirectory folder;
    writeRecords(records);
    const std::vector<ReminderLine> lines { { QStringLiteral("17. prosince"), { { 1, 1 }, ReminderKind::birthday } } };
    QVERIFY_THROWS_EXCEPTION(FileError, (void)saveDismissals(currentBook(), lines));
    // The refusal has to come before any write; a file changed in part would fail here.
    QCOMPARE(fileBytes(dataFileName), bytes(records));
}

void TestReminders::sameAsEachOccasionAlone_data()
{
    // The working dates sit where counting is delicate: the turn of a year, the end of February in
    // a common and a leap year, and 1990, for which many of the random births are still to come.
    QTest::addColumn<QDate>("today");
    for (const QDate today : { QDate(2026, 12, 14), QDate(2026, 12, 31), QDate(2027, 1, 1), QDate(2028, 2, 28),
             QDate(2028, 2, 29), QDate(2027, 2, 28), QDate(2027, 3, 1), QDate(1990, 6, 15) })
        QTest::newRow(qPrintable(today.toString(Qt::ISODate))) << today;
}

// Each occasion judged alone with daysToAnniversary(): a run over many
// persons lists and releases the same, whatever it works out once per run.
void TestReminders::sameAsEachOccasionAlone()
{
    QFETCH(QDate, today);
    const Day workingDate = Day::fromQDate(today);
    // Two different limits, so that using one in place of the other changes the result.
    const Settings limits = reminderLimits(7, 3);
    // Seeded from the date of the row, so a row does not get new persons at each run.
    QRandomGenerator rng(quint32(today.toJulianDay()));
    std::vector<Record> records;
    for (int id = 1; id <= 3000; ++id) {
        const auto someDay = [&] {
            switch (rng.bounded(6)) {
            case 0: // around the working date, births still to come among them
                // Shifts by -20 to 19 days and back by 0 to 2 years, which gives occasions on both
                // sides of the limits and ages of 0, 1 and 2.
                return today.addDays(rng.bounded(40) - 20).addYears(-int(rng.bounded(3)));
            case 1: // 29 February
                // The years run from 1904 to 2020 in steps of 4, all of them leap years, so the
                // date is valid each time.
                return QDate(1904 + 4 * int(rng.bounded(30)), 2, 29);
            case 2: // the turn of a year
                return QDate(1950 + int(rng.bounded(60)), rng.bounded(2) ? 12 : 1, rng.bounded(2) ? 31 : 1);
            case 3: // any year the program holds, at every place in the 400-year cycle of leap years
                return QDate(1 + int(rng.bounded(9998)), 1, 1).addDays(rng.bounded(365));
            case 4: { // where a century's year is no leap year, name days' 1900 among them
                static const int years[] = { 1896, 1899, 1900, 1901, 1904, 2095, 2096, 2097, 2100 };
                // Up to 399 days are added, so a date can run into the following year: 2100 may
                // end as late as 4 February 2101.
                return QDate(years[rng.bounded(9)], 1, 1).addDays(rng.bounded(400));
            }
            default:
                return QDate(1900 + int(rng.bounded(130)), 1, 1).addDays(rng.bounded(365));
            }
        };
        // The number in the last name makes each person's lines distinct, which lets the lists be
        // compared as sorted texts.
        records.push_back(record("Eva", QStringLiteral("Malá%1").arg(id),
            { someDay(), someDay(), rng.bounded(4) != 0, rng.bounded(4) != 0, rng.bounded(3) == 0, rng.bounded(3) == 0 },
            id));
    }

    QStringList expectedLines;
    std::vector<Record> expectedReleased;
    // The plain calculation: each occasion is either listed, released or left alone. Both kinds
    // work on one copy of the record, so clearing two flags still gives one released record.
    for (const Record& listed : records) {
        Record released = listed;
        for (const ReminderKind kind : { ReminderKind::birthday, ReminderKind::nameDay }) {
            const bool birthday = kind == ReminderKind::birthday;
            const Day date = Day::fromStored(birthday ? listed.birthDate : listed.nameDay);
            if ((birthday ? listed.remindBirthday : listed.remindNameDay) == 0 || date.isNone())
                continue;
            const int days = daysToAnniversary(date, workingDate);
            // The year of the coming anniversary less the year of birth is the age reached. For a
            // birth on 20 December 2026 and a working date of 14 December 2026 it is 0, so the
            // birthday is skipped and its flag stays as it is.
            if (birthday && splitDate(workingDate + days).year - splitDate(date).year < 1)
                continue;
            const int limit = birthday ? limits.birthdayReminderDays : limits.nameDayReminderDays;
            const bool reminded = (birthday ? listed.birthdayReminded : listed.nameDayReminded) != 0;
            // With the birthday limit of 7, an occasion 7 days ahead is listed if not dismissed
            // and hidden if dismissed. At 8 days a set flag is cleared instead.
            if (!reminded && days <= limit)
                expectedLines << reminderText(kind, listed, entryText(listed, false), days, workingDate);
            if (reminded && days > limit)
                (birthday ? released.birthdayReminded : released.nameDayReminded) = 0;
        }
        if (std::memcmp(&released, &listed, sizeof listed) != 0)
            expectedReleased.push_back(released);
    }

    const Reminders run = buildReminders(records, workingDate, limits);
    // Sorting both sides leaves the order of lines to dateOrder(). The released records are not
    // sorted, so they must come in the order of the input.
    QStringList lines = texts(run.lines);
    lines.sort();
    expectedLines.sort();
    QCOMPARE(lines, expectedLines);
    QCOMPARE(bytes(run.released), bytes(expectedReleased));
}

// A missing file means an empty list and no error, and asking for the list must not create the
// file.
void TestReminders::withoutDataFile()
{
    const WorkingDirectory folder;
    QVERIFY(loadReminders(currentBook(), Day::fromQDate(QDate(2026, 12, 14)), reminderLimits(5, 5)).empty());
    QVERIFY(!currentBook().dataFileExists());
}

// The generated main() sets up no GUI application, so the tests need no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestReminders)
#include "tst_reminders.moc"
