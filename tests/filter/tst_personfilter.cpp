/*
 * Judges one record against one set of criteria at a time through PersonFilter::passes, with no
 * file involved. Each criterion has a pair of slots: the _data slot calls addColumns, then line
 * for every case, and QtTest runs the plain slot, which is just checkRow, once per row. Small
 * builders make the record and the criteria, so a row states only what matters to it. Unless a row
 * gives its own working date it is judged on fixedWorkingDate, and the ages in the row names are
 * worked out from that day.
 */
#include "calendar/date.h"
#include "filter/filter.h"
#include "support/testday.h"

#include <QtTest>

#include <functional>

// Needed for both types to travel as values of a test data column.
Q_DECLARE_METATYPE(Record)
Q_DECLARE_METATYPE(FilterCriteria)

namespace {

const Day fixedWorkingDate = makeDate(2026, 12, 14); // a Monday

// Takes the parts in the order the row names write them. makeDate wants the year first, and since
// all three are ints the compiler would not notice a swap.
Day dmy(int day, int month, int year)
{
    return makeDate(year, month, day);
}

// The rows fill this with designated initializers, which C++ accepts only in the order of
// declaration, so moving a field breaks them. What a row leaves out keeps the default: a Petr
// Novák with no address and both reminders off.
struct RecordSpec {
    QString firstName = QStringLiteral("Petr");
    QString lastName = QStringLiteral("Novák");
    Day birthDate {};
    QString street {};
    QString town {};
    QString postCode {};
    bool remindBirthday = false;
    bool remindNameDay = false;
};

// Turns the plain values into the stored form: texts into fixed fields, the date into its stored
// number, the flags into 1 or 0.
Record record(const RecordSpec& p)
{
    Record result;
    setFieldText(p.firstName, result.firstName);
    setFieldText(p.lastName, result.lastName);
    setFieldText(p.street, result.street);
    setFieldText(p.town, result.town);
    setFieldText(p.postCode, result.postCode);
    result.birthDate = p.birthDate.toStored();
    result.remindBirthday = p.remindBirthday ? 1 : 0;
    result.remindNameDay = p.remindNameDay ? 1 : 0;
    return result;
}

Record bornOn(Day date)
{
    return record({ .birthDate = date });
}

Record named(const QString& name, const QString& lastName)
{
    return record({ .firstName = name, .lastName = lastName });
}

// fill is called before this returns, so lambdas may capture the caller's arguments by reference.
FilterCriteria criteria(const std::function<void(FilterCriteria&)>& fill)
{
    FilterCriteria chosen;
    fill(chosen);
    return chosen;
}

// A part of -1 is left out of the comparison; 0 is compared, so 30, 0, -1 means thirty years and
// no full month, whatever the days.
FilterCriteria agePart(Comparison choice, int years, int months, int days)
{
    return criteria([&](FilterCriteria& chosen) {
        chosen.ageComparison = choice;
        chosen.years = years;
        chosen.months = months;
        chosen.days = days;
    });
}

// Unlike in agePart, a part of 0 is left open here just as -1 is, since no date has a day, month
// or year 0.
FilterCriteria birthDateCriteria(Comparison choice, int day, int month, int year)
{
    return criteria([&](FilterCriteria& chosen) {
        chosen.birthDateComparison = choice;
        chosen.birthDateDay = day;
        chosen.birthDateMonth = month;
        chosen.birthDateYear = year;
    });
}

// The working date is the last parameter so that it can be left out, but the values are streamed
// in the order of addColumns, with the date before the verdict.
void line(
    const char* rowName, const Record& subject, const FilterCriteria& chosen, bool matches, Day workingDate = fixedWorkingDate)
{
    QTest::newRow(rowName) << subject << chosen << workingDate << matches;
}

// Must run before the first line of a _data slot. The names are those checkRow fetches; a changed
// name or type has to change there too.
void addColumns()
{
    QTest::addColumn<Record>("record");
    QTest::addColumn<FilterCriteria>("criteria");
    QTest::addColumn<Day>("workingDate");
    QTest::addColumn<bool>("matches");
}

// Inside this function the fetched record and criteria hide the builders of the same names. A
// failed QCOMPARE returns from here only and not from the slot, which is why the slots do nothing
// after the call.
void checkRow()
{
    QFETCH(Record, record);
    QFETCH(FilterCriteria, criteria);
    QFETCH(Day, workingDate);
    QFETCH(bool, matches);
    QCOMPARE(PersonFilter(criteria, workingDate).passes(record), matches);
}

} // namespace

