/*
 * Checks the person list through its model and its header. The tests write persons, start the
 * fixture on a fixed working date where the text depends on it, and read the cells as strings.
 * Header clicks and the column menu are driven by real events sent to the header's viewport.
 * ColumnMenuChoice must exist before the menu is asked for, since it acts from inside the menu's
 * Show event.
 */
#include "session/personlistmodel.h"
#include "store/addressbook.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QTreeView>

// Lets a whole person description stand as a column of the test table.
Q_DECLARE_METATYPE(PersonSpec)

namespace {

// Chooses an item of the header's column menu once the menu is shown, as the user does.
class ColumnMenuChoice : public QObject {
public:
    // Filtering on the application object shows this class the events of every widget, so it needs
    // no pointer to a menu that does not exist yet.
    explicit ColumnMenuChoice(QString text)
        : m_text(std::move(text))
    {
        qApp->installEventFilter(this);
    }
    ~ColumnMenuChoice() override { qApp->removeEventFilter(this); }
    [[nodiscard]] bool ran() const { return m_ran; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        // Only the first showing of the menu with this object name is answered; other events and
        // other menus pass untouched.
        if (event->type() != QEvent::Show || !menu || menu->objectName() != QStringLiteral("sloupcemenu") || m_ran)
            return false;
        for (QAction* action : menu->actions())
            if (action->text() == m_text) {
                // Set before the action is triggered, so a menu shown in consequence of it is not
                // answered a second time. It stays false when no item has the text, which is how
                // the test learns of a missing entry.
                m_ran = true;
                action->trigger();
            }
        // Queued, so that the menu closes after its Show event has been dealt with and not in the
        // middle of it. It is closed without a match too, so the test is not left waiting.
        QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
        return false;
    }

private:
    QString m_text;
    bool m_ran = false;
};

} // namespace

