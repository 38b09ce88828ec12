/*
 * Checks that Czech nouns, verbs and participles agree with the count and the sex in sentences of
 * the information text, the comparison and the reminder list. A row of agreement_data() names a
 * Builder, a count, a sex and the expected sentence. sentence() works back from the count to birth
 * dates that must produce it, calls the real text function and picks one line by its position. The
 * expected weekdays and dates hang on the fixed working date, so a change of that date touches
 * nearly the whole table.
 */
#include "calendar/date.h"
#include "reminders/reminders.h"
#include "reports/comparison.h"
#include "reports/informationtext.h"
#include "store/person.h"
#include "support/workingdirectory.h"

#include <QDate>
#include <QTest>

// Every sentence that puts a count or a sex into its words, with the counts
// where Czech changes its forms: 1; 2–4; 0 and 5 up; 21 and 22, which take the
// form of 5 («21 let», «22 let», never «21 rok» or «22 roky» beside it); and
// large numbers. The working date is Monday 14 December 2026.

namespace {

// Names the sentence under test, not a function: several values call the same function and differ
// in the birth date and the line they take. A new value needs its case in sentence() and at least
// one row in agreement_data().
enum class Builder {
    AgeInYears, // the first line of the information text
    AgeInMonths,
    AgeInDays,
    BornToday,
    DaysLived,
    LeapYears,
    BirthdayInDays,
    BirthdayInMonths,
    BornOn,
    BirthdaysOnWeekday,
    BornInYears, // the working date before the birth
    BornInDaysInAll,
    OlderByYears, // the comparison
    OlderByDays,
    OlderByDaysInAll,
    ReminderAge, // a birthday line of the reminder list
};

// Fixed, so the results do not depend on the clock. Day 14 exists in every month, so stepping by
// months or years from it never has to move to a shorter month's end.
const QDate today(2026, 12, 14);

Day date(QDate d)
{
    return Day::fromQDate(d);
}

// Jan (1) or Jana (2): the information text works the sex out of the first name.
QStringList informationLines(QDate birthDate, int sex)
{
    Person person;
    setFieldText(sex == 1 ? QStringLiteral("Jan") : QStringLiteral("Jana"), person.record.firstName);
    // The surname and the name passed below stay the same for Jana; the first name alone decides
    // between «narodil» and «narodila». The passed name goes into the title, which is not looked
    // at here.
    setFieldText(QStringLiteral("Novák"), person.record.lastName);
    person.record.birthDate = date(birthDate).toStored();
    const auto answer = informationText(QDir::currentPath(), person, date(today), QStringLiteral("Novák Jan"));
    // No answer becomes an empty list, and value() on it an empty string, so the row fails with a
    // readable difference.
    return answer ? answer->lines : QStringList();
}

// A year of birth from which the years up to the working date's hold
// `count` leap years.
int yearWithLeapYears(qint64 count)
{
    // Zero needs its own answer: the loop would not run and would leave 2027, a birth after the
    // working date with another kind of text. 2025 works, as neither it nor 2026 is a leap year.
    if (count == 0)
        return today.year() - 1;
    int year = today.year() + 1;
    // Steps back one year at a time and stops on the leap year that completes the count: 1 gives
    // 2024, 2 gives 2020. Century years are judged by the calendar, so 1900, 1800 and 1700 are
    // passed over and 101 ends at 1612.
    for (qint64 leapYears = 0; leapYears < count;)
        leapYears += QDate::isLeapYear(--year) ? 1 : 0;
    return year;
}

// The order of the arguments matters: the first person must be the older, or the names in the
// expected sentences would change places.
QStringList comparison(QDate older, QDate younger)
{
    return comparePersons({ QStringLiteral("Novák Jan"), date(older), 1 },
        { QStringLiteral("Malá Eva"), date(younger), 2 }, true)
        .lines;
}

// The count is turned into dates that leave just one unit in the sentence, and the index picks the
// line. Some cases do not use every argument: the sex reaches only the information text, and the
// count has no part in the fixed birth dates.
QString sentence(Builder builder, qint64 count, int sex)
{
    const int n = int(count);
    switch (builder) {
    case Builder::AgeInYears:
        // The same day and month n years back leaves no months or days, so the age is told in
        // years alone.
        return informationLines(today.addYears(-n), sex).value(0);
    case Builder::AgeInMonths:
        return informationLines(today.addMonths(-n), sex).value(0);
    case Builder::AgeInDays:
        // The counts must stay below a month to be told in days. The largest, 25, leads to 19
        // November, still less than a month before 14 December.
        return informationLines(today.addDays(-n), sex).value(0);
    case Builder::BornToday:
        return informationLines(today, sex).value(0);
    case Builder::DaysLived:
        return informationLines(today.addDays(-count), sex).value(1);
    case Builder::LeapYears:
        // Birth on 1 January of the year found; that year is itself one of those counted.
        return informationLines(QDate(yearWithLeapYears(count), 1, 1), sex).value(2);
    case Builder::BirthdayInDays:
        // Finds the coming birthday first and then goes 30 years back, so that the person is
        // already born. For 25 days that is 8 January 2027 and a birth on 8 January 1997.
        return informationLines(today.addDays(n).addYears(-30), sex).value(3);
    case Builder::BirthdayInMonths:
        return informationLines(today.addMonths(n).addYears(-30), sex).value(3);
    case Builder::BornOn:
        return informationLines(QDate(1980, 3, 12), sex).value(4);
    case Builder::BirthdaysOnWeekday:
        // Born on 1 January of the working date's own year, so the only birthday so far is the day
        // of birth: «jednou, naposledy letos».
        return informationLines(QDate(2026, 1, 1), sex).value(5);
    case Builder::BornInYears:
        return informationLines(today.addYears(n), sex).value(1);
    case Builder::BornInDaysInAll:
        return informationLines(today.addDays(count), sex).value(2);
    case Builder::OlderByYears:
        // Both births are on 1 January, which leaves whole years only; the largest count puts the
        // younger in 2000.
        return comparison(QDate(1000, 1, 1), QDate(1000 + n, 1, 1)).value(0);
    case Builder::OlderByDays:
        // March has 31 days, so a difference of up to 25 stays inside the month and is told in
        // days.
        return comparison(QDate(1980, 3, 1), QDate(1980, 3, 1).addDays(count)).value(0);
    case Builder::OlderByDaysInAll:
        return comparison(QDate(1800, 1, 1), QDate(1800, 1, 1).addDays(count)).value(1);
    // The birthday is two days after the working date, and the age in the line is the one reached
    // on it: a birth in 2025 gives «1 rok» although the year is not yet full. The braces give the
    // record a scope of its own inside the switch.
    case Builder::ReminderAge: {
        Record record;
        record.birthDate = date(QDate(today.year() - n, 12, 16)).toStored();
        return reminderText(ReminderKind::birthday, record, QStringLiteral("Malá Eva"), 2, date(today));
    }
    }
    // Reached only by a value with no case. Without a default label, compilers that check switches
    // over enums can point out a forgotten Builder.
    return {};
}

} // namespace

