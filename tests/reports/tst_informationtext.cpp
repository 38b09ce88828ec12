/*
 * Checks the Czech text that informationText() builds about one person on a given working date.
 * Each test puts a name and a birth date into a Person, has the text built from the current
 * folder, and compares the answer as a whole or picks one line by its position. For a person
 * already born, with a known year, the order is age, days lived, leap years, next birthday,
 * weekday of birth, birthdays on that weekday, name day, sign. Each data row runs between init()
 * and cleanup(), which own its working folder, so svatky.txt has to be put there again before each
 * call that needs the calendar.
 */
#include "calendar/date.h"
#include "reports/informationtext.h"
#include "store/person.h"
#include "support/examples.h"
#include "support/workingdirectory.h"

#include <QTest>

namespace {

// Only the two names and the birth date are filled in. The sex and the age stay as Person starts
// them, so whatever a test reads from these fields after the call was put there by
// informationText().
Person person(const QString& name, const QString& lastName, Day birthDate)
{
    Person subject;
    setFieldText(name, subject.record.firstName);
    setFieldText(lastName, subject.record.lastName);
    // The record holds the date in its stored form, not as a Day; Day::none() passes through here
    // too and gives the person without a birth date.
    subject.record.birthDate = birthDate.toStored();
    return subject;
}

// Takes the parts in the Czech order, day first, and turns them round for makeDate(), which wants
// the year first. d(12, 3, 1980) is 12 March, not 3 December.
Day d(int day, int month, int year)
{
    return makeDate(year, month, day);
}

} // namespace

// Qt Test calls init() before and cleanup() after each data row, also when a check has failed. A
// file written for one row thus belongs to that row's folder object, which matters to the rows
// that expect no svatky.txt. A slot ending in _data fills the table for the slot of the same name
// without that ending.
class TestInformationText : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder = std::make_unique<WorkingDirectory>(); }
    void cleanup() { m_folder.reset(); }

    void lines_data();
    void lines();
    void titleAndComputedFields_data();
    void titleAndComputedFields();
    void withoutBirthDate();
    void nameDayLine_data();
    void nameDayLine();
    void birthWeekdayLine_data();
    void birthWeekdayLine();

private:
    // Held by pointer so that its life is one data row and not the whole test object. cleanup()
    // must empty it before the next init(), because make_unique builds the new folder before the
    // assignment would destroy the old one.
    std::unique_ptr<WorkingDirectory> m_folder;
};