// One record against one set of criteria, criterion by criterion.
class TestPersonFilter : public QObject {
    Q_OBJECT

private slots:
    void everythingOff_data()
    {
        addColumns();
        line("initial dialog", bornOn(Day::none()), FilterCriteria {}, true);
        line("after reset", named(QStringLiteral("Jana"), {}), clearedCriteria(), true);
        // With the criteria off, a birth still to come does not drop the person; it matters only
        // once an age or a count of days is asked for.
        line("born after the working date", bornOn(dmy(1, 1, 2030)), clearedCriteria(), true);
    }
    void everythingOff() { checkRow(); }

    void sex_data()
    {
        addColumns();
        const auto sex = [](SexChoice p) { return criteria([p](FilterCriteria& chosen) { chosen.sex = p; }); };
        line("Žena keeps Jana", named(QStringLiteral("Jana"), {}), sex(SexChoice::female), true);
        // Ingrid lacks the ending in a that Jana has, so a rule by ending alone would not do.
        line("Žena keeps Ingrid (exception list)", named(QStringLiteral("Ingrid"), {}), sex(SexChoice::female),
            true);
        line("Žena drops Petr", named(QStringLiteral("Petr"), {}), sex(SexChoice::female), false);
        line("Muž keeps Petr", named(QStringLiteral("Petr"), {}), sex(SexChoice::male), true);
        line("Muž drops Marie", named(QStringLiteral("Marie"), {}), sex(SexChoice::male), false);
    }
    void sex() { checkRow(); }

    void age_data()
    {
        addColumns();
        using enum Comparison;
        // Born 15.12.2008, the person is 17 years, 11 months and 29 days old on the working date.
        line("Do 17: one day before 18", bornOn(dmy(15, 12, 2008)), agePart(AtMost, 17, -1, -1), true);
        line("Do 17: 18th birthday", bornOn(dmy(14, 12, 2008)), agePart(AtMost, 17, -1, -1), false);
        line("Od 30: 30th birthday", bornOn(dmy(14, 12, 1996)), agePart(AtLeast, 30, -1, -1), true);
        line("Od 30: a day short", bornOn(dmy(15, 12, 1996)), agePart(AtLeast, 30, -1, -1), false);
        // The age is 30 years 0 months. Compared part by part, the 0 months would fail against 11,
        // but 30 is already more than 29 and settles it.
        line("Od 29 y 11 m: years decide before months", bornOn(dmy(14, 12, 1996)), agePart(AtLeast, 29, 11, -1), true);
        line("Od 30 y 6 m 0 d: exactly", bornOn(dmy(14, 6, 1996)), agePart(AtLeast, 30, 6, 0), true);
        // From 15.6.1996 thirty years and five months reach 15.11.2026, and 29 days remain to
        // 14.12., one short of the sixth month.
        line("Od 30 y 6 m 0 d: 30 y 5 m 29 d", bornOn(dmy(15, 6, 1996)), agePart(AtLeast, 30, 6, 0), false);
        // Years and months are equal to the limit and the days are open, so the 29 days do not
        // push the age over it.
        line("Do 30 y 5 m, any days: 30 y 5 m 29 d", bornOn(dmy(15, 6, 1996)), agePart(AtMost, 30, 5, -1), true);
        line("Přesně 30 y 0 m, any days", bornOn(dmy(10, 12, 1996)), agePart(Exactly, 30, 0, -1), true);
        line("Přesně 30 y 0 m: 30 y 1 m", bornOn(dmy(10, 11, 1996)), agePart(Exactly, 30, 0, -1), false);
        // The person is 56; with the years open, only the 0 months and 0 days have to agree.
        line("Přesně any years, 0 m 0 d: a birthday", bornOn(dmy(14, 12, 1970)), agePart(Exactly, -1, 0, 0), true);
        // 126 years and 11 months after 30.12.1899 is 30.11.2026, and 14 more days reach the
        // working date.
        line("no date of birth: born 30.12.1899", bornOn(Day::none()), agePart(Exactly, 126, 11, 14), true);
        line("born after the working date: negative years", bornOn(dmy(1, 1, 2027)), agePart(AtLeast, 0, -1, -1), false);
        // 1604 stands for a year not known: no age at all, none to match.
        line("year unknown: Od 30", bornOn(dmy(24, 12, unknownBirthYear)), agePart(AtLeast, 30, -1, -1), false);
        // The month and day do agree here, yet the row fails: without a year there is no age, not
        // even a partial one.
        line("year unknown: Přesně any years, 0 m 0 d on the birthday", bornOn(dmy(14, 12, unknownBirthYear)),
            agePart(Exactly, -1, 0, 0), false);
    }
    void age() { checkRow(); }