// Lets QVariant carry a Builder, which the data column needs. The macro specialises a Qt template
// and so must stand outside any namespace; the enum is still visible here.
Q_DECLARE_METATYPE(Builder)

class TestSentences : public QObject {
    Q_OBJECT

private slots:
    // Runs before every row, so each sentence is built in a folder that holds the calendar, though
    // the lines picked by sentence() come before the name day.
    void init()
    {
        m_folder = std::make_unique<WorkingDirectory>();
        m_folder->addDataFile(QStringLiteral("svatky.txt"));
    }
    void cleanup() { m_folder.reset(); }

    void agreement_data();
    void agreement();

private:
    std::unique_ptr<WorkingDirectory> m_folder;
};

void TestSentences::agreement_data()
{
    QTest::addColumn<Builder>("builder");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("text");

    // The row name is put together from the label, the count and the sex, so a failure tells which
    // form went wrong. The cast makes the argument fit %lld whatever type stands behind qint64,
    // and the texts are read as UTF-8 for the Czech letters.
    const auto row = [](const char* name, Builder builder, qint64 count, int sex, const char* text) {
        QTest::addRow("%s %lld %s", name, static_cast<long long>(count), sex == 1 ? "m" : "f")
            << builder << count << sex << QString::fromUtf8(text);
    };
    const int m = 1;
    const int f = 2;

    // «je ti» agrees with the count as the noun does: «jsou ti 2 roky», «je ti 5 let».
    row("age", Builder::AgeInYears, 1, m, "V pondělí 14. prosince 2026 je ti 1 rok.");
    row("age", Builder::AgeInYears, 2, f, "V pondělí 14. prosince 2026 jsou ti 2 roky.");
    row("age", Builder::AgeInYears, 4, m, "V pondělí 14. prosince 2026 jsou ti 4 roky.");
    row("age", Builder::AgeInYears, 5, m, "V pondělí 14. prosince 2026 je ti 5 let.");
    // The last digit does not decide: 21 and 22 take «je» and «let», not the forms of 1 and 2.
    row("age", Builder::AgeInYears, 21, f, "V pondělí 14. prosince 2026 je ti 21 let.");
    row("age", Builder::AgeInYears, 22, m, "V pondělí 14. prosince 2026 je ti 22 let.");
    row("age", Builder::AgeInYears, 25, m, "V pondělí 14. prosince 2026 je ti 25 let.");
    row("age", Builder::AgeInYears, 101, m, "V pondělí 14. prosince 2026 je ti 101 let.");
    row("age", Builder::AgeInYears, 1000, m, "V pondělí 14. prosince 2026 je ti 1000 let.");
    row("age", Builder::AgeInMonths, 1, m, "V pondělí 14. prosince 2026 je ti 1 měsíc.");
    row("age", Builder::AgeInMonths, 2, m, "V pondělí 14. prosince 2026 jsou ti 2 měsíce.");
    row("age", Builder::AgeInMonths, 5, m, "V pondělí 14. prosince 2026 je ti 5 měsíců.");
    row("age", Builder::AgeInDays, 1, m, "V pondělí 14. prosince 2026 je ti 1 den.");
    row("age", Builder::AgeInDays, 2, m, "V pondělí 14. prosince 2026 jsou ti 2 dny.");
    row("age", Builder::AgeInDays, 4, m, "V pondělí 14. prosince 2026 jsou ti 4 dny.");
    row("age", Builder::AgeInDays, 5, m, "V pondělí 14. prosince 2026 je ti 5 dnů.");
    row("age", Builder::AgeInDays, 21, m, "V pondělí 14. prosince 2026 je ti 21 dnů.");
    row("age", Builder::AgeInDays, 22, m, "V pondělí 14. prosince 2026 je ti 22 dnů.");
    row("age", Builder::AgeInDays, 25, m, "V pondělí 14. prosince 2026 je ti 25 dnů.");
    row("born today", Builder::BornToday, 0, m, "Dnes jsi se narodil.");
    row("born today", Builder::BornToday, 0, f, "Dnes jsi se narodila.");

    row("days lived", Builder::DaysLived, 0, m, "Celkem jsi už na světě 0 dnů.");
    row("days lived", Builder::DaysLived, 1, m, "Celkem jsi už na světě 1 den.");
    row("days lived", Builder::DaysLived, 2, m, "Celkem jsi už na světě 2 dny.");
    row("days lived", Builder::DaysLived, 4, m, "Celkem jsi už na světě 4 dny.");
    row("days lived", Builder::DaysLived, 5, m, "Celkem jsi už na světě 5 dnů.");
    row("days lived", Builder::DaysLived, 21, m, "Celkem jsi už na světě 21 dnů.");
    row("days lived", Builder::DaysLived, 22, m, "Celkem jsi už na světě 22 dnů.");
    row("days lived", Builder::DaysLived, 25, m, "Celkem jsi už na světě 25 dnů.");
    row("days lived", Builder::DaysLived, 101, m, "Celkem jsi už na světě 101 dnů.");
    row("days lived", Builder::DaysLived, 1000, m, "Celkem jsi už na světě 1000 dnů.");
    // Above 65535, to show that a large total is neither cut short nor given separators between
    // thousands.
    row("days lived", Builder::DaysLived, 70000, m, "Celkem jsi už na světě 70000 dnů.");

    // The verb takes the sex: «zažil», «zažila».
    row("leap years", Builder::LeapYears, 0, m, "Nezažil jsi ani jeden přestupný rok.");
    row("leap years", Builder::LeapYears, 0, f, "Nezažila jsi ani jeden přestupný rok.");
    row("leap years", Builder::LeapYears, 1, m, "Zažil jsi 1 přestupný rok.");
    row("leap years", Builder::LeapYears, 1, f, "Zažila jsi 1 přestupný rok.");
    row("leap years", Builder::LeapYears, 2, m, "Zažil jsi 2 přestupné roky.");
    row("leap years", Builder::LeapYears, 4, f, "Zažila jsi 4 přestupné roky.");
    row("leap years", Builder::LeapYears, 5, m, "Zažil jsi 5 přestupných let.");
    row("leap years", Builder::LeapYears, 5, f, "Zažila jsi 5 přestupných let.");
    row("leap years", Builder::LeapYears, 21, m, "Zažil jsi 21 přestupných let.");
    row("leap years", Builder::LeapYears, 22, f, "Zažila jsi 22 přestupných let.");
    row("leap years", Builder::LeapYears, 25, m, "Zažil jsi 25 přestupných let.");
    row("leap years", Builder::LeapYears, 101, f, "Zažila jsi 101 přestupných let.");

    // «za» takes the accusative, which these nouns share with the nominative.
    row("birthday in", Builder::BirthdayInDays, 1, m, "Narozeniny budeš mít za 1 den.");
    row("birthday in", Builder::BirthdayInDays, 2, m, "Narozeniny budeš mít za 2 dny.");
    row("birthday in", Builder::BirthdayInDays, 5, m, "Narozeniny budeš mít za 5 dnů.");
    row("birthday in", Builder::BirthdayInDays, 21, m, "Narozeniny budeš mít za 21 dnů.");
    row("birthday in", Builder::BirthdayInDays, 22, m, "Narozeniny budeš mít za 22 dnů.");
    row("birthday in", Builder::BirthdayInDays, 25, m, "Narozeniny budeš mít za 25 dnů.");
    row("birthday in", Builder::BirthdayInMonths, 1, m, "Narozeniny budeš mít za 1 měsíc.");
    row("birthday in", Builder::BirthdayInMonths, 2, m, "Narozeniny budeš mít za 2 měsíce.");
    row("birthday in", Builder::BirthdayInMonths, 5, m, "Narozeniny budeš mít za 5 měsíců.");

    // The count is 0 only to fill the column; the birth date of this sentence is fixed at 12 March
    // 1980, a Wednesday.
    row("born on", Builder::BornOn, 0, m, "Narodil jsi se ve středu.");
    row("born on", Builder::BornOn, 0, f, "Narodila jsi se ve středu.");
    row("birthdays on the weekday", Builder::BirthdaysOnWeekday, 1, m,
        "V tento den jsi oslavil narozeniny jednou, naposledy letos.");
    row("birthdays on the weekday", Builder::BirthdaysOnWeekday, 1, f,
        "V tento den jsi oslavila narozeniny jednou, naposledy letos.");

    // The weekday belongs to the birth date and so changes with the count: 14 December moves on by
    // one weekday in a year, by two when a 29 February lies between. Hence Tuesday in 2027 and
    // Thursday in 2028.
    row("born in", Builder::BornInYears, 1, m, "Narodíš se v úterý za 1 rok.");
    row("born in", Builder::BornInYears, 2, m, "Narodíš se ve čtvrtek za 2 roky.");
    row("born in", Builder::BornInYears, 4, m, "Narodíš se v sobotu za 4 roky.");
    row("born in", Builder::BornInYears, 5, m, "Narodíš se v neděli za 5 let.");
    row("born in", Builder::BornInYears, 21, f, "Narodíš se v sobotu za 21 let.");
    row("born in", Builder::BornInYears, 22, m, "Narodíš se v pondělí za 22 let.");
    row("born in", Builder::BornInYears, 25, m, "Narodíš se ve čtvrtek za 25 let.");
    row("born in", Builder::BornInYears, 101, m, "Narodíš se v neděli za 101 let.");
    row("born in", Builder::BornInYears, 1000, m, "Narodíš se ve čtvrtek za 1000 let.");
    row("born in, days", Builder::BornInDaysInAll, 101, m, "To je za 101 dnů.");
    row("born in, days", Builder::BornInDaysInAll, 1000, m, "To je za 1000 dnů.");
    row("born in, days", Builder::BornInDaysInAll, 70000, m, "To je za 70000 dnů.");

    // «o» takes the accusative too.
    row("older by", Builder::OlderByYears, 1, m, "Novák Jan je starší než Malá Eva o 1 rok.");
    row("older by", Builder::OlderByYears, 2, m, "Novák Jan je starší než Malá Eva o 2 roky.");
    row("older by", Builder::OlderByYears, 4, m, "Novák Jan je starší než Malá Eva o 4 roky.");
    row("older by", Builder::OlderByYears, 5, m, "Novák Jan je starší než Malá Eva o 5 let.");
    row("older by", Builder::OlderByYears, 21, m, "Novák Jan je starší než Malá Eva o 21 let.");
    row("older by", Builder::OlderByYears, 22, m, "Novák Jan je starší než Malá Eva o 22 let.");
    row("older by", Builder::OlderByYears, 25, m, "Novák Jan je starší než Malá Eva o 25 let.");
    row("older by", Builder::OlderByYears, 101, m, "Novák Jan je starší než Malá Eva o 101 let.");
    row("older by", Builder::OlderByYears, 1000, m, "Novák Jan je starší než Malá Eva o 1000 let.");
    row("older by", Builder::OlderByDays, 1, m, "Novák Jan je starší než Malá Eva o 1 den.");
    row("older by", Builder::OlderByDays, 2, m, "Novák Jan je starší než Malá Eva o 2 dny.");
    row("older by", Builder::OlderByDays, 5, m, "Novák Jan je starší než Malá Eva o 5 dnů.");
    row("older by", Builder::OlderByDays, 21, m, "Novák Jan je starší než Malá Eva o 21 dnů.");
    row("older by", Builder::OlderByDays, 22, m, "Novák Jan je starší než Malá Eva o 22 dnů.");
    row("older by", Builder::OlderByDays, 25, m, "Novák Jan je starší než Malá Eva o 25 dnů.");
    row("older by, days", Builder::OlderByDaysInAll, 101, m, "Je tedy starší o 101 dnů.");
    row("older by, days", Builder::OlderByDaysInAll, 1000, m, "Je tedy starší o 1000 dnů.");
    row("older by, days", Builder::OlderByDaysInAll, 70000, m, "Je tedy starší o 70000 dnů.");

    // The reminder has no verb to agree with the count, so only the noun changes: «rok», «roky»,
    // «let».
    row("reminder", Builder::ReminderAge, 1, f, "16. prosince Malá Eva 1 rok");
    row("reminder", Builder::ReminderAge, 2, f, "16. prosince Malá Eva 2 roky");
    row("reminder", Builder::ReminderAge, 4, f, "16. prosince Malá Eva 4 roky");
    row("reminder", Builder::ReminderAge, 5, f, "16. prosince Malá Eva 5 let");
    row("reminder", Builder::ReminderAge, 21, f, "16. prosince Malá Eva 21 let");
    row("reminder", Builder::ReminderAge, 22, f, "16. prosince Malá Eva 22 let");
    row("reminder", Builder::ReminderAge, 25, f, "16. prosince Malá Eva 25 let");
    row("reminder", Builder::ReminderAge, 101, f, "16. prosince Malá Eva 101 let");
    row("reminder", Builder::ReminderAge, 1000, f, "16. prosince Malá Eva 1000 let");
}

// One comparison serves every row; what differs between the sentences is settled in sentence().
void TestSentences::agreement()
{
    QFETCH(Builder, builder);
    QFETCH(qint64, count);
    QFETCH(int, sex);
    QFETCH(QString, text);
    QCOMPARE(sentence(builder, count, sex), text);
}

QTEST_GUILESS_MAIN(TestSentences)
#include "tst_sentences.moc"