// Each row gives the complete list of lines, so a line too many, missing or out of place fails as
// much as a wrong word. The working date is mostly Monday 14 December 2026; other dates bring in
// «ve», which středa and čtvrtek take in place of «v».
void TestInformationText::lines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Day>("birthDate");
    QTest::addColumn<Day>("today");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("the worked example") << "Jan" << d(12, 3, 1980) << d(14, 12, 2026)
                                        << novakExample;
    // With no time lived the first line is a sentence of its own, and 0 takes the form «dnů». The
    // day of birth itself counts as a birthday on its weekday, hence «jednou, naposledy letos» on
    // the very first day.
    QTest::newRow("born today") << "Jana" << d(14, 12, 2026) << d(14, 12, 2026)
                                << QStringList {
                                       "Dnes jsi se narodila.",
                                       "Celkem jsi už na světě 0 dnů.",
                                       "Nezažila jsi ani jeden přestupný rok.",
                                       "Dnes máš narozeniny, všechno nejlepší.",
                                       "Narodila jsi se v pondělí.",
                                       "V tento den jsi oslavila narozeniny jednou, naposledy letos.",
                                       "V den tvých narozenin má svátek Lýdie.",
                                       "Tvé znamení je Střelec.",
                                   };
    // The leap years are counted by calendar year, the year of birth included: 2000 counts
    // although its 29 February was over by December. That gives 7 (2000, 2004 and so on to 2024),
    // while the days hold only six leap days: 26 × 365 + 6 = 9496.
    QTest::newRow("birthday today, whole years, born on a Thursday")
        << "Petr" << d(14, 12, 2000) << d(14, 12, 2026)
        << QStringList {
               "V pondělí 14. prosince 2026 je ti 26 let.",
               "Celkem jsi už na světě 9496 dnů.",
               "Zažil jsi 7 přestupných let.",
               "Dnes máš narozeniny, všechno nejlepší.",
               "Narodil jsi se ve čtvrtek.",
               "V tento den jsi oslavil narozeniny 4krát, naposledy v roce 2023.",
               "V den tvých narozenin má svátek Lýdie.",
               "Tvé znamení je Střelec.",
           };
    // The next birthday is 1 April 2027. Whole months are taken first, 16 December to 16 March,
    // and the rest in days, 16 March to 1 April: 3 months and 16 days.
    QTest::newRow("working date on a Wednesday, one leap year, only the day of birth")
        << "Petr" << d(1, 4, 2021) << d(16, 12, 2026)
        << QStringList {
               "Ve středu 16. prosince 2026 je ti 5 let, 8 měsíců a 15 dnů.",
               "Celkem jsi už na světě 2085 dnů.",
               "Zažil jsi 1 přestupný rok.",
               "Narozeniny budeš mít za 3 měsíce a 16 dnů.",
               "Narodil jsi se ve čtvrtek.",
               "V tento den jsi oslavil narozeniny jednou, naposledy v roce 2021.",
               "V den tvých narozenin má svátek Hugo.",
               "Tvé znamení je Beran.",
           };
    // A part of the age that is zero is left out, here the days, and the last two parts are joined
    // by «a». The same holds for the wait: 17 December to 17 May is 5 months with no days.
    QTest::newRow("working date on a Thursday, years and months, female")
        << "Eva" << d(17, 5, 1983) << d(17, 12, 2026)
        << QStringList {
               "Ve čtvrtek 17. prosince 2026 je ti 43 let a 7 měsíců.",
               "Celkem jsi už na světě 15920 dnů.",
               "Zažila jsi 11 přestupných let.",
               "Narozeniny budeš mít za 5 měsíců.",
               "Narodila jsi se v úterý.",
               "V tento den jsi oslavila narozeniny 7krát, naposledy v roce 2022.",
               "V den tvých narozenin má svátek Aneta.",
               "Tvé znamení je Býk.",
           };
    // The age starts with its first part that is not zero, so the sentence opens with days, and
    // «jsou» follows from the count 3. This year's birthday is past, so the wait runs to 11
    // December 2027: 11 months to 14 November and 27 days more.
    QTest::newRow("three days") << "Petr" << d(11, 12, 2026) << d(14, 12, 2026)
                                << QStringList {
                                       "V pondělí 14. prosince 2026 jsou ti 3 dny.",
                                       "Celkem jsi už na světě 3 dny.",
                                       "Nezažil jsi ani jeden přestupný rok.",
                                       "Narozeniny budeš mít za 11 měsíců a 27 dnů.",
                                       "Narodil jsi se v pátek.",
                                       "V tento den jsi oslavil narozeniny jednou, naposledy letos.",
                                       "V den tvých narozenin má svátek Dana.",
                                       "Tvé znamení je Střelec.",
                                   };
    QTest::newRow("one day") << "Petr" << d(13, 12, 2026) << d(14, 12, 2026)
                             << QStringList {
                                    "V pondělí 14. prosince 2026 je ti 1 den.",
                                    "Celkem jsi už na světě 1 den.",
                                    "Nezažil jsi ani jeden přestupný rok.",
                                    "Narozeniny budeš mít za 11 měsíců a 29 dnů.",
                                    "Narodil jsi se v neděli.",
                                    "V tento den jsi oslavil narozeniny jednou, naposledy letos.",
                                    "V den tvých narozenin má svátek Lucie.",
                                    "Tvé znamení je Střelec.",
                                };
    // 61 days are 17 left in October, 30 in November and 14 in December. The sign is a plural
    // noun, so its verb is «jsou» where Střelec has «je».
    QTest::newRow("two months") << "Petr" << d(14, 10, 2026) << d(14, 12, 2026)
                                << QStringList {
                                       "V pondělí 14. prosince 2026 jsou ti 2 měsíce.",
                                       "Celkem jsi už na světě 61 dnů.",
                                       "Nezažil jsi ani jeden přestupný rok.",
                                       "Narozeniny budeš mít za 10 měsíců.",
                                       "Narodil jsi se ve středu.",
                                       "V tento den jsi oslavil narozeniny jednou, naposledy letos.",
                                       "V den tvých narozenin má svátek Agáta.",
                                       "Tvé znamení jsou Váhy.",
                                   };
    // Neither 2025 nor 2026 is a leap year, so the count is zero even after a full year and the
    // sentence changes to «ani jeden». The days are 365 + 5 = 370.
    QTest::newRow("one year and days, none of them in a leap year")
        << "Petr" << d(9, 12, 2025) << d(14, 12, 2026)
        << QStringList {
               "V pondělí 14. prosince 2026 je ti 1 rok a 5 dnů.",
               "Celkem jsi už na světě 370 dnů.",
               "Nezažil jsi ani jeden přestupný rok.",
               "Narozeniny budeš mít za 11 měsíců a 25 dnů.",
               "Narodil jsi se v úterý.",
               "V tento den jsi oslavil narozeniny jednou, naposledy v roce 2025.",
               "V den tvých narozenin má svátek Vratislav.",
               "Tvé znamení je Střelec.",
           };
    QTest::newRow("three leap years, plural sign, female")
        << "Eva" << d(1, 6, 2016) << d(14, 12, 2026)
        << QStringList {
               "V pondělí 14. prosince 2026 je ti 10 let, 6 měsíců a 13 dnů.",
               "Celkem jsi už na světě 3848 dnů.",
               "Zažila jsi 3 přestupné roky.",
               "Narozeniny budeš mít za 5 měsíců a 18 dnů.",
               "Narodila jsi se ve středu.",
               "V tento den jsi oslavila narozeniny 2krát, naposledy v roce 2022.",
               "V den tvých narozenin má svátek Laura.",
               "Tvé znamení jsou Blíženci.",
           };
    // The walk of the birthdays goes on from 28 February in every later
    // year; 29 February of a leap year would give other weekdays.
    QTest::newRow("born on 29 February") << "Petr" << d(29, 2, 2000) << d(14, 12, 2026)
                                         << QStringList {
                                                "V pondělí 14. prosince 2026 je ti 26 let, 9 měsíců a 15 dnů.",
                                                "Celkem jsi už na světě 9785 dnů.",
                                                "Zažil jsi 7 přestupných let.",
                                                "Narozeniny budeš mít za 2 měsíce a 14 dnů.",
                                                "Narodil jsi se v úterý.",
                                                "V tento den jsi oslavil narozeniny 5krát, naposledy v roce 2023.",
                                                "V den tvých narozenin nemá nikdo svátek, protože 29. únor bývá "
                                                "jen jednou za čtyři roky.",
                                                "Tvé znamení jsou Ryby.",
                                            };
    // The number of days does not fit into 16 bits, so a narrower counter would show here as a
    // wrong total. The leap years leave out 1800 and 1900 and keep 2000: 56 years from 1804 to
    // 2024 in steps of four, less 1900, are 55.
    QTest::newRow("more than 65535 days") << "Petr" << d(1, 1, 1800) << d(14, 12, 2026)
                                          << QStringList {
                                                 "V pondělí 14. prosince 2026 je ti 226 let, 11 měsíců a 13 dnů.",
                                                 "Celkem jsi už na světě 82892 dnů.",
                                                 "Zažil jsi 55 přestupných let.",
                                                 "Narozeniny budeš mít za 18 dnů.",
                                                 "Narodil jsi se ve středu.",
                                                 "V tento den jsi oslavil narozeniny 34krát, naposledy v roce 2025.",
                                                 "V den tvých narozenin nemá nikdo svátek, v kalendáři stojí Nový "
                                                 "rok.",
                                                 "Tvé znamení je Kozoroh.",
                                             };
    // Before the birth the text has another shape, five lines in place of eight: nothing is said
    // of days lived, leap years or past birthdays. The wait is given twice, in years, months and
    // days and then in days alone.
    QTest::newRow("not born yet") << "Eva" << d(17, 5, 1983) << d(12, 3, 1980)
                                  << QStringList {
                                         "Ve středu 12. března 1980 ještě nejsi na světě.",
                                         "Narodíš se v úterý za 3 roky, 2 měsíce a 5 dnů.",
                                         "To je za 1161 dnů.",
                                         "V den tvých narozenin má svátek Aneta.",
                                         "Tvé znamení je Býk.",
                                     };
    // When the wait is already told in days, the line «To je za …» would only repeat it and is
    // left out. The name day then stands one place earlier than in the row above.
    QTest::newRow("not born yet, less than a month") << "Petr" << d(20, 12, 2026) << d(14, 12, 2026)
                                                     << QStringList {
                                                            "V pondělí 14. prosince 2026 ještě nejsi na světě.",
                                                            "Narodíš se v neděli za 6 dnů.",
                                                            "V den tvých narozenin má svátek Dagmar.",
                                                            "Tvé znamení je Střelec.",
                                                        };
    // Only what the day and month tell: no age, days or leap years lived,
    // no weekday of birth.
    QTest::newRow("year unknown") << "Jan" << d(24, 12, unknownBirthYear) << d(14, 12, 2026)
                                  << QStringList {
                                         "Narozeniny budeš mít za 10 dnů.",
                                         "V den tvých narozenin má svátek Adam, Eva.",
                                         "Tvé znamení je Kozoroh.",
                                     };
    // The birthday is recognised from the day and month alone; the unknown year neither hides it
    // nor brings in the sentence for someone born today.
    QTest::newRow("year unknown, birthday today") << "Jana" << d(14, 12, unknownBirthYear) << d(14, 12, 2026)
                                                  << QStringList {
                                                         "Dnes máš narozeniny, všechno nejlepší.",
                                                         "V den tvých narozenin má svátek Lýdie.",
                                                         "Tvé znamení je Střelec.",
                                                     };
    // The coming February is that of 2027, a common year, so the birthday falls on 28 February:
    // two months to 14 February and 14 days more. Counted to 1 March it would be 15. The name day
    // line still speaks of 29 February.
    QTest::newRow("year unknown, 29 February in a common year")
        << "Petr" << d(29, 2, unknownBirthYear) << d(14, 12, 2026)
        << QStringList {
               "Narozeniny budeš mít za 2 měsíce a 14 dnů.",
               "V den tvých narozenin nemá nikdo svátek, protože 29. únor bývá jen jednou za čtyři roky.",
               "Tvé znamení jsou Ryby.",
           };
}