    void daysLived_data()
    {
        addColumns();
        // A working date of its own, so the births can be written as a distance in days from it.
        const Day day = dmy(1, 1, 2020);
        const auto days = [](Comparison choice, int count) {
            return criteria([=](FilterCriteria& chosen) {
                chosen.totalDaysComparison = choice;
                chosen.totalDays = count;
            });
        };
        using enum Comparison;
        line("Přesně 10000: exactly", bornOn(day - 10000), days(Exactly, 10000), true, day);
        line("Přesně 10000: one day younger", bornOn(day - 9999), days(Exactly, 10000), false, day);
        // The same birth as two rows above, but now 10001 days have gone by.
        line("Přesně 10000: the working date a day later", bornOn(day - 10000), days(Exactly, 10000), false, day + 1);
        line("Od 10000", bornOn(day - 10001), days(AtLeast, 10000), true, day);
        line("Do 10000", bornOn(day - 10001), days(AtMost, 10000), false, day);
        // The day of birth itself counts as day 0, not as day 1.
        line("on the day of birth: Přesně 0", bornOn(day), days(Exactly, 0), true, day);
        // Not 65536 minus the days to the birth: a birth still to come is fewer than 0 days.
        line("born after the working date: Od 0", bornOn(day + 10), days(AtLeast, 0), false, day);
        // Born ten days ahead, the person has lived -10 days, which is below any upper limit of 0
        // or more.
        line("born after the working date: Do 1000", bornOn(day + 10), days(AtMost, 1000), true, day);
        // Counted from 1604 the days would be far above 0, so a pass here would mean the
        // placeholder year was used.
        line("year unknown: Od 0", bornOn(dmy(24, 12, unknownBirthYear)), days(AtLeast, 0), false, day);
    }
    void daysLived() { checkRow(); }

    void leapYears_data()
    {
        addColumns();
        const auto leapYearCriteria = [](Comparison choice, int count) {
            return criteria([=](FilterCriteria& chosen) {
                chosen.leapYearsComparison = choice;
                chosen.leapYears = count;
            });
        };
        using enum Comparison;
        // Whole calendar years are counted: 2024 is a leap year and counts although its 29
        // February came before the birth.
        line("Od 1: born 1.3.2024, the year of birth counts", bornOn(dmy(1, 3, 2024)), leapYearCriteria(AtLeast, 1), true,
            dmy(1, 6, 2024));
        line("Do 0: born 1.3.2024", bornOn(dmy(1, 3, 2024)), leapYearCriteria(AtMost, 0), false, dmy(1, 6, 2024));
        // 2000 and 2004 both count, the first although the birth came after its leap day and the
        // second although its leap day is still to come.
        line(
            "Přesně 2: 1.3.2000 to 1.1.2004", bornOn(dmy(1, 3, 2000)), leapYearCriteria(Exactly, 2), true, dmy(1, 1, 2004));
        line("Od 1: 2001 to 2003", bornOn(dmy(1, 1, 2001)), leapYearCriteria(AtLeast, 1), false, dmy(1, 1, 2003));
        // No year lies between the birth and the working date, so the count is 0 and matches. An
        // unknown year, in the next row, has no count and fails even from 0.
        line("born after the working date: Přesně 0", bornOn(dmy(1, 1, 2030)), leapYearCriteria(Exactly, 0), true);
        line("year unknown: Od 0", bornOn(dmy(24, 12, unknownBirthYear)), leapYearCriteria(AtLeast, 0), false);
    }
    void leapYears() { checkRow(); }

