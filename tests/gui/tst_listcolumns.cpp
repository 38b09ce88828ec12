#include "session/personlistmodel.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>

Q_DECLARE_METATYPE(PersonSpec)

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

        QTest::newRow("birthday today") << person("Petr", "Novák", "31.12.1961", "29.6.")
                                        << QStringList { "Novák Petr", "31. 12.", "dnes", "65", "29. 6." };
        QTest::newRow("tomorrow") << person("Jana", "Malá", "1.1.1962")
                                  << QStringList { "Malá Jana", "1. 1.", "zítra", "64", "" };
        QTest::newRow("in five days") << person("Jana", "Malá", "5.1.2000")
                                      << QStringList { "Malá Jana", "5. 1.", "za 5 dní", "26", "" };
        QTest::newRow("29 February in a common year")
            << person("Jana", "Malá", "29.2.1980") << QStringList { "Malá Jana", "29. 2.", "za 59 dní", "46", "" };
        QTest::newRow("year unknown") << person("Jan", "Malý", "24.12.1604")
                                      << QStringList { "Malý Jan", "24. 12.", "za 358 dní", "", "" };
        QTest::newRow("no birth date") << person("Eva", "", "", "24.12.")
                                       << QStringList { "Eva", "", "", "", "24. 12." };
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
        for (int column = 0; column < model->columnCount(); ++column)
            shown << model->index(0, column).data().toString();
        QCOMPARE(shown, columns);
        QStringList headers;
        for (int column = 0; column < model->columnCount(); ++column)
            headers << model->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList { "Jméno", "Narozeniny", "Za", "Věk", "Svátek" }));
    }

    // «Za» and «Věk» follow a new working date.
    void followWorkingDate()
    {
        MainWindowFixture window(QDate(2026, 12, 31));
        writePersons({ person("Jana", "Malá", "1.1.1962") });
        QVERIFY(window.start());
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
        const auto clickSection = [&](int section) {
            const QPoint at(
                header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        };
        clickSection(PersonListModel::AgeColumn);
        QCOMPARE(window.personList().order(), PersonListModel::Order::ByAge);
        QVERIFY(window.action("Podlevku1")->isChecked());
        QCOMPARE(window.entries(), (QStringList { "Zelený Adam", "Černý Petr" }));
        clickSection(PersonListModel::NameColumn);
        QCOMPARE(window.personList().order(), PersonListModel::Order::ByName);
        QVERIFY(!window.action("Podlevku1")->isChecked());
        QCOMPARE(window.entries(), (QStringList { "Černý Petr", "Zelený Adam" }));
    }
};

QTEST_MAIN(TestListColumns)
#include "tst_listcolumns.moc"
