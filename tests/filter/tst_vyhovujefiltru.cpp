/*
 * Checks matchesFilter with Qt Test tables: each row holds a record, a set of criteria, a working
 * date and the expected verdict. Data slots first declare the columns with sloupce, then add rows
 * through line; Qt Test runs the slot of the same name without _data once per row, and it hands
 * over to overradek. Small builders produce records and criteria, so that a row states just the
 * values it is about. One last test without a table looks at the fields the filter writes back
 * into the person.
 */
#include "calendar/date.h"
#include "filter/filter.h"

#include <QtTest>

#include <cstring>
#include <functional>

// Lets both types travel in test table columns through QVariant. The macro has to stand at global
// scope, outside the unnamed namespace below, and ahead of the first addColumn or QFETCH with
// these types.
Q_DECLARE_METATYPE(Record)
Q_DECLARE_METATYPE(FilterCriteria)

namespace {

// The age rows are worked out against this day, so moving it changes their results. Someone born
// 15.12.2008 is 17 here and passes "Do 17", but would be 18 one day later.
const double fixedWorkingDate = makeDate(2026, 12, 14); // a Monday

// Takes the parts in the Czech order day, month, year and turns them round for makeDate, which
// wants the year first.
double dne(int day, int month, int year)
{
    return makeDate(year, month, day);
}

// Plain values for one person. Rows fill it with designated initializers, so members left out keep
// the defaults given here, and those named must follow the order of declaration.
struct tpopis {
    QString name = QStringLiteral("Petr");
    QString lastName = QStringLiteral("Novák");
    double date = 0;
    QString street {};
    QString town {};
    QString postCode {};
    bool remindBirthday = false;
    bool remindNameDay = false;
};

// Texts go through setFieldText, because the record keeps them in fields whose unused rest is zero
// fill; the name and address rows depend on that fill. The reminder flags are stored as the
// numbers 1 and 0.
Record record(const tpopis& p)
{
    Record z;
    setFieldText(p.firstName, z.firstName);
    setFieldText(p.lastName, z.lastName);
    setFieldText(p.street, z.street);
    setFieldText(p.town, z.town);
    setFieldText(p.postCode, z.postCode);
    z.birthDate = p.birthDate;
    z.remindBirthday = p.remindBirthday ? 1 : 0;
    z.remindNameDay = p.remindNameDay ? 1 : 0;
    return z;
}

// A date of 0 stands for no date of birth. It is also the serial number of 30.12.1899, and several
// rows below rely on the filter treating it as that day.
Record narozen(double date)
{
    return record({ .birthDate = date });
}

Record jmenem(const QString& name, const QString& lastName)
{
    return record({ .firstName = name, .lastName = lastName });
}

// Starts from default criteria, so whatever fill leaves alone stays switched off. fill runs before
// this function returns and is not kept, which is why callers may capture their own parameters by
// reference.
FilterCriteria criteria(const std::function<void(FilterCriteria&)>& fill)
{
    FilterCriteria k;
    fill(k);
    return k;
}

// A part of -1 means any value, while 0 is a real value here: years 0 with AtLeast turns away a
// person whose age is negative.
FilterCriteria agePart(Comparison choice, int years, int months, int days)
{
    return criteria([&](FilterCriteria& k) {
        k.ageComparison = choice;
        k.years = years;
        k.months = months;
        k.days = days;
    });
}

// Unlike in agePart, both -1 and 0 leave a part of the date open, as the rows of dateOfBirth_data
// show.
FilterCriteria datumnarozeni(Comparison choice, int day, int month, int year)
{
    return criteria([&](FilterCriteria& k) {
        k.birthDateComparison = choice;
        k.birthDateDay = day;
        k.birthDateMonth = month;
        k.birthDateYear = year;
    });
}

// The working date comes last so that it can be left out; only the days lived and leap year tables
// pass their own. The stream order below must match the columns in sloupce, where the working date
// stands before the verdict.
void line(
    const char* nazev, const Record& z, const FilterCriteria& k, bool matches, double workingDate = fixedWorkingDate)
{
    QTest::newRow(nazev) << z << k << workingDate << matches;
}

// Must run before the first row is added in each data slot. The names and types have to agree with
// the QFETCH lines in overradek, which look the columns up by name.
void sloupce()
{
    QTest::addColumn<Record>("record");
    QTest::addColumn<FilterCriteria>("criteria");
    QTest::addColumn<double>("workingDate");
    QTest::addColumn<bool>("matches");
}

// Builds a fresh Person for each row, so fields computed for one row cannot leak into the next.
// Only the record is set; sex, age and the like are left to matchesFilter.
void overradek()
{
    // The fetched variables hide the helper functions record and criteria for the rest of this
    // body.
    QFETCH(Record, record);
    QFETCH(FilterCriteria, criteria);
    QFETCH(double, workingDate);
    QFETCH(bool, matches);
    Person person;
    person.record = record;
    QCOMPARE(matchesFilter(person, criteria, workingDate), matches);
}

} // namespace

