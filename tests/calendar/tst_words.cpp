/*
 * Checks the Czech wording of counts, months and weekdays together with the date arithmetic it
 * serves: the difference of two dates, a person's age and the time left to the next birthday.
 * Every test but two takes its cases from a `_data` slot, whose rows Qt Test feeds one by one to
 * the slot of the same name. The expected values fit together: a period is years, months and days
 * with zero parts left out, and the wait for a birthday is such a period up to the next
 * celebration.
 */
#include "calendar/date.h"
#include "calendar/wordforms.h"

#include <QDate>
#include <QSet>
#include <QTest>

namespace {
Day date(QDate d)
{
    return Day::fromQDate(d);
}
} // namespace

// Rows stay in QDate and are converted by date() at the call. The leading `::` reaches the free
// function, which the slot of the same name would otherwise hide.
class TestWords : public QObject
{
    Q_OBJECT

private slots:
    void pluralForm_data();
    void pluralForm();
    void monthName_data();
    void monthName();
    void dayName_data();
    void dayName();
    void dayNamesDifferInTwoLetters();
    void bySex_data();
    void bySex();
    void dateDifference_data();
    void dateDifference();
    void computeAge();
    void periodText_data();
    void periodText();
    void nextBirthday_data();
    void nextBirthday();
    void timeUntilBirthday_data();
    void timeUntilBirthday();
};

// 1 takes the first form, 2 to 4 the second and every other count, 0 included, the third. With
// `formOnly` the choice is the same, but the number is left out.
void TestWords::pluralForm_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<bool>("formOnly");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("few");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("result");

    QTest::newRow("1 rok") << qint64(1) << false << "rok" << "roky" << "let" << "1 rok";
    QTest::newRow("3 roky") << qint64(3) << false << "rok" << "roky" << "let" << "3 roky";
    QTest::newRow("0 let") << qint64(0) << false << "rok" << "roky" << "let" << "0 let";
    QTest::newRow("12 měsíců") << qint64(12) << false << "měsíc" << "měsíce" << "měsíců" << "12 měsíců";
    QTest::newRow("jsou bez čísla") << qint64(2) << true << "je" << "jsou" << "je" << "jsou";

    // Only 2, 3 and 4 themselves take the middle form.
    QTest::newRow("0 jiný") << qint64(0) << false << "den" << "dny" << "dnů" << "0 dnů";
    QTest::newRow("1 jeden") << qint64(1) << false << "den" << "dny" << "dnů" << "1 den";
    QTest::newRow("2 dva až čtyři") << qint64(2) << false << "den" << "dny" << "dnů" << "2 dny";
    QTest::newRow("4 dva až čtyři") << qint64(4) << false << "den" << "dny" << "dnů" << "4 dny";
    QTest::newRow("5 jiný") << qint64(5) << false << "den" << "dny" << "dnů" << "5 dnů";
    // The whole number decides, not its last digit: 21 and 22 take "let", though 1 and 2 take
    // "rok" and "roky".
    QTest::newRow("21 jiný") << qint64(21) << false << "rok" << "roky" << "let" << "21 let";
    QTest::newRow("22 jiný") << qint64(22) << false << "rok" << "roky" << "let" << "22 let";
    // The forms are used as given, so a caller may put the full stop into them.
    QTest::newRow("tečka je součástí tvaru") << qint64(3) << false << "den." << "dny." << "dnů." << "3 dny.";

    QTest::newRow("bez čísla jeden") << qint64(1) << true << "je" << "jsou" << "je" << "je";
    QTest::newRow("bez čísla jiný") << qint64(7) << true << "je" << "jsou" << "je" << "je";

    // Nothing is cut to 16 bits: 65537 would read as 1 and 65538 as 2.
    QTest::newRow("70000 let") << qint64(70000) << false << "rok" << "roky" << "let" << "70000 let";
    QTest::newRow("65537 není 1") << qint64(65537) << false << "rok" << "roky" << "let" << "65537 let";
    QTest::newRow("65538 není 2") << qint64(65538) << false << "den" << "dny" << "dnů" << "65538 dnů";
}

void TestWords::pluralForm()
{
    QFETCH(qint64, count);
    QFETCH(bool, formOnly);
    QFETCH(QString, one);
    QFETCH(QString, few);
    QFETCH(QString, other);
    QFETCH(QString, result);
    QCOMPARE(::pluralForm(count, one, few, other, formOnly), result);
}