    void dateOfBirth_data()
    {
        addColumns();
        using enum Comparison;
        line("Přesně 29.2.any: 29.2.2000", bornOn(dmy(29, 2, 2000)), birthDateCriteria(Exactly, 29, 2, -1), true);
        // 29 February is matched as it stands: neither 28 February nor 1 March takes its place in
        // a search for it.
        line("Přesně 29.2.any: 28.2.2000", bornOn(dmy(28, 2, 2000)), birthDateCriteria(Exactly, 29, 2, -1), false);
        line("Přesně 29.2.any: 1.3.1996", bornOn(dmy(1, 3, 1996)), birthDateCriteria(Exactly, 29, 2, -1), false);
        line("Přesně 24.12.any", bornOn(dmy(24, 12, 1950)), birthDateCriteria(Exactly, 24, 12, -1), true);
        // Only the year is compared, so 1 January is already in and 31 December of the year before
        // is out.
        line("Od 1980 (0, 0): 1.1.1980", bornOn(dmy(1, 1, 1980)), birthDateCriteria(AtLeast, 0, 0, 1980), true);
        line("Od 1980 (0, 0): 31.12.1979", bornOn(dmy(31, 12, 1979)), birthDateCriteria(AtLeast, 0, 0, 1980), false);
        // What the dialog shows after a run with the parts at 0.
        line("Od 1980 (-1, -1): 1.1.1980", bornOn(dmy(1, 1, 1980)), birthDateCriteria(AtLeast, -1, -1, 1980), true);
        line(
            "Od 1980 (-1, -1): 31.12.1979", bornOn(dmy(31, 12, 1979)), birthDateCriteria(AtLeast, -1, -1, 1980), false);
        // No date of birth is judged as 30.12.1899, which lies before 1980.
        line("Od 1980: no date of birth", bornOn(Day::none()), birthDateCriteria(AtLeast, 0, 0, 1980), false);
        line("Do 6.1980, any day: 30.6.1980", bornOn(dmy(30, 6, 1980)), birthDateCriteria(AtMost, -1, 6, 1980), true);
        // The years are equal, so the month decides: 7 is more than 6. In the row before, both
        // were equal and the open day let 30 June pass.
        line("Do 6.1980, any day: 1.7.1980", bornOn(dmy(1, 7, 1980)), birthDateCriteria(AtMost, -1, 6, 1980), false);
        // With month and year open the days are compared alone, and 14 is less than 15 whatever
        // the year.
        line("Od day 15 of any month and year: the 14th", bornOn(dmy(14, 1, 2000)), birthDateCriteria(AtLeast, 15, 0, 0),
            false);
        line(
            "Přesně 30.12.1899: no date of birth", bornOn(Day::none()), birthDateCriteria(Exactly, 30, 12, 1899), true);
        // The day and month of a year not known match; a year asked for does not.
        const Day christmas = dmy(24, 12, unknownBirthYear);
        line("Přesně 24.12.any: year unknown", bornOn(christmas), birthDateCriteria(Exactly, 24, 12, -1), true);
        // The known month is compared as usual, 12 against 12, because no year is asked for.
        line("Od 12 of any year: year unknown", bornOn(christmas), birthDateCriteria(AtLeast, -1, 12, -1), true);
        // As a plain number 1604 is before 1980 and would pass; an unknown year must not count as
        // an early one.
        line("Do 1980 (-1, -1): year unknown", bornOn(christmas), birthDateCriteria(AtMost, -1, -1, 1980), false);
        // Even the placeholder year itself does not match when asked for.
        line("Přesně 24.12.1604: year unknown", bornOn(christmas), birthDateCriteria(Exactly, 24, 12, 1604), false);
    }
    void dateOfBirth() { checkRow(); }