// One person against one set of criteria, criterion by criterion.
class tst_vyhovujefiltru : public QObject {
    Q_OBJECT

private slots:
    void everythingOff_data()
    {
        sloupce();
        line("initial dialog", narozen(0), FilterCriteria {}, true);
        line("after reset", jmenem(QStringLiteral("Jana"), {}), clearedCriteria(), true);
        // A birth in 2030 gives a negative age on the working date, yet with no criterion switched
        // on the person still passes.
        line("born after the working date", narozen(dne(1, 1, 2030)), clearedCriteria(), true);
    }
    void everythingOff() { overradek(); }

    void sex_data()
    {
        sloupce();
        // The records carry a first name but no sex, so the filter has to work the sex out from
        // the name.
        const auto sex = [](SexChoice p) { return criteria([p](FilterCriteria& k) { k.sex = p; }); };
        line("Žena keeps Jana", jmenem(QStringLiteral("Jana"), {}), sex(SexChoice::female), true);
        line("Žena keeps Ingrid (exception list)", jmenem(QStringLiteral("Ingrid"), {}), sex(SexChoice::female),
            true);
        line("Žena drops Petr", jmenem(QStringLiteral("Petr"), {}), sex(SexChoice::female), false);
        line("Muž keeps Petr", jmenem(QStringLiteral("Petr"), {}), sex(SexChoice::male), true);
        line("Muž drops Marie", jmenem(QStringLiteral("Marie"), {}), sex(SexChoice::male), false);
    }
    void sex() { overradek(); }

    void age_data()
    {
        sloupce();
        using enum Comparison;
        line("Do 17: one day before 18", narozen(dne(15, 12, 2008)), agePart(AtMost, 17, -1, -1), true);
        line("Do 17: 18th birthday", narozen(dne(14, 12, 2008)), agePart(AtMost, 17, -1, -1), false);
        line("Od 30: 30th birthday", narozen(dne(14, 12, 1996)), agePart(AtLeast, 30, -1, -1), true);
        line("Od 30: a day short", narozen(dne(15, 12, 1996)), agePart(AtLeast, 30, -1, -1), false);
        // This person is 30 y 0 m. Comparing month with month would fail, as 0 is less than 11,
        // but 30 against 29 has already settled it.
        line("Od 29 y 11 m: years decide before months", narozen(dne(14, 12, 1996)), agePart(AtLeast, 29, 11, -1), true);
        line("Od 30 y 6 m 0 d: exactly", narozen(dne(14, 6, 1996)), agePart(AtLeast, 30, 6, 0), true);
        // From 15.6.1996, five months past the 30th birthday is 15.11.2026, and 29 more days reach
        // 14.12.2026, one day short of six months.
        line("Od 30 y 6 m 0 d: 30 y 5 m 29 d", narozen(dne(15, 6, 1996)), agePart(AtLeast, 30, 6, 0), false);
        // With days left open, 30 y 5 m counts as equal to the limit, so the 29 extra days do not
        // push the person over it.
        line("Do 30 y 5 m, any days: 30 y 5 m 29 d", narozen(dne(15, 6, 1996)), agePart(AtMost, 30, 5, -1), true);
        line("Přesně 30 y 0 m, any days", narozen(dne(10, 12, 1996)), agePart(Exactly, 30, 0, -1), true);
        line("Přesně 30 y 0 m: 30 y 1 m", narozen(dne(10, 11, 1996)), agePart(Exactly, 30, 0, -1), false);
        line("Přesně any years, 0 m 0 d: a birthday", narozen(dne(14, 12, 1970)), agePart(Exactly, -1, 0, 0), true);
        // From 30.12.1899 it is 126 years to 30.12.2025, 11 months to 30.11.2026 and 14 days to
        // the working date.
        line("no date of birth: born 30.12.1899", narozen(0), agePart(Exactly, 126, 11, 14), true);
        line("born after the working date: negative years", narozen(dne(1, 1, 2027)), agePart(AtLeast, 0, -1, -1), false);
    }
    void age() { overradek(); }

