#include "calendar/date.h"
#include "reports/comparison.h"

#include <QTest>

namespace {
double d(int day, int month, int year)
{
    return makeDate(year, month, day);
}
} // namespace

class TestComparison : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
};

void TestComparison::lines_data()
{
    QTest::addColumn<QString>("jmenoa");
    QTest::addColumn<double>("datuma");
    QTest::addColumn<QString>("jmenob");
    QTest::addColumn<double>("datumb");
    QTest::addColumn<bool>("oldestFirst");
    QTest::addColumn<QStringList>("ocekavane");

    const QString novak = QStringLiteral("Novák Jan");
    const QString mala = QStringLiteral("Malá Eva");
    QTest::newRow("older first, from the oldest")
        << novak << d(12, 3, 1980) << mala << d(17, 5, 1983) << true
        << QStringList { "Novák Jan je starší než Malá Eva o 3 roky, 2 měsíce a 5 dnů.", "Je tedy starší o 1161 dnů." };
    QTest::newRow("older first, from the youngest")
        << novak << d(12, 3, 1980) << mala << d(17, 5, 1983) << false
        << QStringList { "Malá Eva je mladší než Novák Jan o 3 roky, 2 měsíce a 5 dnů.", "Je tedy mladší o 1161 dnů." };
    QTest::newRow("younger first, from the oldest")
        << mala << d(17, 5, 1983) << novak << d(12, 3, 1980) << true
        << QStringList { "Novák Jan je starší než Malá Eva o 3 roky, 2 měsíce a 5 dnů.", "Je tedy starší o 1161 dnů." };
    QTest::newRow("younger first, from the youngest")
        << mala << d(17, 5, 1983) << novak << d(12, 3, 1980) << false
        << QStringList { "Malá Eva je mladší než Novák Jan o 3 roky, 2 měsíce a 5 dnů.", "Je tedy mladší o 1161 dnů." };
    QTest::newRow("same date, list order") << mala << d(12, 3, 1980) << novak << d(12, 3, 1980) << true
                                           << QStringList { "Malá Eva a Novák Jan jsou stejně staří." };
    QTest::newRow("less than a month") << novak << d(12, 3, 1980) << mala << d(2, 4, 1980) << true
                                       << QStringList { "Novák Jan je starší než Malá Eva o 21 dnů." };
    QTest::newRow("one year over a leap day")
        << novak << d(1, 1, 1980) << mala << d(1, 1, 1981) << true
        << QStringList { "Novák Jan je starší než Malá Eva o 1 rok.", "Je tedy starší o 366 dnů." };
    QTest::newRow("exactly one month") << novak << d(1, 2, 1980) << mala << d(1, 3, 1980) << true
                                       << QStringList { "Novák Jan je starší než Malá Eva o 1 měsíc.",
                                              "Je tedy starší o 29 dnů." };
    QTest::newRow("more than 65535 days")
        << novak << d(1, 1, 1800) << mala << d(1, 1, 2000) << true
        << QStringList { "Novák Jan je starší než Malá Eva o 200 let.", "Je tedy starší o 73048 dnů." };
    QTest::newRow("no date of birth") << novak << d(12, 3, 1980) << mala << 0.0 << true
                                      << QStringList { "Malá Eva nemá zadané datum narození." };
    QTest::newRow("neither has a date of birth")
        << novak << 0.0 << mala << 0.0 << false
        << QStringList { "Novák Jan nemá zadané datum narození.", "Malá Eva nemá zadané datum narození." };
}

void TestComparison::lines()
{
    QFETCH(QString, jmenoa);
    QFETCH(double, datuma);
    QFETCH(QString, jmenob);
    QFETCH(double, datumb);
    QFETCH(bool, oldestFirst);
    QFETCH(QStringList, ocekavane);

    const Answer answer = comparePersons({ jmenoa, datuma }, { jmenob, datumb }, oldestFirst);
    QCOMPARE(answer.title, QStringLiteral("Porovnání osob"));
    QCOMPARE(answer.lines, ocekavane);
    QVERIFY(answer.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestComparison)
#include "tst_comparison.moc"
