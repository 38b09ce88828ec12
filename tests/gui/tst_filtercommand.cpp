#include "filter/gui/filterdialog.h"
#include "filter/gui/radiogroup.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

const QStringList everyone { "Adam Petr", "Malá Marie", "Novák Jan", "Nováková Jana", "Stará Eva" };
const QStringList women { "Malá Marie", "Nováková Jana", "Stará Eva" };

// The file order gives ids 1..5; the first entry of the list is Adam Petr (id 3).
void writeFivePersons()
{
    writePersons({
        { .firstName = "Jan", .lastName = "Novák", .birthDate = "1.6.1996", .town = "Praha 4" },
        { .firstName = "Jana", .lastName = "Nováková", .birthDate = "1.6.1996" },
        { .firstName = "Petr", .lastName = "Adam", .birthDate = "1.6.2016" },
        { .firstName = "Marie", .lastName = "Malá", .birthDate = "1.6.2016" },
        { .firstName = "Eva", .lastName = "Stará", .birthDate = "1.6.1950" },
    });
}

void click(RadioGroup* group, int index)
{
    QRadioButton* r = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).value(index);
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
}

// What the dialog shows when it is opened again; it is closed with Zrušit.
FilterCriteria chosenInDialog(MainWindowFixture& window)
{
    FilterCriteria shown;
    DialogActionOf<FilterDialog> again([&](FilterDialog& dialog) {
        shown = dialog.criteria();
        dialog.reject();
    });
    if (!window.trigger("Filtr1") || !again.ran())
        qFatal("The filter dialog did not open");
    return shown;
}

QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

} // namespace