    void daysLived_data()
    {
        sloupce();
        // Dates are day numbers, so a birth some days back is a plain subtraction. The day of
        // birth itself counts as 0 days lived, not 1.
        const double day = dne(1, 1, 2020);
        const auto days = [](Comparison choice, int count) {
            return criteria([=](FilterCriteria& k) {
                k.totalDaysComparison = choice;
                k.totalDays = count;
            });
        };
        using enum Comparison;
        line("Přesně 10000: exactly", narozen(day - 10000), days(Exactly, 10000), true, day);
        line("Přesně 10000: one day younger", narozen(day - 9999), days(Exactly, 10000), false, day);
        line("Přesně 10000: the working date a day later", narozen(day - 10000), days(Exactly, 10000), false, day + 1);
        line("Od 10000", narozen(day - 10001), days(AtLeast, 10000), true, day);
        line("Do 10000", narozen(day - 10001), days(AtMost, 10000), false, day);
        line("on the day of birth: Přesně 0", narozen(day), days(Exactly, 0), true, day);
        // Not 65536 minus the days to the birth: a birth still to come is fewer than 0 days.
        line("born after the working date: Od 0", narozen(day + 10), days(AtLeast, 0), false, day);
        line("born after the working date: Do 1000", narozen(day + 10), days(AtMost, 1000), true, day);
    }
    void daysLived() { overradek(); }

    void leapYears_data()
    {
        sloupce();
        const auto prestupnych = [](Comparison choice, int count) {
            return criteria([=](FilterCriteria& k) {
                k.leapYearsComparison = choice;
                k.leapYears = count;
            });
        };
        using enum Comparison;
        // Whole calendar years are counted, not leap days lived through: 2024 counts although
        // 29.2. was already past at birth.
        line("Od 1: born 1.3.2024, the year of birth counts", narozen(dne(1, 3, 2024)), prestupnych(AtLeast, 1), true,
            dne(1, 6, 2024));
        line("Do 0: born 1.3.2024", narozen(dne(1, 3, 2024)), prestupnych(AtMost, 0), false, dne(1, 6, 2024));
        // Both ends count: 2000 although the birth came after its leap day, and 2004 although the
        // working date is only 1 January.
        line(
            "Přesně 2: 1.3.2000 to 1.1.2004", narozen(dne(1, 3, 2000)), prestupnych(Exactly, 2), true, dne(1, 1, 2004));
        line("Od 1: 2001 to 2003", narozen(dne(1, 1, 2001)), prestupnych(AtLeast, 1), false, dne(1, 1, 2003));
        line("born after the working date: Přesně 0", narozen(dne(1, 1, 2030)), prestupnych(Exactly, 0), true);
    }
    void leapYears() { overradek(); }