    void weekday_data()
    {
        addColumns();
        // The entry is the item's position in the dialog's list: 0 is off and 1 to 7 run from
        // Monday to Sunday.
        const auto day = [](int entry) { return criteria([=](FilterCriteria& chosen) { chosen.weekday = entry; }); };
        line("Pondělí: a Monday", bornOn(dmy(7, 12, 2026)), day(1), true);
        line("Pondělí: a Sunday", bornOn(dmy(13, 12, 2026)), day(1), false);
        line("úterý: 29.2.2000", bornOn(dmy(29, 2, 2000)), day(2), true);
        line("pátek: 1.3.2024", bornOn(dmy(1, 3, 2024)), day(5), true);
        line("neděle: a Sunday", bornOn(dmy(13, 12, 2026)), day(7), true);
        // The date that stands for no birth date, 30.12.1899, was a Saturday, so such a person is
        // found under item 6 and not under Monday.
        line("sobota: no date of birth", bornOn(Day::none()), day(6), true);
        line("Pondělí: no date of birth", bornOn(Day::none()), day(1), false);
        line("item 0 is off", bornOn(dmy(13, 12, 2026)), day(0), true);
        line("beyond the last item: nobody", bornOn(dmy(7, 12, 2026)), day(8), false);
        // 24.12.1604 was a Friday, so the row would pass if the weekday were taken from the
        // placeholder year.
        line("pátek: 24.12. of a year not known", bornOn(dmy(24, 12, unknownBirthYear)), day(5), false);
    }
    void weekday() { checkRow(); }

    void sign_data()
    {
        addColumns();
        const auto zodiacSign = [](int entry) { return criteria([=](FilterCriteria& chosen) { chosen.zodiacSign = entry; }); };
        // The items do not follow the year: Scorpio comes before Sagittarius in the calendar but
        // after it in the list. The items used here stand in the Czech alphabetical order of their
        // names.
        const int sagittarius = 9;
        const int scorpio = 10;
        // The four rows pin both ends: 23.11. and 21.12. belong to the sign, the days next to them
        // do not.
        line("Střelec°: 23.11.", bornOn(dmy(23, 11, 1990)), zodiacSign(sagittarius), true);
        line("Střelec°: 21.12.", bornOn(dmy(21, 12, 1990)), zodiacSign(sagittarius), true);
        line("Střelec°: 22.11.", bornOn(dmy(22, 11, 1990)), zodiacSign(sagittarius), false);
        line("Střelec°: 22.12.", bornOn(dmy(22, 12, 1990)), zodiacSign(sagittarius), false);
        // Likewise for 24.10. to 22.11.; together with the rows above this shows that the two
        // signs meet without a gap or an overlap.
        line("Štír: 24.10.", bornOn(dmy(24, 10, 1990)), zodiacSign(scorpio), true);
        line("Štír: 22.11.", bornOn(dmy(22, 11, 1990)), zodiacSign(scorpio), true);
        line("Štír: 23.10.", bornOn(dmy(23, 10, 1990)), zodiacSign(scorpio), false);
        line("Štír: 23.11.", bornOn(dmy(23, 11, 1990)), zodiacSign(scorpio), false);
        line("Býk (item 3, second in the year): 22.4.", bornOn(dmy(22, 4, 1990)), zodiacSign(3), true);
        line("Blíženci (item 2): 22.4.", bornOn(dmy(22, 4, 1990)), zodiacSign(2), false);
        line("Vodnář (item 12): 21.1.", bornOn(dmy(21, 1, 1990)), zodiacSign(12), true);
        // No birth date is judged as 30 December, which falls under Capricorn.
        line("Kozoroh: no date of birth", bornOn(Day::none()), zodiacSign(4), true);
        line("Ryby: 29.2.", bornOn(dmy(29, 2, 2000)), zodiacSign(8), true);
        // The sign needs only day and month, so unlike the weekday it is still known when the year
        // is not.
        line("Ryby: 29.2. of a year not known", bornOn(dmy(29, 2, unknownBirthYear)), zodiacSign(8), true);
        line("item 0 is off", bornOn(dmy(22, 4, 1990)), zodiacSign(0), true);
        line("beyond the last item: nobody", bornOn(dmy(21, 1, 1990)), zodiacSign(13), false);
    }
    void sign() { checkRow(); }

