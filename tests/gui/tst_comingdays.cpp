/*
 * Runs the main window on a fixed day, 31.12.2026, and checks how it announces birthdays and name
 * days to come. Each test creates the window fixture, writes its persons, then calls start() and
 * finds the strip (a label) or the pane (a list view) by object name. The expected ages and day
 * counts follow from that fixed day and reach over the turn of the year, so most dates tested lie
 * in 2027. The later tests change persons or choose one through the overviews and check that
 * strip, pane and current person agree.
 */
#include "store/addressbook.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTextDocumentFragment>

// Lets a row of test data hold the whole list of persons to be written.
Q_DECLARE_METATYPE(std::vector<PersonSpec>)

// The overviews of the coming days beside the list: the strip of today, tomorrow
// and the week above it, and the pane of the next 30 days in date order.
class TestComingDays : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, so a window left open is reported with the
    // row that left it.
    void cleanup() { QVERIFY(noWindowLeft()); }

    void strip_data()
    {
        QTest::addColumn<std::vector<PersonSpec>>("persons");
        QTest::addColumn<QString>("text");

        // His birthday on 20.6. and name day on 24.5. are months away from 31.12., so he must stay
        // out of the text in each row he is part of.
        const PersonSpec farAway = person("Adam", "Zelený", "20.6.1970", "24.5.");
        QTest::newRow("nothing within the week") << std::vector { farAway } << "";
        // The age is the one reached on the day: 2026 - 1961 = 65.
        QTest::newRow("one") << std::vector { farAway, person("Petr", "Novák", "31.12.1961") }
                             << "Dnes: Novák Petr má 65. narozeniny";
        QTest::newRow("two") << std::vector { person("Petr", "Novák", "31.12.1961"),
            person("Jana", "Malá", "", "1.1.") }
                             << "Dnes: Novák Petr má 65. narozeniny · Zítra: Malá Jana má svátek";
        // Ages in January count to 2027: Král Ivo 2027 - 1990 = 37, Eva 2027 - 1981 = 46. Seven
        // days from 31.12. end on 7.1., so Olga's 8.1. lies one day beyond. The group for the week
        // names four occasions, and Malý Jan, the fifth, is covered by the dots.
        QTest::newRow("five, and more in the week")
            << std::vector { person("Petr", "Novák", "31.12.1961"), person("Jana", "Malá", "", "1.1."),
                   person("Eva", "", "7.1.1981"), person("Ivo", "Král", "3.1.1990", "5.1."), farAway,
                   person("Olga", "Sýkorová", "8.1.1950"), person("Ivo", "Malý", "7.1.2000"),
                   person("Jan", "Malý", "7.1.2001") }
            << "Dnes: Novák Petr má 65. narozeniny · Zítra: Malá Jana má svátek · Příštích 7 dní: "
               "3. 1. Král Ivo (37), 5. 1. Král Ivo (svátek), 7. 1. Eva (46), 7. 1. Malý Ivo (27), …";
        // At a million persons a day holds thousands: the strip names ten of them.
        std::vector<PersonSpec> manyToday;
        // The first names below are in alphabetical order, so the first ten written are also the
        // first ten the strip names. Karel and Leoš, the eleventh and twelfth, give way to the
        // dots.
        QStringList firstTen;
        for (const char* name : { "Adam", "Bedřich", "Cyril", "David", "Emil", "Filip", "Gustav", "Hugo", "Ivan",
                 "Jakub", "Karel", "Leoš" }) {
            manyToday.push_back(person(QString::fromUtf8(name), "Novák", "31.12.1961"));
            if (firstTen.size() < 10)
                firstTen << QStringLiteral("Novák %1 má 65. narozeniny").arg(QString::fromUtf8(name));
        }
        QTest::newRow("twelve today") << manyToday << "Dnes: " + firstTen.join(QStringLiteral(", ")) + ", …";
        // Each occasion by its own switch: Jana's birthday switch rings no bell for her name day.
        QTest::newRow("bells") << std::vector { person("Petr", "Novák", "31.12.1961", "", true),
            person("Jana", "Malá", "2.5.1990", "1.1.", true, false),
            person("Ivo", "Král", "3.1.1990", "5.1.", false, true) }
                               << "Dnes: Novák Petr \U0001F514 má 65. narozeniny · Zítra: Malá Jana má svátek · "
                                  "Příštích 7 dní: 3. 1. Král Ivo (37), 5. 1. Král Ivo \U0001F514 (svátek)";
    }

    void strip()
    {
        QFETCH(std::vector<PersonSpec>, persons);
        QFETCH(QString, text);
        MainWindowFixture window(QDate(2026, 12, 31));
        writePersons(persons);
        QVERIFY(window.start());
        const auto* strip = window->findChild<QLabel*>(QStringLiteral("dnes"));
        // An empty expected text means that the strip is hidden, not shown blank.
        QCOMPARE(strip->isVisible(), !text.isEmpty());
        QCOMPARE(strip->accessibleDescription(), text);
    }

    // The bell follows the switch of the current person at once.
    void stripFollowsReminderSwitch()
    {
        MainWindowFixture window(QDate(2026, 12, 31));
        writePersons({ person("Petr", "Novák", "31.12.1961") });
        QVERIFY(window.start());
        const auto* strip = window->findChild<QLabel*>(QStringLiteral("dnes"));
        const auto shown = [strip] { return strip->accessibleDescription(); };
        QCOMPARE(shown(), QStringLiteral("Dnes: Novák Petr má 65. narozeniny"));
        // Petr is the one person in the book and so the current one. The first trigger switches
        // his birthday reminder on, the second one off again, and the text must change each time
        // without a restart.
        QVERIFY(window.trigger("prnarozmenu"));
        QCOMPARE(shown(), QStringLiteral("Dnes: Novák Petr \U0001F514 má 65. narozeniny"));
        QVERIFY(window.trigger("prnarozmenu"));
        QCOMPARE(shown(), QStringLiteral("Dnes: Novák Petr má 65. narozeniny"));
    }

    // A name in the strip makes its person current, even one the search hid.
    void stripLinkChoosesPerson()
    {
        MainWindowFixture window(QDate(2026, 12, 31));
        writePersons({ person("Adam", "Zelený"), person("Petr", "Novák", "31.12.1961") });
        QVERIFY(window.start());
        window.typeSearch(QStringLiteral("zel"));
        auto* strip = window->findChild<QLabel*>(QStringLiteral("dnes"));
        // The number in the link is the person's id: Petr was written second. Emitting the signal
        // stands in for the mouse click on the link.
        emit strip->linkActivated(QStringLiteral("person:2"));
        QCOMPARE(window.currentRecord().id, 2);
        // The search is cleared as well, otherwise the list would go on hiding the person just
        // chosen.
        QCOMPARE(window.field("hledani")->text(), QString());
        QCOMPARE(window.detail("datumedit"), QStringLiteral("31.12.1961"));
    }

    // In date order, following an edit, an add and a delete.
    void paneFollowsChanges()
    {
        MainWindowFixture window(QDate(2026, 12, 31));
        writePersons({ person("Adam", "Zelený", "20.1.1970"), person("Petr", "Novák", "2.1.1961", "31.12."),
            person("Olga", "Sýkorová", "8.5.1950") });
        QVERIFY(window.start());
        auto* pane = window->findChild<QListView*>(QStringLiteral("nejblizsioslavy"));
        QVERIFY(pane->isVisible());
        const auto lines = [pane] {
            QStringList texts;
            for (int row = 0; row < pane->model()->rowCount(); ++row)
                texts << pane->model()->index(row, 0).data().toString();
            return texts;
        };
        // Days count from 31.12.2026: 20.1. is 20 days away, and Adam turns 2027 - 1970 = 57.
        // Olga's birthday in May is beyond the 30 days, so she has no line yet.
        QCOMPARE(lines(),
            (QStringList { "dnes · čt 31. 12. · Novák Petr · svátek",
                "za 2 dny · so 2. 1. · Novák Petr · 66 let · narozeniny",
                "za 20 dní · st 20. 1. · Zelený Adam · 57 let · narozeniny" }));

        Person olga;
        // Loading and saving the same Person changes the stored one. The new date, 1.1., brings
        // Olga into the pane as tomorrow's line, with 2027 - 1950 = 77 years.
        window.book().loadPerson(olga, 3);
        olga.record.birthDate = testDate(QStringLiteral("1.1.1950"));
        window.book().savePerson(olga);
        Person eva;
        eva.record = makeRecord(person("Eva", "Malá", "", "5.1."), 0);
        window.book().savePerson(eva);
        IdList removed;
        // Adam has the id 1, and his line of 20.1. must go.
        QVERIFY(!window.book().removePersons({ 1 }, removed).hasWarning());
        QCOMPARE(lines(),
            (QStringList { "dnes · čt 31. 12. · Novák Petr · svátek",
                "zítra · pá 1. 1. · Sýkorová Olga · 77 let · narozeniny",
                "za 2 dny · so 2. 1. · Novák Petr · 66 let · narozeniny", "za 5 dní · út 5. 1. · Malá Eva · svátek" }));

        // A line activated (a double-click) makes its person current.
        QCOMPARE(window.currentRecord().id, 1);
        emit pane->activated(pane->model()->index(3, 0));
        QCOMPARE(window.currentRecord().id, 3);

        // The menu item hides the pane, and the choice must survive a restart. The pane is looked
        // up anew afterwards instead of using the old pointer.
        QVERIFY(window.trigger("nejblizsioslavymenu"));
        QVERIFY(!pane->isVisible());
        QVERIFY(window.restart());
        QVERIFY(!window->findChild<QListView*>(QStringLiteral("nejblizsioslavy"))->isVisible());
    }
};

QTEST_MAIN(TestComingDays)
#include "tst_comingdays.moc"