// Months are numbered from 1 and named in the genitive, the form that follows a day number, as in
// "24. června".
void TestWords::monthName_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("nazev");
    const char* const names[] = {"ledna", "února", "března", "dubna", "května", "června",
                                 "července", "srpna", "září", "října", "listopadu", "prosince"};
    for (int m = 1; m <= 12; ++m)
        QTest::addRow("%d", m) << m << QString::fromUtf8(names[m - 1]);
}

void TestWords::monthName()
{
    QFETCH(int, month);
    QFETCH(QString, nazev);
    QCOMPARE(::monthName(month), nazev);
}

// The names are in the accusative, hence "neděli", "středu" and "sobotu". 2 June 2024 is a Sunday,
// so the first seven rows run through one whole week.
void TestWords::dayName_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("nazev");
    QTest::newRow("neděle") << QDate(2024, 6, 2) << "neděli";
    QTest::newRow("pondělí") << QDate(2024, 6, 3) << "pondělí";
    QTest::newRow("úterý") << QDate(2024, 6, 4) << "úterý";
    QTest::newRow("středa") << QDate(2024, 6, 5) << "středu";
    QTest::newRow("čtvrtek") << QDate(2024, 6, 6) << "čtvrtek";
    QTest::newRow("pátek") << QDate(2024, 6, 7) << "pátek";
    QTest::newRow("sobota") << QDate(2024, 6, 8) << "sobotu";
    QTest::newRow("počátek počítání 30.12.1899") << QDate(1899, 12, 30) << "sobotu";
    QTest::newRow("29.2.2000") << QDate(2000, 2, 29) << "úterý";
}

void TestWords::dayName()
{
    QFETCH(QDate, day);
    QFETCH(QString, nazev);
    QCOMPARE(::dayName(date(day)), nazev);
}

void TestWords::dayNamesDifferInTwoLetters()
{
    // The day-of-week tool finds a weekday by the first two letters of its name.
    QSet<QString> starts;
    // One letter would not do: "pondělí" and "pátek" share theirs, and so do "středu" and
    // "sobotu". Seven different starts in the set mean that no two weekdays clash.
    for (int i = 0; i < 7; ++i)
        starts.insert(::dayName(date(QDate(2024, 6, 2).addDays(i))).left(2));
    QCOMPARE(starts.size(), 7);
}

// Only 1 selects the first, masculine form. 0 and any unknown value fall to the second, so an
// unset sex reads as feminine.
void TestWords::bySex_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("form");
    QTest::newRow("muž") << 1 << "narodil";
    QTest::newRow("žena") << 2 << "narodila";
    QTest::newRow("neurčeno") << 0 << "narodila";
    QTest::newRow("jiná hodnota") << 3 << "narodila";
}

void TestWords::bySex()
{
    QFETCH(int, sex);
    QFETCH(QString, form);
    QCOMPARE(::bySex(QStringLiteral("narodil"), QStringLiteral("narodila"), std::uint8_t(sex)), form);
}