    void dateOfBirth_data()
    {
        sloupce();
        using enum Comparison;
        line("Přesně 29.2.any: 29.2.2000", narozen(dne(29, 2, 2000)), datumnarozeni(Exactly, 29, 2, -1), true);
        line("Přesně 29.2.any: 28.2.2000", narozen(dne(28, 2, 2000)), datumnarozeni(Exactly, 29, 2, -1), false);
        line("Přesně 29.2.any: 1.3.1996", narozen(dne(1, 3, 1996)), datumnarozeni(Exactly, 29, 2, -1), false);
        line("Přesně 24.12.any", narozen(dne(24, 12, 1950)), datumnarozeni(Exactly, 24, 12, -1), true);
        // Day and month 0 are open, so the year alone decides: 1.1.1980 is in and 31.12.1979 is
        // out.
        line("Od 1980 (0, 0): 1.1.1980", narozen(dne(1, 1, 1980)), datumnarozeni(AtLeast, 0, 0, 1980), true);
        line("Od 1980 (0, 0): 31.12.1979", narozen(dne(31, 12, 1979)), datumnarozeni(AtLeast, 0, 0, 1980), false);
        line("Od 1980: no date of birth", narozen(0), datumnarozeni(AtLeast, 0, 0, 1980), false);
        line("Do 6.1980, any day: 30.6.1980", narozen(dne(30, 6, 1980)), datumnarozeni(AtMost, -1, 6, 1980), true);
        line("Do 6.1980, any day: 1.7.1980", narozen(dne(1, 7, 1980)), datumnarozeni(AtMost, -1, 6, 1980), false);
        // If 0 were taken as a real year, 2000 would be later and the row would pass. It must fail
        // because only the days are compared, 14 against 15.
        line("Od day 15 of any month and year: the 14th", narozen(dne(14, 1, 2000)), datumnarozeni(AtLeast, 15, 0, 0),
            false);
        line("Přesně 30.12.1899: no date of birth", narozen(0), datumnarozeni(Exactly, 30, 12, 1899), true);
    }
    void dateOfBirth() { overradek(); }

    void weekday_data()
    {
        sloupce();
        // Entries run from 1 for Monday to 7 for Sunday, and 0 switches the criterion off. A
        // missing date of birth counts as Saturday, entry 6, the weekday of 30.12.1899.
        const auto day = [](int entry) { return criteria([=](FilterCriteria& k) { k.weekday = entry; }); };
        line("Pondělí: a Monday", narozen(dne(7, 12, 2026)), day(1), true);
        line("Pondělí: a Sunday", narozen(dne(13, 12, 2026)), day(1), false);
        line("úterý: 29.2.2000", narozen(dne(29, 2, 2000)), day(2), true);
        line("pátek: 1.3.2024", narozen(dne(1, 3, 2024)), day(5), true);
        line("neděle: a Sunday", narozen(dne(13, 12, 2026)), day(7), true);
        line("sobota: no date of birth", narozen(0), day(6), true);
        line("Pondělí: no date of birth", narozen(0), day(1), false);
        line("item 0 is off", narozen(dne(13, 12, 2026)), day(0), true);
    }
    void weekday() { overradek(); }

    void sign_data()
    {
        sloupce();
        const auto zodiacSign = [](int entry) { return criteria([=](FilterCriteria& k) { k.zodiacSign = entry; }); };
        // Entry numbers follow the alphabetical order of the Czech names, not the zodiac. The rows
        // pin the border between the two signs from both sides: 22.11. is still Štír, 23.11.
        // already Střelec.
        const int strelec = 9;
        const int stir = 10;
        line("Střelec°: 23.11.", narozen(dne(23, 11, 1990)), zodiacSign(strelec), true);
        line("Střelec°: 21.12.", narozen(dne(21, 12, 1990)), zodiacSign(strelec), true);
        line("Střelec°: 22.11.", narozen(dne(22, 11, 1990)), zodiacSign(strelec), false);
        line("Střelec°: 22.12.", narozen(dne(22, 12, 1990)), zodiacSign(strelec), false);
        line("Štír: 24.10.", narozen(dne(24, 10, 1990)), zodiacSign(stir), true);
        line("Štír: 22.11.", narozen(dne(22, 11, 1990)), zodiacSign(stir), true);
        line("Štír: 23.10.", narozen(dne(23, 10, 1990)), zodiacSign(stir), false);
        line("Štír: 23.11.", narozen(dne(23, 11, 1990)), zodiacSign(stir), false);
        // This row and the next use the same birthday. Numbering the signs by their place in the
        // year would make entry 2 match and entry 3 fail, the reverse of what is expected.
        line("Býk (item 3, second in the year): 22.4.", narozen(dne(22, 4, 1990)), zodiacSign(3), true);
        line("Blíženci (item 2): 22.4.", narozen(dne(22, 4, 1990)), zodiacSign(2), false);
        line("Vodnář (item 12): 21.1.", narozen(dne(21, 1, 1990)), zodiacSign(12), true);
        // No date of birth means 30 December, which falls under Kozoroh.
        line("Kozoroh: no date of birth", narozen(0), zodiacSign(4), true);
        line("Ryby: 29.2.", narozen(dne(29, 2, 2000)), zodiacSign(8), true);
        line("item 0 is off", narozen(dne(22, 4, 1990)), zodiacSign(0), true);
    }
    void sign() { overradek(); }