// The surname is Novák in every row, also for Jana and Eva, so the feminine forms expected there
// cannot come from the surname.
void TestInformationText::lines()
{
    QFETCH(QString, name);
    QFETCH(Day, birthDate);
    QFETCH(Day, today);
    QFETCH(QStringList, expected);
    // The name day line is read from this file in the current folder, so it has to be there before
    // the text is built.
    m_folder->addDataFile(QStringLiteral("svatky.txt"));

    Person subject = person(name, QStringLiteral("Novák"), birthDate);
    const auto result = informationText(QDir::currentPath(), subject, today, QStringLiteral("Novák ") + name);
    // QVERIFY leaves the function when it fails, so the answer is not opened below unless there is
    // one.
    QVERIFY(result);
    QCOMPARE(result->lines, expected);
    QVERIFY(result->messages.isEmpty());
}

// The working date is 14 December 2026 in both rows. From 5 March 2001 that is 25 years to 5 March
// 2026, 9 months to 5 December and 9 days. With the year unknown the title drops it but keeps the
// dot after the month, and the age is three zeros.
void TestInformationText::titleAndComputedFields_data()
{
    QTest::addColumn<Day>("birthDate");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<int>>("age");

    QTest::newRow("a whole date") << d(5, 3, 2001) << "Jana Nováková (5.3.2001)" << QList<int> { 25, 9, 9 };
    QTest::newRow("year unknown") << d(5, 3, unknownBirthYear) << "Jana Nováková (5.3.)" << QList<int> { 0, 0, 0 };
}