    void nameText_data()
    {
        addColumns();
        const auto name = [](const QString& text) { return criteria([=](FilterCriteria& chosen) { chosen.searchedName = text; }); };
        const Record jan = named(QStringLiteral("Jan"), QStringLiteral("Novák"));
        const Record jana = named(QStringLiteral("Jana"), QStringLiteral("Nováková"));
        line("Nov: Jan Novák", jan, name(QStringLiteral("Nov")), true);
        line("Nov: Jana Nováková", jana, name(QStringLiteral("Nov")), true);
        line("nov: Jan Novák (case counts)", jan, name(QStringLiteral("nov")), false);
        line("nov: Jana Nováková", jana, name(QStringLiteral("nov")), false);
        line("Novak: diacritics count", jan, name(QStringLiteral("Novak")), false);
        // The first name goes into the searched text with its whole field, so zeros follow Jan
        // before the joining blank. The full name as one text is therefore not found.
        line("Jan Novák: zero fill stands between", jan, name(QStringLiteral("Jan Novák")), false);
        // The joining blank stands right before the surname, which lets a search ask for the start
        // of a surname.
        line("« Novák»: the blank before the surname", jan, name(QStringLiteral(" Novák")), true);
        line("Jan: within the first name", jana, name(QStringLiteral("Jan")), true);
        // Fifty characters fill the field, no zeros are left after them, and the text runs on from
        // the name over the blank into the surname.
        line("across the joint of a full first name", named(QString(50, u'a'), QStringLiteral("Novák")),
            name(QStringLiteral("aa Nov")), true);
        // Cyrillic letters cannot be stored in a record; the search has to find nobody rather than
        // turn into an empty text that fits everyone.
        line("a text no record can hold", jan, name(QStringLiteral("Нов")), false);
    }
    void nameText() { checkRow(); }

    void addressText_data()
    {
        addColumns();
        const auto address = [](const QString& text) { return criteria([=](FilterCriteria& chosen) { chosen.address = text; }); };
        const QString prague = QStringLiteral(" Praha");
        line("« Praha»: town Praha 4",
            record({ .street = QStringLiteral("Dlouhá 5"), .town = QStringLiteral("Praha 4") }), address(prague), true);
        // The blank before the town is there even when the street is empty, so a leading blank
        // finds a field's start.
        line("« Praha»: town Praha, no street", record({ .town = QStringLiteral("Praha") }), address(prague), true);
        line("« Praha»: in the street",
            record({ .street = QStringLiteral("Nábřeží Praha"), .town = QStringLiteral("Brno") }), address(prague), true);
        // Pražská parts from Praha at the fifth character, and diacritics count here as they do
        // for names.
        line("« Praha»: town Brno", record({ .street = QStringLiteral("Pražská 1"), .town = QStringLiteral("Brno") }),
            address(prague), false);
        // The postal code is searched too, after a blank of its own.
        line("« Praha»: postal code Praha",
            record({ .town = QStringLiteral("Brno"), .postCode = QStringLiteral("Praha") }), address(prague), true);
        line("«Dlouhá 5 Praha»: zero fill stands between",
            record({ .street = QStringLiteral("Dlouhá 5"), .town = QStringLiteral("Praha") }),
            address(QStringLiteral("Dlouhá 5 Praha")), false);
        line("« 110»: start of the postal code", record({ .postCode = QStringLiteral("110 00") }),
            address(QStringLiteral(" 110")), true);
        // The town is followed by zero fill and not by a blank. Trimming the search text would
        // make this row pass.
        line("no trimming", record({ .town = QStringLiteral("Brno") }), address(QStringLiteral("Brno ")), false);
    }
    void addressText() { checkRow(); }