    void nameText_data()
    {
        sloupce();
        // The text is looked for, exactly as typed, in the first name field followed by a blank
        // and the last name. Zero fill after a short first name therefore keeps "Jan Novák" from
        // matching.
        const auto name = [](const QString& text) { return criteria([=](FilterCriteria& k) { k.searchedName = text; }); };
        const Record jan = jmenem(QStringLiteral("Jan"), QStringLiteral("Novák"));
        const Record jana = jmenem(QStringLiteral("Jana"), QStringLiteral("Nováková"));
        line("Nov: Jan Novák", jan, name(QStringLiteral("Nov")), true);
        line("Nov: Jana Nováková", jana, name(QStringLiteral("Nov")), true);
        line("nov: Jan Novák (case counts)", jan, name(QStringLiteral("nov")), false);
        line("nov: Jana Nováková", jana, name(QStringLiteral("nov")), false);
        line("Novak: diacritics count", jan, name(QStringLiteral("Novak")), false);
        line("Jan Novák: zero fill stands between", jan, name(QStringLiteral("Jan Novák")), false);
        line("« Novák»: the blank before the surname", jan, name(QStringLiteral(" Novák")), true);
        line("Jan: within the first name", jana, name(QStringLiteral("Jan")), true);
        // Fifty letters leave no zero fill in the first name, so its end, the blank and the
        // surname adjoin and "aa Nov" is found.
        line("across the joint of a full first name", jmenem(QString(50, u'a'), QStringLiteral("Novák")),
            name(QStringLiteral("aa Nov")), true);
        line("a text no record can hold", jan, name(QStringLiteral("Нов")), false);
    }
    void nameText() { overradek(); }

    void addressText_data()
    {
        sloupce();
        // Street, town and postal code are searched as one text with a blank ahead of the town and
        // of the postal code. A leading blank in the search thus finds the start of a part, but
        // also a later word within one, as in "Nábřeží Praha".
        const auto address = [](const QString& text) { return criteria([=](FilterCriteria& k) { k.address = text; }); };
        const QString praha = QStringLiteral(" Praha");
        line("« Praha»: town Praha 4",
            record({ .street = QStringLiteral("Dlouhá 5"), .town = QStringLiteral("Praha 4") }), address(praha), true);
        line("« Praha»: town Praha, no street", record({ .town = QStringLiteral("Praha") }), address(praha), true);
        line("« Praha»: in the street",
            record({ .street = QStringLiteral("Nábřeží Praha"), .town = QStringLiteral("Brno") }), address(praha), true);
        line("« Praha»: town Brno", record({ .street = QStringLiteral("Pražská 1"), .town = QStringLiteral("Brno") }),
            address(praha), false);
        line("« Praha»: postal code Praha",
            record({ .town = QStringLiteral("Brno"), .postCode = QStringLiteral("Praha") }), address(praha), true);
        line("«Dlouhá 5 Praha»: zero fill stands between",
            record({ .street = QStringLiteral("Dlouhá 5"), .town = QStringLiteral("Praha") }),
            address(QStringLiteral("Dlouhá 5 Praha")), false);
        line("« 110»: start of the postal code", record({ .postCode = QStringLiteral("110 00") }),
            address(QStringLiteral(" 110")), true);
        // Trimmed to "Brno" the search would succeed; with its trailing blank kept it meets the
        // zero fill after the town and fails.
        line("no trimming", record({ .town = QStringLiteral("Brno") }), address(QStringLiteral("Brno ")), false);
    }
    void addressText() { overradek(); }