void TestInformationText::titleAndComputedFields()
{
    QFETCH(Day, birthDate);
    QFETCH(QString, title);
    QFETCH(QList<int>, age);
    m_folder->addDataFile(QStringLiteral("svatky.txt"));
    Person subject = person(QStringLiteral("Jana"), QStringLiteral("Nováková"), birthDate);
    const auto result = informationText(QDir::currentPath(), subject, d(14, 12, 2026), QStringLiteral("Jana Nováková"));
    QVERIFY(result);
    QCOMPARE(result->title, title);
    // The person keeps the sex and the age the text was built from.
    QCOMPARE(subject.sex, 2);
    // The outer parentheses are needed: QCOMPARE is a macro, and braces alone do not keep the
    // commas of the list from splitting it into more arguments.
    QCOMPARE((QList<int> { subject.years, subject.months, subject.days }), age);
}

// With no birth date there is nothing to tell, and the call gives an empty answer, not a text with
// no lines. A caller has to test the answer before opening it.
void TestInformationText::withoutBirthDate()
{
    Person subject = person(QStringLiteral("Jan"), QStringLiteral("Novák"), Day::none());
    QVERIFY(!informationText(QDir::currentPath(), subject, d(14, 12, 2026), QStringLiteral("Novák Jan")));
}

