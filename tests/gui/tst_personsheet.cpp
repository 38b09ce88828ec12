/*
 * Checks the texts and the visibility of the labels that describe the current person, by starting
 * the main window on a prepared data file. lines() runs once for each row of lines_data(): it sets
 * the working date, writes one person, starts the window and compares three labels through line().
 * The other two tests also read labels directly, since there a hidden label and an empty one have
 * to be told apart. In all three the person is written before start(), because the card is
 * expected to be filled with no further action.
 */
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Makes PersonSpec known to Qt's meta-type system, through which addColumn() and QFETCH() carry a
// value.
Q_DECLARE_METATYPE(PersonSpec)

// The person card of the main window: what it says of the current person on
// the working date, and that it shows nobody's data when nobody is picked.
class TestPersonSheet : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row as well as after each plain test. The fixture is a local of the
    // test and is gone by then, so a window found here has outlived it.
    void cleanup() { QVERIFY(noWindowLeft()); }

    void lines_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<PersonSpec>("spec");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QString>("nameDay");

        const QDate newYearsEve(2026, 12, 31);
        // 29. 6. has passed in 2026, so the count runs into 2027: 31 + 28 + 31 + 30 + 31 days to
        // the end of May and 29 in June make 180.
        QTest::newRow("birthday today") << newYearsEve << person("Petr", "Novák", "31.12.1961", "29.6.") << "Novák Petr"
                                        << "dnes má 65. narozeniny"
                                        << "svátek 29. 6. (za 180 dní) · Kozoroh · narozen v neděli";
        QTest::newRow("birthday tomorrow") << newYearsEve << person("Jana", "Malá", "1.1.1962") << "Malá Jana"
                                           << "64 let · zítra má 65. narozeniny"
                                           << "Kozoroh · narozena v pondělí";
        QTest::newRow("in two days") << newYearsEve << person("Jana", "Malá", "2.1.1962") << "Malá Jana"
                                     << "64 let · narozeniny za 2 dny (so 2. 1. 2027, bude 65)"
                                     << "Kozoroh · narozena v úterý";
        // The birthday was yesterday: 2026 - 1980 = 46 is reached, and the next one is 365 - 1 =
        // 364 days off.
        QTest::newRow("in 364 days") << newYearsEve << person("Jana", "Malá", "30.12.1980") << "Malá Jana"
                                     << "46 let · narozeniny za 364 dní (čt 30. 12. 2027, bude 47)"
                                     << "Kozoroh · narozena v úterý";
        QTest::newRow("29 February, the day before 28 February")
            << QDate(2027, 2, 27) << person("Jana", "Malá", "29.2.1980") << "Malá Jana"
            << "46 let · zítra má 47. narozeniny"
            << "Ryby · narozena v pátek";
        // 2027 has no 29 February, so the birthday falls on the 28th: 31 days of January + 28 =
        // 59.
        QTest::newRow("29 February counts to 28 February")
            << newYearsEve << person("Jana", "Malá", "29.2.1980") << "Malá Jana"
            << "46 let · narozeniny za 59 dní (ne 28. 2. 2027, bude 47)"
            << "Ryby · narozena v pátek";
        QTest::newRow("no birth date") << newYearsEve << person("Jana", "Nováková", "", "24.12.") << "Nováková Jana"
                                       << ""
                                       << "svátek 24. 12. (za 358 dní)";
        QTest::newRow("no surname") << newYearsEve << person("Eva", "", "5.3.1975") << "Eva"
                                    << "51 let · narozeniny za 64 dní (pá 5. 3. 2027, bude 52)"
                                    << "Ryby · narozena ve středu";
        // The birth year 1604 counts as unknown: the age, the coming age and the weekday of birth
        // drop out, while the countdown and the sign need only the day and the month.
        QTest::newRow("year unknown") << newYearsEve << person("Jan", "Malý", "24.12.1604") << "Malý Jan"
                                      << "narozeniny za 358 dní (pá 24. 12. 2027)"
                                      << "Kozoroh";
        // A birth still to come leaves the birthday line empty; the name day, the sign and the
        // weekday are given all the same.
        QTest::newRow("born after the working date")
            << newYearsEve << person("Jan", "Malý", "3.1.2027", "24.6.") << "Malý Jan"
            << ""
            << "svátek 24. 6. (za 175 dní) · Kozoroh · narozen v neděli";
    }

    void lines()
    {
        QFETCH(QDate, today);
        QFETCH(PersonSpec, spec);
        QFETCH(QString, heading);
        QFETCH(QString, birthday);
        QFETCH(QString, nameDay);
        MainWindowFixture window(today);
        writePersons({ spec });
        QVERIFY(window.start());
        QCOMPARE(line(window, "jmenoosoby"), heading);
        QCOMPARE(line(window, "narozeninyradek"), birthday);
        QCOMPARE(line(window, "svatekradek"), nameDay);
    }

    // Empty fields take no row: a person of a name and a phone shows the
    // phone alone, as a link to call.
    void emptyRowsHidden()
    {
        MainWindowFixture window;
        writePersons({ { .firstName = "Jan", .lastName = "Adam", .phone = "+420 222 333 444" } });
        QVERIFY(window.start());
        for (const char* name :
            { "datumstatic", "datumedit", "adresastatic", "adresaedit", "emailstatic", "emailedit" })
            QVERIFY2(window->findChild<QLabel*>(QString::fromLatin1(name))->isHidden(), name);
        const auto* phone = window->findChild<QLabel*>(QStringLiteral("telefonedit"));
        QVERIFY(phone->isVisible());
        // The link drops the spaces that the shown number keeps.
        QVERIFY(phone->text().contains(QStringLiteral("href=\"tel:+420222333444\"")));
        QCOMPARE(window.detail("telefonedit"), QStringLiteral("+420 222 333 444"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("telefonstatic"))->buddy(), phone);
    }

    // A search that hides the current person leaves the card asking for one.
    void nobodyWhileHidden()
    {
        MainWindowFixture window;
        writePersons({ { .firstName = "Jan", .lastName = "Adam", .birthDate = "5.3.1980", .phone = "222" } });
        QVERIFY(window.start());
        const auto* nobody = window->findChild<QLabel*>(QStringLiteral("vyberteosobu"));
        QVERIFY(!nobody->isVisible());
        window.typeSearch(QStringLiteral("xyz"));
        QVERIFY(nobody->isVisible());
        QCOMPARE(nobody->text(), QStringLiteral("Vyberte osobu"));
        // Read straight from the labels, not through line(): that returns an empty string for a
        // hidden label too, so old data left in one would go unnoticed.
        for (const char* name : { "jmenoosoby", "narozeninyradek", "datumedit", "telefonedit" })
            QVERIFY2(window->findChild<QLabel*>(QString::fromLatin1(name))->text().isEmpty(), name);
        window.field("hledani")->clear();
        QVERIFY(!nobody->isVisible());
        QCOMPARE(line(window, "jmenoosoby"), QStringLiteral("Adam Jan"));
    }

private:
    // isHidden() asks about the label's own state, not that of its parents. An expected empty
    // string is met both by a hidden label and by a shown one without text. The name has to be
    // that of an existing QLabel, as the result of findChild() is dereferenced at once.
    static QString line(MainWindowFixture& window, const char* name)
    {
        const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
        // A hidden line says nothing, whatever it held.
        return label->isHidden() ? QString() : label->text();
    }
};

QTEST_MAIN(TestPersonSheet)
#include "tst_personsheet.moc"