    void reminders_data()
    {
        sloupce();
        using enum ReminderChoice;
        // The two choices are joined by and: each one other than Any must agree with its own flag,
        // so one wrong flag is enough to drop the person.
        const auto reminderOptions = [](ReminderChoice nar, ReminderChoice sv) {
            return criteria([=](FilterCriteria& k) {
                k.birthdayReminder = nar;
                k.nameDayReminder = sv;
            });
        };
        const auto person = [](bool nar, bool sv) { return record({ .remindBirthday = nar, .remindNameDay = sv }); };
        line("birthday yes, name day no: set, unset", person(true, false), reminderOptions(Remind, DoNotRemind), true);
        line("birthday yes, name day no: set, set", person(true, true), reminderOptions(Remind, DoNotRemind), false);
        line("birthday yes, name day no: unset, unset", person(false, false), reminderOptions(Remind, DoNotRemind),
            false);
        line(
            "birthday yes, name day no: unset, set", person(false, true), reminderOptions(Remind, DoNotRemind), false);
        line("name day only: Připomínat", person(false, true), reminderOptions(Any, Remind), true);
        line("birthday only: Nepřipomínat", person(true, true), reminderOptions(DoNotRemind, Any), false);
    }
    void reminders() { overradek(); }

    void combinations_data()
    {
        sloupce();
        // The man and the girl below each miss just one criterion: he fails on sex, she on age
        // with 10 years against 18. Were the criteria joined by or, both would pass.
        const FilterCriteria zenynov = criteria([](FilterCriteria& k) {
            k.sex = SexChoice::female;
            k.ageComparison = Comparison::AtLeast;
            k.years = 18;
            k.searchedName = QStringLiteral("Nov");
        });
        line("woman of 30 named Nováková",
            record(
                { .firstName = QStringLiteral("Jana"), .lastName = QStringLiteral("Nováková"), .birthDate = dne(1, 1, 1996) }),
            zenynov, true);
        line("man of 30 named Novák",
            record({ .firstName = QStringLiteral("Jan"), .lastName = QStringLiteral("Novák"), .birthDate = dne(1, 1, 1996) }),
            zenynov, false);
        line("girl of 10 named Nováková",
            record(
                { .firstName = QStringLiteral("Jana"), .lastName = QStringLiteral("Nováková"), .birthDate = dne(1, 1, 2016) }),
            zenynov, false);
        // All the birthdays tried against this are Mondays. 28.12.2026 fails on the sign alone and
        // 8.12.2025 on the year alone; month and day are left open with -1.
        const FilterCriteria pondelistrelec = criteria([](FilterCriteria& k) {
            k.weekday = 1;
            k.zodiacSign = 9;
            k.birthDateComparison = Comparison::Exactly;
            k.birthDateYear = 2026;
            k.birthDateMonth = -1;
            k.birthDateDay = -1;
        });
        line("Monday 7.12.2026 is a Střelec", narozen(dne(7, 12, 2026)), pondelistrelec, true);
        line("Monday 30.11.2026 is a Střelec", narozen(dne(30, 11, 2026)), pondelistrelec, true);
        line("Monday 28.12.2026 is a Kozoroh", narozen(dne(28, 12, 2026)), pondelistrelec, false);
        line("Monday 8.12.2025 is of another year", narozen(dne(8, 12, 2025)), pondelistrelec, false);
    }
    void combinations() { overradek(); }

    // The person's computed fields are the ones the filter judged by.
    void fillsComputedFields()
    {
        // The criteria are all off, so this also holds the filter to filling the fields when
        // nothing asks for them. From 10.11.1996, 30 years lead to 10.11.2026, one month to 10.12.
        // and four days to 14.12.
        Person person;
        person.record = record({ .firstName = QStringLiteral("Jana"), .birthDate = dne(10, 11, 1996) });
        QVERIFY(matchesFilter(person, FilterCriteria {}, fixedWorkingDate));
        QCOMPARE(int(person.sex), 2);
        QCOMPARE(person.years, 30);
        QCOMPARE(person.months, 1);
        QCOMPARE(person.days, 4);
    }
};

// Supplies a main with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_vyhovujefiltru)
#include "tst_vyhovujefiltru.moc"