void TestInformationText::nameDayLine_data()
{
    QTest::addColumn<QString>("calendar"); // "delivered", "short" or "none"
    QTest::addColumn<Day>("birthDate");
    QTest::addColumn<QString>("line");

    // One sentence for both rows without a calendar: the missing file is told whatever the birth
    // date.
    const QString missing = QStringLiteral(
        "Nemohu najít datový soubor se jmény, a proto nevím, kdo má v den tvých narozenin svátek.");
    QTest::newRow("one name") << "delivered" << d(12, 3, 1980) << "V den tvých narozenin má svátek Řehoř.";
    QTest::newRow("two names") << "delivered" << d(24, 12, 1980) << "V den tvých narozenin má svátek Adam, Eva.";
    QTest::newRow("a holiday of plural name")
        << "delivered" << d(6, 1, 1980) << "V den tvých narozenin nemá nikdo svátek, v kalendáři stojí Tři králové.";
    // The name of a holiday goes into the sentence whole, its spaces kept, and «stojí» stays
    // singular even for a plural such as Tři králové.
    QTest::newRow("a holiday of several words")
        << "delivered" << d(28, 10, 1980)
        << "V den tvých narozenin nemá nikdo svátek, v kalendáři stojí Den vzniku samostatného československého "
           "státu.";
    QTest::newRow("29 February") << "delivered" << d(29, 2, 1980)
                                 << "V den tvých narozenin nemá nikdo svátek, protože 29. únor bývá jen jednou za "
                                    "čtyři roky.";
    // The short calendar has two lines and ends long before 12 March. Such a day gets the plain
    // sentence that nobody has a name day, not the one about a missing file.
    QTest::newRow("beyond a short calendar") << "short" << d(12, 3, 1980) << "V den tvých narozenin nemá nikdo svátek.";
    QTest::newRow("no calendar") << "none" << d(12, 3, 1980) << missing;
    // The missing file is told also where the calendar would have no names.
    QTest::newRow("no calendar, 29 February") << "none" << d(29, 2, 1980) << missing;
}

void TestInformationText::nameDayLine()
{
    QFETCH(QString, calendar);
    QFETCH(Day, birthDate);
    QFETCH(QString, line);
    // «none» meets neither condition and writes nothing, which leaves the folder without a
    // calendar.
    if (calendar == u"delivered")
        m_folder->addDataFile(QStringLiteral("svatky.txt"));
    else if (calendar == u"short")
        writeFileBytes(QStringLiteral("svatky.txt"), QByteArray("Karina\r\nRadmila\r\n"));

    Person subject = person(QStringLiteral("Jan"), QStringLiteral("Novák"), birthDate);
    const auto result = informationText(QDir::currentPath(), subject, d(14, 12, 2026), QStringLiteral("Novák Jan"));
    QVERIFY(result);
    // at() needs the index to exist, so a row giving fewer than seven lines would stop the program
    // in a debug build and not merely fail.
    QCOMPARE(result->lines.at(6), line);
}