    void reminders_data()
    {
        addColumns();
        using enum ReminderChoice;
        const auto reminderOptions = [](ReminderChoice birthday, ReminderChoice nameDay) {
            return criteria([=](FilterCriteria& chosen) {
                chosen.birthdayReminder = birthday;
                chosen.nameDayReminder = nameDay;
            });
        };
        const auto person = [](bool birthday, bool nameDay) { return record({ .remindBirthday = birthday, .remindNameDay = nameDay }); };
        // The four rows go through each setting of the two flags: only the one that agrees with
        // both choices passes.
        line("birthday yes, name day no: set, unset", person(true, false), reminderOptions(Remind, DoNotRemind), true);
        line("birthday yes, name day no: set, set", person(true, true), reminderOptions(Remind, DoNotRemind), false);
        line("birthday yes, name day no: unset, unset", person(false, false), reminderOptions(Remind, DoNotRemind),
            false);
        line(
            "birthday yes, name day no: unset, set", person(false, true), reminderOptions(Remind, DoNotRemind), false);
        // Any takes the birthday flag out of the question, so only the name day has to be on.
        line("name day only: Připomínat", person(false, true), reminderOptions(Any, Remind), true);
        line("birthday only: Nepřipomínat", person(true, true), reminderOptions(DoNotRemind, Any), false);
    }
    void reminders() { checkRow(); }

    void combinations_data()
    {
        addColumns();
        // The rows below meet all three conditions or miss just one, so a failure points to the
        // condition that was lost.
        const FilterCriteria adultWomenNov = criteria([](FilterCriteria& chosen) {
            chosen.sex = SexChoice::female;
            chosen.ageComparison = Comparison::AtLeast;
            chosen.years = 18;
            chosen.searchedName = QStringLiteral("Nov");
        });
        line("woman of 30 named Nováková",
            record(
                { .firstName = QStringLiteral("Jana"), .lastName = QStringLiteral("Nováková"), .birthDate = dmy(1, 1, 1996) }),
            adultWomenNov, true);
        // Novák contains Nov and the age is enough, so the sex alone drops him.
        line("man of 30 named Novák",
            record({ .firstName = QStringLiteral("Jan"), .lastName = QStringLiteral("Novák"), .birthDate = dmy(1, 1, 1996) }),
            adultWomenNov, false);
        // Born 1.1.2016 she is 10 on the working date, so only the age keeps her out.
        line("girl of 10 named Nováková",
            record(
                { .firstName = QStringLiteral("Jana"), .lastName = QStringLiteral("Nováková"), .birthDate = dmy(1, 1, 2016) }),
            adultWomenNov, false);
        const FilterCriteria mondaySagittarius = criteria([](FilterCriteria& chosen) {
            chosen.weekday = 1;
            chosen.zodiacSign = 9;
            chosen.birthDateComparison = Comparison::Exactly;
            chosen.birthDateYear = 2026;
            // Leaves month and day open, so Exactly compares the year alone.
            chosen.birthDateMonth = -1;
            chosen.birthDateDay = -1;
        });
        line("Monday 7.12.2026 is a Střelec", bornOn(dmy(7, 12, 2026)), mondaySagittarius, true);
        line("Monday 30.11.2026 is a Střelec", bornOn(dmy(30, 11, 2026)), mondaySagittarius, true);
        // A Monday of the right year, but a week past 21.12., the last day of Střelec.
        line("Monday 28.12.2026 is a Kozoroh", bornOn(dmy(28, 12, 2026)), mondaySagittarius, false);
        // Also a Monday within the sign, so the year is what drops it.
        line("Monday 8.12.2025 is of another year", bornOn(dmy(8, 12, 2025)), mondaySagittarius, false);
    }
    void combinations() { checkRow(); }
};

// Supplies a main with no GUI application. The .moc file is included below because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestPersonFilter)
#include "tst_personfilter.moc"
