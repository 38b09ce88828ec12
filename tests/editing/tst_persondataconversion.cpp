#include "calendar/date.h"
#include "calendar/clock.h"
#include "editing/persondetails.h"

#include "support/testday.h"

#include <QtTest>

#include <cstring>

namespace {

Record fullRecord()
{
    Record z;
    setFieldText(u"Jana", z.firstName);
    setFieldText(u"Nováková", z.lastName);
    setFieldText(u"Dlouhá 12", z.street);
    setFieldText(u"Český Krumlov", z.town);
    setFieldText(u"381 01", z.postCode);
    setFieldText(u"380 123 456", z.phone);
    setFieldText(u"603 123 456", z.mobile);
    setFieldText(u"jana@example.cz", z.email);
    z.birthDate = makeDate(1975, 3, 5).toStored();
    z.nameDay = makeDate(1900, 12, 24).toStored();
    z.id = 7;
    z.remindBirthday = 1;
    z.remindNameDay = 1;
    z.birthdayReminded = 1;
    z.nameDayReminded = 1;
    return z;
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
    QTest::addColumn<QString>("napsany");
    QTest::addColumn<Day>("stored");
    QTest::addColumn<QString>("zobrazeny");

    QTest::newRow("24.12. je rok 1900") << "24.12." << makeDate(1900, 12, 24) << "24.12.";
    QTest::newRow("24.12 je rok hodin") << "24.12" << makeDate(2026, 12, 24) << "24.12.";
    QTest::newRow("celé datum") << "1.5.2001" << makeDate(2001, 5, 1) << "1.5.";
    QTest::newRow("mezery") << " 3 . 1 ." << makeDate(1900, 1, 3) << "3.1.";
}

void TestPersonDataConversion::nameDay()
{
    QFETCH(QString, napsany);
    QFETCH(Day, stored);
    QFETCH(QString, zobrazeny);

    QCOMPARE(parseNameDay(napsany), std::optional<Day>(stored));
    QCOMPARE(nameDayText(stored), zobrazeny);
    // Shown again and saved unchanged, it keeps its day and month.
    const DateParts c = splitDate(stored);
    QCOMPARE(parseNameDay(zobrazeny), std::optional<Day>(makeDate(1900, c.month, c.day)));
}

void TestPersonDataConversion::fromRecord()
{
    const PersonDetails u = detailsFromRecord(fullRecord());
    QCOMPARE(u.firstName, QStringLiteral("Jana"));
    QCOMPARE(u.lastName, QStringLiteral("Nováková"));
    QCOMPARE(u.birthDate, QStringLiteral("5.3.1975"));
    QCOMPARE(u.nameDay, QStringLiteral("24.12."));
    QCOMPARE(u.street, QStringLiteral("Dlouhá 12"));
    QCOMPARE(u.town, QStringLiteral("Český Krumlov"));
    QCOMPARE(u.postCode, QStringLiteral("381 01"));
    QCOMPARE(u.phone, QStringLiteral("380 123 456"));
    QCOMPARE(u.mobile, QStringLiteral("603 123 456"));
    QCOMPARE(u.email, QStringLiteral("jana@example.cz"));
    QVERIFY(u.remindBirthday);
    QVERIFY(u.remindNameDay);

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
    PersonDetails u;
    u.firstName = QStringLiteral("Petr");
    u.birthDate = QStringLiteral("5.3.1975");
    u.nameDay = QStringLiteral("29.6.");
    u.remindBirthday = true;
    u.remindNameDay = true;

    Record z = fullRecord();
    detailsToRecord(u, z);
    QCOMPARE(fieldText(z.firstName), QStringLiteral("Petr"));
    QCOMPARE(fieldText(z.lastName), QString());
    QCOMPARE(fieldText(z.email), QString());
    QCOMPARE(z.birthDate, makeDate(1975, 3, 5).toStored());
    QCOMPARE(z.nameDay, makeDate(1900, 6, 29).toStored());
    QCOMPARE(z.remindBirthday, 1);
    QCOMPARE(z.remindNameDay, 1);
    // The fields without a control stay.
    QCOMPARE(z.id, 7);
    QCOMPARE(z.birthdayReminded, 1);
    QCOMPARE(z.nameDayReminded, 1);

    u.birthDate.clear();
    u.nameDay.clear();
    detailsToRecord(u, z);
    QCOMPARE(z.birthDate, 0.0);
    QCOMPARE(z.nameDay, 0.0);
}

void TestPersonDataConversion::unchangedEditKeepsRecord()
{
    const Record original = fullRecord();
    Record z = original;
    detailsToRecord(detailsFromRecord(original), z);
    QCOMPARE(QByteArrayView(reinterpret_cast<const char*>(&z), sizeof z),
        QByteArrayView(reinterpret_cast<const char*>(&original), sizeof original));
}

void TestPersonDataConversion::shorterTextClearsRestOfField()
{
    Record z = fullRecord();
    setFieldText(u"Maxmiliánová-Šťastná", z.lastName);
    PersonDetails u = detailsFromRecord(z);
    u.lastName = QStringLiteral("Bo");
    detailsToRecord(u, z);
    QCOMPARE(QByteArray(z.lastName, fieldLength), QByteArray("Bo") + QByteArray(fieldLength - 2, '\0'));
}

void TestPersonDataConversion::fiftyCharacters()
{
    PersonDetails u;
    u.firstName = QString(fieldLength, QChar(u'ž'));
    Record z;
    detailsToRecord(u, z);
    QCOMPARE(fieldText(z.firstName), u.firstName);
    QCOMPARE(fieldText(z.lastName), QString());
}

void TestPersonDataConversion::flags_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("narozcheck");
    QTest::addColumn<QString>("nameDay");
    QTest::addColumn<bool>("svatcheck");
    QTest::addColumn<int>("remindBirthday");
    QTest::addColumn<int>("remindNameDay");
    QTest::addColumn<bool>("hledat");

    QTest::newRow("bez data narození nikdy") << "" << true << "" << false << 0 << 0 << false;
    QTest::newRow("s datem podle zaškrtnutí") << "5.3.1975" << true << "" << false << 1 << 0 << false;
    QTest::newRow("s datem nezaškrtnuto") << "5.3.1975" << false << "" << false << 0 << 0 << false;
    QTest::newRow("svátek zaškrtnut") << "" << false << "24.12." << true << 0 << 1 << false;
    QTest::newRow("svátek nezaškrtnut") << "" << false << "24.12." << false << 0 << 0 << false;
    QTest::newRow("bez svátku, zaškrtnuto: hledat") << "" << false << "" << true << 0 << 0 << true;
}

void TestPersonDataConversion::flags()
{
    QFETCH(QString, date);
    QFETCH(bool, narozcheck);
    QFETCH(QString, nameDay);
    QFETCH(bool, svatcheck);
    QFETCH(int, remindBirthday);
    QFETCH(int, remindNameDay);
    QFETCH(bool, hledat);

    PersonDetails u;
    u.firstName = QStringLiteral("Jan");
    u.birthDate = date;
    u.remindBirthday = narozcheck;
    u.nameDay = nameDay;
    u.remindNameDay = svatcheck;
    // A record whose flags were on: the rule sets both, it never keeps them.
    Record z = fullRecord();
    detailsToRecord(u, z);
    QCOMPARE(int(z.remindBirthday), remindBirthday);
    QCOMPARE(int(z.remindNameDay), remindNameDay);
    QCOMPARE(needsNameDayLookup(u), hledat);
}

QTEST_GUILESS_MAIN(TestPersonDataConversion)
#include "tst_persondataconversion.moc"