// The columns of the person list: what each says of a person on the working
// date, and that a click on a header asks for one of the list's two orders.
class TestListColumns : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(noWindowLeft()); }

    void texts_data()
    {
        QTest::addColumn<PersonSpec>("spec");
        QTest::addColumn<QStringList>("columns");

        // With 31. 12. 2026 as the working date, 2026 - 1961 = 65: on the birthday itself the new
        // age already counts.
        PersonSpec inBrno = person("Petr", "Novák", "31.12.1961", "29.6.");
        inBrno.town = QStringLiteral("Brno-Žabovřesky");
        QTest::newRow("birthday today") << inBrno
                                        << QStringList { "Novák Petr", "31. 12.", "dnes", "65", "29. 6.",
                                               "Brno-Žabovřesky" };
        QTest::newRow("tomorrow") << person("Jana", "Malá", "1.1.1962")
                                  << QStringList { "Malá Jana", "1. 1.", "zítra", "64", "", "" };
        // The age is the one reached on the working date, not the one to come: 26 here, though the
        // birthday in five days will be the 27th.
        QTest::newRow("in five days") << person("Jana", "Malá", "5.1.2000")
                                      << QStringList { "Malá Jana", "5. 1.", "za 5 dní", "26", "", "" };
        // 2027 has no 29 February. 31 days of January and 28 of February make 59, so the birthday
        // is counted to 28 February and not to 1 March.
        QTest::newRow("29 February in a common year")
            << person("Jana", "Malá", "29.2.1980") << QStringList { "Malá Jana", "29. 2.", "za 59 dní", "46", "", "" };
        // The year 1604 stands for an unknown one, so the age stays empty while the countdown
        // still works: 24 December is day 358 of 2027.
        QTest::newRow("year unknown") << person("Jan", "Malý", "24.12.1604")
                                      << QStringList { "Malý Jan", "24. 12.", "za 358 dní", "", "", "" };
        QTest::newRow("no birth date") << person("Eva", "", "", "24.12.")
                                       << QStringList { "Eva", "", "", "", "24. 12.", "" };
    }

    void texts()
    {
        QFETCH(PersonSpec, spec);
        QFETCH(QStringList, columns);
        MainWindowFixture window(QDate(2026, 12, 31));
        writePersons({ spec });
        QVERIFY(window.start());
        const QAbstractItemModel* model = window.list()->model();
        QStringList shown;
        // Reads the model and not the view, so the town is compared even while its column is
        // hidden.
        for (int column = 0; column < model->columnCount(); ++column)
            shown << model->index(0, column).data().toString();
        QCOMPARE(shown, columns);
        QStringList headers;
        for (int column = 0; column < model->columnCount(); ++column)
            headers << model->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList { "Jméno", "Narozeniny", "Za", "Věk", "Svátek", "Obec" }));
    }

    // «Obec» is hidden until the header's menu shows it; it follows an edit
    // and stays shown after a restart.
    void townColumnOnRequest()
    {
        MainWindowFixture window(QDate(2026, 12, 31));
        PersonSpec spec = person("Petr", "Novák");
        spec.town = QStringLiteral("Brno");
        writePersons({ spec });
        QVERIFY(window.start());
        QHeaderView* header = window.list()->header();
        QVERIFY(header->isSectionHidden(PersonListModel::TownColumn));

        ColumnMenuChoice choice(QStringLiteral("Obec"));
        // Qt's context menu event needs the point twice, in the viewport's coordinates and on the
        // screen.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), header->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(header->viewport(), &click);
        QVERIFY(choice.ran());
        QVERIFY(!header->isSectionHidden(PersonListModel::TownColumn));
        // Asks the fixture for the list and the cell at every call, so it shows the present text
        // and not one kept from before the edit.
        const auto town
            = [&window] { return window.list()->model()->index(0, PersonListModel::TownColumn).data().toString(); };
        QCOMPARE(town(), QStringLiteral("Brno"));

        Person petr;
        // The only person written has the id 1.
        window.book().loadPerson(petr, 1);
        setFieldText(u"Hradec Králové", petr.record.town);
        window.book().savePerson(petr);
        // Nothing refreshes the list in between: saving through the book must be enough for the
        // model to show the new town.
        QCOMPARE(town(), QStringLiteral("Hradec Králové"));

        QVERIFY(window.restart());
        QVERIFY(!window.list()->header()->isSectionHidden(PersonListModel::TownColumn));
    }

    // «Za» and «Věk» follow a new working date.
    void followWorkingDate()
    {
        MainWindowFixture window(QDate(2026, 12, 31));
        writePersons({ person("Jana", "Malá", "1.1.1962") });
        QVERIFY(window.start());
        // One day on, from 31. 12. 2026 to the birthday on 1. 1. 2027: the countdown turns from
        // «zítra» to «dnes» and the age from 64 to 65.
        window.session().setWorkingDate(Day::fromQDate(QDate(2027, 1, 1)));
        const QAbstractItemModel* model = window.list()->model();
        QCOMPARE(model->index(0, PersonListModel::CountdownColumn).data().toString(), QStringLiteral("dnes"));
        QCOMPARE(model->index(0, PersonListModel::AgeColumn).data().toString(), QStringLiteral("65"));
    }

    void headerClickChoosesOrder()
    {
        MainWindowFixture window;
        writePersons({ person("Adam", "Zelený", "1.1.1950"), person("Petr", "Černý", "1.1.1990") });
        QVERIFY(window.start());
        QHeaderView* header = window.list()->header();
        // Aims at the middle of the section, away from its edges, where a press would begin a
        // resize instead of a click.
        const auto clickSection = [&](int section) {
            const QPoint at(
                header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        };
        clickSection(PersonListModel::AgeColumn);
        QCOMPARE(window.personList().order(), PersonListModel::Order::ByAge);
        QVERIFY(window.action("Podlevku1")->isChecked());
        // The older person comes first by age, 1950 before 1990. By name the same two stand the
        // other way round, so each order can be told from the other.
        QCOMPARE(window.entries(), (QStringList { "Zelený Adam", "Černý Petr" }));
        clickSection(PersonListModel::NameColumn);
        QCOMPARE(window.personList().order(), PersonListModel::Order::ByName);
        QVERIFY(!window.action("Podlevku1")->isChecked());
        QCOMPARE(window.entries(), (QStringList { "Černý Petr", "Zelený Adam" }));
    }
};

QTEST_MAIN(TestListColumns)
#include "tst_listcolumns.moc"
