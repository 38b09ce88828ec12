/*
 * Checks the conversion between a stored Record and the texts and check marks of PersonDetails, in
 * both directions. Dates are the delicate part: a text without a year is stored under a fixed
 * year, 1900 for a name day and unknownBirthYear for a birth date, and is shown without it again.
 * Several tests go there and back, to show that saving a person without a change alters nothing.
 * The system date is fixed in init(), because a date typed without its last dot takes the current
 * year.
 */
#include "calendar/date.h"
#include "calendar/clock.h"
#include "editing/persondetails.h"

#include "support/testday.h"

#include <QtTest>

#include <cstring>

namespace {

// The texts, both dates and all four flags are set, so that a field which detailsToRecord()
// wrongly keeps or wrongly clears is noticed. The values are already in the form a save produces:
// reminder flags of 1 and a name day in 1900.
Record fullRecord()
{
    Record record;
    setFieldText(u"Jana", record.firstName);
    setFieldText(u"Nováková", record.lastName);
    setFieldText(u"Dlouhá 12", record.street);
    setFieldText(u"Český Krumlov", record.town);
    setFieldText(u"381 01", record.postCode);
    setFieldText(u"380 123 456", record.phone);
    setFieldText(u"603 123 456", record.mobile);
    setFieldText(u"jana@example.cz", record.email);
    record.birthDate = makeDate(1975, 3, 5).toStored();
    record.nameDay = makeDate(1900, 12, 24).toStored();
    record.id = 7;
    record.remindBirthday = 1;
    record.remindNameDay = 1;
    record.birthdayReminded = 1;
    record.nameDayReminded = 1;
    return record;
}

} // namespace

class TestPersonDataConversion : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        setSystemDateSource([] { return QDate(2026, 3, 10); });
    }
    void cleanup() { setSystemDateSource({}); }

    void nameDay_data();
    void nameDay();
    void birthDate_data();
    void birthDate();
    void fromRecord();
    void toRecord();
    void unchangedEditKeepsRecord();
    void shorterTextClearsRestOfField();
    void fiftyCharacters();
    void flags_data();
    void flags();
};

void TestPersonDataConversion::nameDay_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Day>("stored");
    QTest::addColumn<QString>("shown");

    // The last dot decides: 24.12. leaves the year out and is stored under 1900, while 24.12 in
    // the next row takes the current year.
    QTest::newRow("24.12. je rok 1900") << "24.12." << makeDate(1900, 12, 24) << "24.12.";
    QTest::newRow("24.12 je rok hodin") << "24.12" << makeDate(2026, 12, 24) << "24.12.";
    QTest::newRow("celé datum") << "1.5.2001" << makeDate(2001, 5, 1) << "1.5.";
    QTest::newRow("mezery") << " 3 . 1 ." << makeDate(1900, 1, 3) << "3.1.";
}

void TestPersonDataConversion::nameDay()
{
    QFETCH(QString, typed);
    QFETCH(Day, stored);
    QFETCH(QString, shown);

    QCOMPARE(parseNameDay(typed), std::optional<Day>(stored));
    QCOMPARE(nameDayText(stored), shown);
    // Shown again and saved unchanged, it keeps its day and month.
    const DateParts c = splitDate(stored);
    // The stored year may change here: 1.5.2001 is shown as 1.5. and would be saved as 1 May 1900.
    // Only day and month have to survive.
    QCOMPARE(parseNameDay(shown), std::optional<Day>(makeDate(1900, c.month, c.day)));
}

void TestPersonDataConversion::birthDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Day>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("celé datum") << "5.3.1975" << makeDate(1975, 3, 5) << "5.3.1975";
    QTest::newRow("24.12. je rok neznámý") << "24.12." << makeDate(unknownBirthYear, 12, 24) << "24.12.";
    QTest::newRow("s mezerou") << "24. 12." << makeDate(unknownBirthYear, 12, 24) << "24.12.";
    // This row works only while unknownBirthYear is a leap year, since other years have no 29
    // February.
    QTest::newRow("29.2. bez roku") << "29.2." << makeDate(unknownBirthYear, 2, 29) << "29.2.";
    QTest::newRow("24.12 je rok hodin") << "24.12" << makeDate(2026, 12, 24) << "24.12.2026";
    // 1604 is the year that stands for unknown, so a birth date really typed with it cannot be
    // told from one without a year and loses it on display.
    QTest::newRow("rok 1604 napsaný") << "1.5.1604" << makeDate(unknownBirthYear, 5, 1) << "1.5.";
}