// When the later day of the month is the smaller one, a month is borrowed: the one before the
// later date. From 15 March 2000 to 10 March 2001 that is February with 28 days, so 28 - 15 + 10 =
// 23 days and 11 months.
void TestWords::dateDifference_data()
{
    QTest::addColumn<QDate>("earlier");
    QTest::addColumn<QDate>("later");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("days");

    // The borrowed February has 28 days, fewer than the starting day 31. The start counts as its
    // last day, which leaves 1 day up to 1 March and never a negative number.
    QTest::newRow("31. den před 28denním únorem") << QDate(2000, 1, 31) << QDate(2001, 3, 1) << 1 << 1 << 1;
    QTest::newRow("skoro rok") << QDate(2000, 3, 15) << QDate(2001, 3, 10) << 0 << 11 << 23;
    QTest::newRow("přes Nový rok") << QDate(2026, 12, 14) << QDate(2027, 1, 1) << 0 << 0 << 18;
    QTest::newRow("týž den") << QDate(2001, 5, 17) << QDate(2001, 5, 17) << 0 << 0 << 0;
    QTest::newRow("celé roky") << QDate(1970, 5, 10) << QDate(2000, 5, 10) << 30 << 0 << 0;
    QTest::newRow("den před výročím") << QDate(1970, 5, 10) << QDate(2000, 5, 9) << 29 << 11 << 29;
    // The borrowed month is February of the later date's year.
    QTest::newRow("přestupný únor stačí") << QDate(2004, 1, 28) << QDate(2004, 3, 1) << 0 << 1 << 2;
    QTest::newRow("přestupný únor nestačí") << QDate(2004, 1, 30) << QDate(2004, 3, 1) << 0 << 1 << 1;
    QTest::newRow("běžný únor") << QDate(2003, 1, 28) << QDate(2003, 3, 1) << 0 << 1 << 1;
    QTest::newRow("únor pozdějšího roku, běžný") << QDate(2000, 1, 28) << QDate(2001, 3, 1) << 1 << 1 << 1;
    QTest::newRow("únor pozdějšího roku, přestupný") << QDate(2003, 1, 28) << QDate(2004, 3, 1) << 1 << 1 << 2;
    QTest::newRow("31. před 30denním měsícem") << QDate(2001, 3, 31) << QDate(2001, 5, 1) << 0 << 1 << 1;
    QTest::newRow("vypůjčený prosinec") << QDate(2000, 12, 25) << QDate(2001, 1, 5) << 0 << 0 << 11;
    // The day before the anniversary borrows January: 31 - 29 + 28 = 30 days, and the year is not
    // yet complete.
    QTest::newRow("narozen 29.2.") << QDate(2000, 2, 29) << QDate(2023, 2, 28) << 22 << 11 << 30;
    // With the dates reversed only the years go negative: -1 year and -1 day become -2 years, 11
    // months and 31 - 2 + 1 = 30 days.
    QTest::newRow("pozdější před dřívějším") << QDate(2001, 1, 2) << QDate(2000, 1, 1) << -2 << 11 << 30;
}

void TestWords::dateDifference()
{
    QFETCH(QDate, earlier);
    QFETCH(QDate, later);
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(int, days);
    // No row expects -99, so an output that the function leaves unset shows up as a failure.
    int r = -99;
    int m = -99;
    int d = -99;
    ::dateDifference(date(earlier), date(later), r, m, d);
    QCOMPARE(r, years);
    QCOMPARE(m, months);
    QCOMPARE(d, days);
}

// The age is written into the person, not returned. The dates are those of the row for the day
// before an anniversary in dateDifference_data, so both must agree on 29, 11 and 29.
void TestWords::computeAge()
{
    Person person;
    person.record.birthDate = date(QDate(1970, 5, 10)).toStored();
    ::computeAge(person, date(QDate(2000, 5, 9)));
    QCOMPARE(person.years, 29);
    QCOMPARE(person.months, 11);
    QCOMPARE(person.days, 29);
}

// Zero parts are dropped, the last two that remain are joined by "a", an earlier one by a comma,
// and a full stop ends the text.
void TestWords::periodText_data()
{
    QTest::addColumn<qint64>("years");
    QTest::addColumn<qint64>("months");
    QTest::addColumn<qint64>("days");
    QTest::addColumn<QString>("text");

    QTest::newRow("vše") << qint64(30) << qint64(2) << qint64(5) << "30 let, 2 měsíce a 5 dnů.";
    QTest::newRow("bez měsíců") << qint64(30) << qint64(0) << qint64(5) << "30 let a 5 dnů.";
    QTest::newRow("bez dnů") << qint64(30) << qint64(2) << qint64(0) << "30 let a 2 měsíce.";
    QTest::newRow("jen rok") << qint64(1) << qint64(0) << qint64(0) << "1 rok.";
    QTest::newRow("po jednom") << qint64(1) << qint64(1) << qint64(1) << "1 rok, 1 měsíc a 1 den.";
    QTest::newRow("bez roků") << qint64(0) << qint64(11) << qint64(23) << "11 měsíců a 23 dnů.";
    QTest::newRow("jen dny") << qint64(0) << qint64(0) << qint64(4) << "4 dny.";
    QTest::newRow("jen měsíce") << qint64(0) << qint64(3) << qint64(0) << "3 měsíce.";
    // With nothing to name the text is empty, without even the full stop, so a caller needs its
    // own words for a period of no length.
    QTest::newRow("nic") << qint64(0) << qint64(0) << qint64(0) << "";
    QTest::newRow("70000 let") << qint64(70000) << qint64(0) << qint64(0) << "70000 let.";
}

void TestWords::periodText()
{
    QFETCH(qint64, years);
    QFETCH(qint64, months);
    QFETCH(qint64, days);
    QFETCH(QString, text);
    QCOMPARE(::periodText(years, months, days), text);
}

