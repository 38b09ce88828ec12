/*
 * Checks how parseVCardDate() reads a date, both from plain text and from a BDAY property with
 * parameters. The text rows settle which spellings count, what an impossible date gives and when
 * the year is left open; the property rows settle how VALUE and X-APPLE-OMIT-YEAR change that
 * reading. A result without a year is still valid, so the tests map the missing year to a number
 * and compare it like the other fields.
 */
#include "exchange/vcard.h"
#include "exchange/vcarddate.h"

#include <QTest>

namespace {
// Stands for an empty optional in an int column; the years the rows accept start at 1, so it
// cannot be mistaken for one.
constexpr int noYear = -1;
}

class tst_VCardDate : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void valueType_data();
    void valueType();
    void appleOmittedYear_data();
    void appleOmittedYear();
};

void tst_VCardDate::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");

    const auto date = [](const char* text, int year, int month, int day) {
        QTest::newRow(text) << QString::fromLatin1(text) << true << year << month << day;
    };
    const auto none = [](const char* tag, const char* text) {
        QTest::newRow(tag) << QString::fromLatin1(text) << false << noYear << 0 << 0;
    };

    date("1980-03-12", 1980, 3, 12);
    date("19800312", 1980, 3, 12);
    date("--1224", noYear, 12, 24);
    date("--12-24", noYear, 12, 24);
    // Without a year 29 February has to pass, as some years have it.
    date("--0229", noYear, 2, 29);
    // 1604 means that the year is not known; as a leap year it can carry 29 February too, as the
    // next row does.
    date("1604-08-15", noYear, 8, 15);
    date("16040229", noYear, 2, 29);
    date("1984-02-29", 1984, 2, 29);
    date("2000-02-29", 2000, 2, 29);
    // A birth just after midnight in Prague is the evening before in UTC; the
    // written day stands.
    date("1980-03-12T10:00:00Z", 1980, 3, 12);
    date("19800312T100000+0100", 1980, 3, 12);
    // 00:30 at +0200 is 22:30 UTC on 11 March, so converting would give day 11.
    date("19800312T003000+0200", 1980, 3, 12);
    date("1980-03-12t10:00", 1980, 3, 12);
    date(" 1980-03-12 ", 1980, 3, 12);
    date("0001-01-01", 1, 1, 1);
    date("9999-12-31", 9999, 12, 31);

    // Read as year 1972, month 31, day 1.
    none("day and month swapped", "19723101");
    none("29 February of a common year", "1985-02-29");
    none("1900 was not a leap year", "1900-02-29");
    none("31 April", "1980-04-31");
    none("month 0", "1980-00-12");
    none("day 0", "--1200");
    none("month 13", "--1301");
    none("year 0", "0000-03-12");
    none("month without a day", "1980-03");
    none("year alone", "1980");
    none("day alone", "---24");
    none("time alone", "T100000");
    // Separators go with both gaps or with neither.
    none("mixed separators", "1980-0312");
    none("one-digit parts", "1980-3-12");
    none("Czech order", "12.3.1980");
    none("letters", "198O-03-12");
    // The sign fills the place of a digit, and a number parser that takes a sign would read the
    // year 980.
    none("sign", "+980-03-12");
    none("Arabic-Indic digits", "١٩٨٠-٠٣-١٢");
    none("empty", "");
    none("text", "kolem roku 1800");
}

void tst_VCardDate::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);

    const VCardDate date = parseVCardDate(text);
    QCOMPARE(date.valid, valid);
    QCOMPARE(date.year.value_or(noYear), year);
    QCOMPARE(date.month, month);
    QCOMPARE(date.day, day);
}

void tst_VCardDate::valueType_data()
{
    QTest::addColumn<QStringList>("valueParam");
    QTest::addColumn<bool>("valid");

    QTest::newRow("none") << QStringList() << true;
    QTest::newRow("date") << QStringList { "date" } << true;
    QTest::newRow("date-and-or-time") << QStringList { "date-and-or-time" } << true;
    QTest::newRow("text") << QStringList { "text" } << false;
    QTest::newRow("TEXT") << QStringList { "TEXT" } << false;
}

// A date-looking value declared as text is what someone typed, not a date.
void tst_VCardDate::valueType()
{
    QFETCH(QStringList, valueParam);

    VCardProperty birthday;
    birthday.name = QStringLiteral("BDAY");
    birthday.value = QStringLiteral("1980-03-12");
    // An empty list leaves VALUE out altogether, which differs from a parameter with no values.
    if (!valueParam.isEmpty())
        birthday.params.insert(QStringLiteral("VALUE"), valueParam);
    QTEST(parseVCardDate(birthday).valid, "valid");
}

void tst_VCardDate::appleOmittedYear_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("omitted");
    QTest::addColumn<int>("year");

    QTest::newRow("1604") << "1604-12-24" << QStringList { "1604" } << noYear;
    QTest::newRow("another year") << "1900-12-24" << QStringList { "1900" } << noYear;
    QTest::newRow("basic form") << "19001224" << QStringList { "1900" } << noYear;
    // The parameter drops the year when it names the date's own; 1604 says nothing about 1980.
    QTest::newRow("not the date's year") << "1980-12-24" << QStringList { "1604" } << 1980;
    QTest::newRow("without the parameter") << "1980-12-24" << QStringList() << 1980;
}

// Apple's address book keeps a birthday without a year in some year and says so.
void tst_VCardDate::appleOmittedYear()
{
    QFETCH(QString, value);
    QFETCH(QStringList, omitted);

    VCardProperty birthday;
    birthday.name = QStringLiteral("BDAY");
    birthday.value = value;
    if (!omitted.isEmpty())
        birthday.params.insert(QStringLiteral("X-APPLE-OMIT-YEAR"), omitted);
    const VCardDate date = parseVCardDate(birthday);
    QVERIFY(date.valid);
    QTEST(date.year.value_or(noYear), "year");
    // Dropping the year must leave month and day as they were in the value.
    QCOMPARE(date.month, 12);
    QCOMPARE(date.day, 24);
}

QTEST_APPLESS_MAIN(tst_VCardDate)
#include "tst_vcarddate.moc"