// What the dialog or an imported card hands over is stored, shown again
// and, saved unchanged, stays the same day.
void TestPersonDataConversion::birthDate()
{
    QFETCH(QString, typed);
    QFETCH(Day, stored);
    QFETCH(QString, shown);

    PersonDetails details;
    details.firstName = QStringLiteral("Petr");
    details.birthDate = typed;
    Record record;
    detailsToRecord(details, record);
    QCOMPARE(Day::fromStored(record.birthDate), stored);
    const PersonDetails again = detailsFromRecord(record);
    QCOMPARE(again.birthDate, shown);
    // The second save goes into the same record from the shown text, and the stored day must not
    // move; 24.12. must not turn into 24 December 2026 on the way.
    detailsToRecord(again, record);
    QCOMPARE(Day::fromStored(record.birthDate), stored);
}

void TestPersonDataConversion::fromRecord()
{
    const PersonDetails details = detailsFromRecord(fullRecord());
    QCOMPARE(details.firstName, QStringLiteral("Jana"));
    QCOMPARE(details.lastName, QStringLiteral("Nováková"));
    QCOMPARE(details.birthDate, QStringLiteral("5.3.1975"));
    QCOMPARE(details.nameDay, QStringLiteral("24.12."));
    QCOMPARE(details.street, QStringLiteral("Dlouhá 12"));
    QCOMPARE(details.town, QStringLiteral("Český Krumlov"));
    QCOMPARE(details.postCode, QStringLiteral("381 01"));
    QCOMPARE(details.phone, QStringLiteral("380 123 456"));
    QCOMPARE(details.mobile, QStringLiteral("603 123 456"));
    QCOMPARE(details.email, QStringLiteral("jana@example.cz"));
    QVERIFY(details.remindBirthday);
    QVERIFY(details.remindNameDay);

    Record undated;
    setFieldText(u"Petr", undated.firstName);
    undated.remindBirthday = 2; // any non-zero byte is set
    const PersonDetails undatedData = detailsFromRecord(undated);
    QVERIFY(undatedData.birthDate.isEmpty());
    QVERIFY(undatedData.nameDay.isEmpty());
    QVERIFY(undatedData.remindBirthday);
    QVERIFY(!undatedData.remindNameDay);
}

void TestPersonDataConversion::toRecord()
{
    PersonDetails details;
    details.firstName = QStringLiteral("Petr");
    details.birthDate = QStringLiteral("5.3.1975");
    details.nameDay = QStringLiteral("29.6.");
    details.remindBirthday = true;
    details.remindNameDay = true;

    // Starts from a full record: the fields that details leaves empty, such as the last name and
    // the e-mail, must be cleared and not keep their old text.
    Record record = fullRecord();
    detailsToRecord(details, record);
    QCOMPARE(fieldText(record.firstName), QStringLiteral("Petr"));
    QCOMPARE(fieldText(record.lastName), QString());
    QCOMPARE(fieldText(record.email), QString());
    QCOMPARE(record.birthDate, makeDate(1975, 3, 5).toStored());
    QCOMPARE(record.nameDay, makeDate(1900, 6, 29).toStored());
    QCOMPARE(record.remindBirthday, 1);
    QCOMPARE(record.remindNameDay, 1);
    // The fields without a control stay.
    QCOMPARE(record.id, 7);
    QCOMPARE(record.birthdayReminded, 1);
    QCOMPARE(record.nameDayReminded, 1);

    details.birthDate.clear();
    details.nameDay.clear();
    detailsToRecord(details, record);
    QCOMPARE(record.birthDate, 0.0);
    QCOMPARE(record.nameDay, 0.0);
}