// The reference day itself counts: on the birthday the result is that same day, and only the day
// after moves on to the next year.
void TestWords::nextBirthday_data()
{
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QDate>("reference");
    QTest::addColumn<QDate>("birthday");

    QTest::newRow("letos později") << QDate(1990, 12, 24) << QDate(2020, 12, 14) << QDate(2020, 12, 24);
    QTest::newRow("dnes") << QDate(1990, 12, 24) << QDate(2020, 12, 24) << QDate(2020, 12, 24);
    QTest::newRow("včera byly") << QDate(1990, 12, 24) << QDate(2020, 12, 25) << QDate(2021, 12, 24);
    QTest::newRow("dřívější měsíc") << QDate(1990, 3, 5) << QDate(2021, 4, 1) << QDate(2022, 3, 5);
    // Someone born on 29 February celebrates on 28 February in a common year.
    QTest::newRow("29.2. do běžného roku") << QDate(2000, 2, 29) << QDate(2022, 3, 1) << QDate(2023, 2, 28);
    QTest::newRow("29.2. v den 28.2.") << QDate(2000, 2, 29) << QDate(2023, 2, 28) << QDate(2023, 2, 28);
    // The year of the celebration decides, not the year of the reference day: from 1 March 2023
    // the next one falls in 2024, which has a 29 February.
    QTest::newRow("29.2. do přestupného roku") << QDate(2000, 2, 29) << QDate(2023, 3, 1) << QDate(2024, 2, 29);
    QTest::newRow("29.2. v přestupném roce") << QDate(2000, 2, 29) << QDate(2024, 2, 28) << QDate(2024, 2, 29);
}

void TestWords::nextBirthday()
{
    QFETCH(QDate, birthDate);
    QFETCH(QDate, reference);
    QFETCH(QDate, birthday);
    QCOMPARE((::nextBirthday(date(birthDate), date(reference))).toQDate(), birthday);
}

// The text is the period from the reference day to the next birthday. After 25 December 2020 that
// is 24 December 2021: 11 months and, borrowing November, 30 - 25 + 24 = 29 days.
void TestWords::timeUntilBirthday_data()
{
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QDate>("reference");
    QTest::addColumn<QString>("text");

    const QString greeting = QStringLiteral("Dnes máš narozeniny, všechno nejlepší.");
    QTest::newRow("za 10 dnů") << QDate(1990, 12, 24) << QDate(2020, 12, 14) << "10 dnů.";
    // On the day itself the period would be empty text, so the greeting stands in its place.
    QTest::newRow("dnes") << QDate(1990, 12, 24) << QDate(2020, 12, 24) << greeting;
    QTest::newRow("den po") << QDate(1990, 12, 24) << QDate(2020, 12, 25) << "11 měsíců a 29 dnů.";
    QTest::newRow("měsíce a dny") << QDate(1980, 3, 5) << QDate(2021, 1, 2) << "2 měsíce a 3 dny.";
    QTest::newRow("zítra") << QDate(1980, 3, 5) << QDate(2021, 3, 4) << "1 den.";
    QTest::newRow("29.2. slaví 28.2.") << QDate(2000, 2, 29) << QDate(2023, 2, 28) << greeting;
    QTest::newRow("29.2. den předem") << QDate(2000, 2, 29) << QDate(2023, 2, 27) << "1 den.";
    QTest::newRow("29.2. po 28.2.") << QDate(2000, 2, 29) << QDate(2023, 3, 1) << "11 měsíců a 28 dnů.";
    QTest::newRow("29.2. v přestupném roce") << QDate(2000, 2, 29) << QDate(2024, 2, 29) << greeting;
    // The year of birth plays no part, so a birth ten years ahead still gives the 9 days from 1 to
    // 10 June.
    QTest::newRow("narozen po pracovním datu") << QDate(2030, 6, 10) << QDate(2020, 6, 1) << "9 dnů.";
}

void TestWords::timeUntilBirthday()
{
    QFETCH(QDate, birthDate);
    QFETCH(QDate, reference);
    QFETCH(QString, text);
    QCOMPARE(::timeUntilBirthday(date(birthDate), date(reference)), text);
}

// No display is needed, as only a core application is started; the moc output is included here
// because the class lives in this source file.
QTEST_GUILESS_MAIN(TestWords)
#include "tst_words.moc"