// The birthdays walked up to the working date end with 31.12.9999: one more
// year is no day of the calendar.
void TestInformationText::birthWeekdayLine_data()
{
    QTest::addColumn<Day>("birthDate");
    QTest::addColumn<Day>("today");
    QTest::addColumn<QString>("line");

    const QString once = QStringLiteral("V tento den jsi oslavil narozeniny jednou, naposledy letos.");
    QTest::newRow("born 31.12.9999, on the working date") << d(31, 12, 9999) << d(31, 12, 9999) << once;
    QTest::newRow("born 30.12.9999, working date 31.12.9999") << d(30, 12, 9999) << d(31, 12, 9999) << once;
    QTest::newRow("born 30.12.9999, on the working date") << d(30, 12, 9999) << d(30, 12, 9999) << once;
    QTest::newRow("born 1.1.9999, working date 30.12.9999") << d(1, 1, 9999) << d(30, 12, 9999) << once;
    // The working date is a birthday too, but a common year moves a date on by one weekday, so
    // only the day of birth counts and the last year stays 9998.
    QTest::newRow("born 31.12.9998, working date 31.12.9999")
        << d(31, 12, 9998) << d(31, 12, 9999) << "V tento den jsi oslavil narozeniny jednou, naposledy v roce 9998.";
    // Six years with one 29 February between them, that of 9996, move the date on by 6 + 1 = 7
    // weekdays, back to the weekday of birth. The walk has to count the last day of the calendar
    // and stop there.
    QTest::newRow("the last birthday on the weekday is 31.12.9999")
        << d(31, 12, 9993) << d(31, 12, 9999) << "V tento den jsi oslavil narozeniny 2krát, naposledy letos.";
    // The later birthdays are 28 February of 9997, 9998 and 9999, one, two and three weekdays on
    // from that of the birth, so none of them counts.
    QTest::newRow("born 29 February, working date 31.12.9999")
        << d(29, 2, 9996) << d(31, 12, 9999) << "V tento den jsi oslavil narozeniny jednou, naposledy v roce 9996.";
    QTest::newRow("born 1.1.0001, on the working date") << d(1, 1, 1) << d(1, 1, 1) << once;
    // The longest walk there is. Weekdays repeat every 400 years, and 1 January is a Monday 56
    // times in each such cycle; 25 cycles give 1400. The last of these Mondays is in 9996.
    QTest::newRow("born 1.1.0001, working date 31.12.9999")
        << d(1, 1, 1) << d(31, 12, 9999) << "V tento den jsi oslavil narozeniny 1400krát, naposledy v roce 9996.";
    QTest::newRow("born 1.1.0001, working date 30.12.9999")
        << d(1, 1, 1) << d(30, 12, 9999) << "V tento den jsi oslavil narozeniny 1400krát, naposledy v roce 9996.";
}

// No calendar is put into the folder, since the line about the weekday stands before the name day
// and does not need it.
void TestInformationText::birthWeekdayLine()
{
    QFETCH(Day, birthDate);
    QFETCH(Day, today);
    QFETCH(QString, line);

    Person subject = person(QStringLiteral("Petr"), QStringLiteral("Novák"), birthDate);
    const auto result = informationText(QDir::currentPath(), subject, today, QStringLiteral("Novák Petr"));
    QVERIFY(result);
    // value() gives an empty string when there is no such line, so a shorter text fails the
    // comparison instead of stopping the program.
    QCOMPARE(result->lines.value(5), line);
}

// Runs the tests without a graphical application, so no display is needed. The class is declared
// in a source file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestInformationText)
#include "tst_informationtext.moc"