void TestPersonDataConversion::unchangedEditKeepsRecord()
{
    const Record original = fullRecord();
    Record record = original;
    detailsToRecord(detailsFromRecord(original), record);
    // Compares the raw bytes, unused ends of the text fields included. It holds because
    // fullRecord() is already in saved form; a name day kept under 2001, for instance, would come
    // back under 1900.
    QCOMPARE(QByteArrayView(reinterpret_cast<const char*>(&record), sizeof record),
        QByteArrayView(reinterpret_cast<const char*>(&original), sizeof original));
}

void TestPersonDataConversion::shorterTextClearsRestOfField()
{
    Record record = fullRecord();
    setFieldText(u"Maxmiliánová-Šťastná", record.lastName);
    PersonDetails details = detailsFromRecord(record);
    details.lastName = QStringLiteral("Bo");
    detailsToRecord(details, record);
    // The whole field is compared, so letters of the longer name left behind Bo would show: after
    // the two bytes of the name, only zeros may follow.
    QCOMPARE(QByteArray(record.lastName, fieldLength), QByteArray("Bo") + QByteArray(fieldLength - 2, '\0'));
}

void TestPersonDataConversion::fiftyCharacters()
{
    PersonDetails details;
    // The text fills the field to the last place. The letter ž takes two bytes in UTF-8, so it
    // fits only with one byte for each character, and reading it back must stop at the end of the
    // field without relying on a terminator.
    details.firstName = QString(fieldLength, QChar(u'ž'));
    Record record;
    detailsToRecord(details, record);
    QCOMPARE(fieldText(record.firstName), details.firstName);
    QCOMPARE(fieldText(record.lastName), QString());
}

void TestPersonDataConversion::flags_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("birthdayChecked");
    QTest::addColumn<QString>("nameDay");
    QTest::addColumn<bool>("nameDayChecked");
    QTest::addColumn<int>("remindBirthday");
    QTest::addColumn<int>("remindNameDay");
    QTest::addColumn<bool>("lookUp");

    // The birthday check mark counts only with a date; without one the flag is stored as 0, and no
    // lookup is asked for.
    QTest::newRow("bez data narození nikdy") << "" << true << "" << false << 0 << 0 << false;
    QTest::newRow("s datem podle zaškrtnutí") << "5.3.1975" << true << "" << false << 1 << 0 << false;
    QTest::newRow("s datem nezaškrtnuto") << "5.3.1975" << false << "" << false << 0 << 0 << false;
    QTest::newRow("svátek zaškrtnut") << "" << false << "24.12." << true << 0 << 1 << false;
    QTest::newRow("svátek nezaškrtnut") << "" << false << "24.12." << false << 0 << 0 << false;
    // A check mark without a name day cannot remind of anything yet: the flag is 0, and
    // needsNameDayLookup() reports that the day has to be found first.
    QTest::newRow("bez svátku, zaškrtnuto: hledat") << "" << false << "" << true << 0 << 0 << true;
}

void TestPersonDataConversion::flags()
{
    QFETCH(QString, date);
    QFETCH(bool, birthdayChecked);
    QFETCH(QString, nameDay);
    QFETCH(bool, nameDayChecked);
    QFETCH(int, remindBirthday);
    QFETCH(int, remindNameDay);
    QFETCH(bool, lookUp);

    PersonDetails details;
    details.firstName = QStringLiteral("Jan");
    details.birthDate = date;
    details.remindBirthday = birthdayChecked;
    details.nameDay = nameDay;
    details.remindNameDay = nameDayChecked;
    // A record whose flags were on: the rule sets both, it never keeps them.
    Record record = fullRecord();
    detailsToRecord(details, record);
    QCOMPARE(int(record.remindBirthday), remindBirthday);
    QCOMPARE(int(record.remindNameDay), remindNameDay);
    QCOMPARE(needsNameDayLookup(details), lookUp);
}

QTEST_GUILESS_MAIN(TestPersonDataConversion)
#include "tst_persondataconversion.moc"