// The filter command on the main window's list.
class TestFilterCommand : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(noWindowLeft()); }

    // Ctrl+F, "Žena", OK leaves the women; "&Všechny osoby" brings everyone
    // back; the dialog shows "Žena" again when reopened.
    void womenThenEveryoneAgain()
    {
        MainWindowFixture window;
        writeFivePersons();
        QVERIFY(window.start());
        QCOMPARE(window.entries(), everyone);
        const std::int32_t current = window.currentRecord().id;
        const QString date = window.detail("datumedit");

        QList<int> combo;
        bool startsAtSex = false;
        DialogActionOf<FilterDialog> ok([&](FilterDialog& dialog) {
            const FilterDialogControls d(dialog);
            combo = { d.weekdayCombo->currentIndex(), d.zodiacCombo->currentIndex() };
            const QWidget* focused = QApplication::focusWidget();
            startsAtSex = focused && focused->parentWidget() == d.sexGroup;
            click(d.sexGroup, 2);
            QTest::mouseClick(d.okButton, Qt::LeftButton);
        });
        QTest::keyClick(&window.window(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(ok.ran());
        QCOMPARE(combo, (QList<int> { 0, 0 })); // "nothing chosen" becomes item 0 on showing
        QVERIFY(startsAtSex);
        QCOMPARE(window.entries(), women);
        QVERIFY(window.action("Poutfiltr1")->isChecked());
        QVERIFY(!window.action("Vechnyosoby1")->isChecked());
        // The current person stays, though filtered out; the card shows no
        // data of a person the list does not show.
        QCOMPARE(window.currentRecord().id, current);
        QCOMPARE(window.detail("datumedit"), QString());

        QVERIFY(window.trigger("Vechnyosoby1"));
        QCOMPARE(window.entries(), everyone);
        QCOMPARE(window.detail("datumedit"), date);

        QCOMPARE(chosenInDialog(window).sex, SexChoice::female);
    }

    // Zrušit changes neither the view nor the list, but the dialog keeps what
    // was chosen and the next rebuild in the filter view applies it.
    void cancelKeepsListThenRebuildApplies()
    {
        MainWindowFixture window;
        writeFivePersons();
        QVERIFY(window.start());

        DialogActionOf<FilterDialog> cancel([](FilterDialog& dialog) {
            const FilterDialogControls d(dialog);
            click(d.sexGroup, 2);
            QTest::mouseClick(d.cancelButton, Qt::LeftButton);
        });
        QVERIFY(window.trigger("Filtr1"));
        QVERIFY(cancel.ran());
        QCOMPARE(window.entries(), everyone);
        QVERIFY(window.action("Vechnyosoby1")->isChecked());
        QVERIFY(!window.action("Poutfiltr1")->isChecked());
        QCOMPARE(chosenInDialog(window).sex, SexChoice::female);

        QVERIFY(window.trigger("Poutfiltr1"));
        QCOMPARE(window.entries(), women);
    }

    void okWithEverythingOffKeepsAll()
    {
        MainWindowFixture window;
        writeFivePersons();
        QVERIFY(window.start());
        DialogActionOf<FilterDialog> ok([](FilterDialog& dialog) {
            const FilterDialogControls d(dialog);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        QVERIFY(window.trigger("Filtr1"));
        QVERIFY(ok.ran());
        QCOMPARE(window.entries(), everyone);
        QVERIFY(window.action("Poutfiltr1")->isChecked());
    }

    // A second filter narrows the list the first left; the next rebuild
    // applies only the second to the whole file.
    void twoFiltersThenRebuild()
    {
        MainWindowFixture window;
        writeFivePersons();
        QVERIFY(window.start());

        DialogActionOf<FilterDialog> first([](FilterDialog& dialog) {
            const FilterDialogControls d(dialog);
            click(d.sexGroup, 2);
            d.okButton->click();
        });
        QVERIFY(window.trigger("Filtr1"));
        QVERIFY(first.ran());
        QCOMPARE(window.entries(), women);

        DialogActionOf<FilterDialog> second([](FilterDialog& dialog) {
            const FilterDialogControls d(dialog);
            click(d.sexGroup, 0);
            click(d.ageGroup, 1);
            d.yearsSpin->setValue(18);
            d.okButton->click();
        });
        QVERIFY(window.trigger("Filtr1"));
        QVERIFY(second.ran());
        QCOMPARE(window.entries(), (QStringList { "Nováková Jana", "Stará Eva" }));

        QVERIFY(window.trigger("Podlevku1")); // rebuilds the list in the age order
        QCOMPARE(sorted(window.entries()), (QStringList { "Novák Jan", "Nováková Jana", "Stará Eva" }));
    }

    // Date parts left at 0 ("any") show -1 once the filter has run with them.
    void dateOfBirthFieldsShowMinusOne()
    {
        MainWindowFixture window;
        writeFivePersons();
        QVERIFY(window.start());
        DialogActionOf<FilterDialog> ok([](FilterDialog& dialog) {
            const FilterDialogControls d(dialog);
            click(d.birthDateGroup, 1);
            d.birthDateYearSpin->setValue(1980);
            d.okButton->click();
        });
        QVERIFY(window.trigger("Filtr1"));
        QVERIFY(ok.ran());
        QCOMPARE(window.entries(), (QStringList { "Adam Petr", "Malá Marie", "Novák Jan", "Nováková Jana" }));
        const FilterCriteria shown = chosenInDialog(window);
        QCOMPARE((QList<int> { shown.birthDateDay, shown.birthDateMonth, shown.birthDateYear }),
            (QList<int> { -1, -1, 1980 }));
    }

    // A town search with a leading blank, through the dialog's edit.
    void addressText()
    {
        MainWindowFixture window;
        writeFivePersons();
        QVERIFY(window.start());
        DialogActionOf<FilterDialog> ok([](FilterDialog& dialog) {
            const FilterDialogControls d(dialog);
            QTest::keyClicks(d.addressEdit, QStringLiteral(" Praha"));
            d.okButton->click();
        });
        QVERIFY(window.trigger("Filtr1"));
        QVERIFY(ok.ran());
        QCOMPARE(window.entries(), (QStringList { "Novák Jan" }));
    }
};

QTEST_MAIN(TestFilterCommand)
#include "tst_filtercommand.moc"
