#include "filter/gui/filterdialog.h"
#include "support/gui/dialogy.h"
#include "support/gui/zkusebniokno.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

const QStringList vsichni { "Adam Petr", "Malá Marie", "Novák Jan", "Nováková Jana", "Stará Eva" };
const QStringList zeny { "Malá Marie", "Nováková Jana", "Stará Eva" };

// The file order gives ids 1..5; the first entry of the list is Adam Petr (id 3).
void zapispetosob()
{
    zapisosoby({
        { .firstName = "Jan", .lastName = "Novák", .birthDate = "1.6.1996", .town = "Praha 4" },
        { .firstName = "Jana", .lastName = "Nováková", .birthDate = "1.6.1996" },
        { .firstName = "Petr", .lastName = "Adam", .birthDate = "1.6.2016" },
        { .firstName = "Marie", .lastName = "Malá", .birthDate = "1.6.2016" },
        { .firstName = "Eva", .lastName = "Stará", .birthDate = "1.6.1950" },
    });
}

void klikni(RadioGroup* group, int index)
{
    QRadioButton* r = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).value(index);
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
}

QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

} // namespace

// The filter command on the main window's list.
class tst_filtrprikaz : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+F, "Žena", OK leaves the women; "&Všechny osoby" brings everyone
    // back; the dialog shows "Žena" again when reopened.
    void womenThenEveryoneAgain()
    {
        tzkusebniokno window;
        zapispetosob();
        QVERIFY(window.spust());
        QCOMPARE(window.entries(), vsichni);
        const std::int32_t current = window->currentPerson.record.id;
        const QString date = window->birthDateEdit->text();

        QList<int> combo;
        bool zacinapohlavim = false;
        tnadialogtypu<FilterDialog> ok([&](FilterDialog& d) {
            combo = { d.weekdayCombo->currentIndex(), d.zodiacCombo->currentIndex() };
            const QWidget* fokus = QApplication::focusWidget();
            zacinapohlavim = fokus && fokus->parentWidget() == d.sexGroup;
            klikni(d.sexGroup, 2);
            QTest::mouseClick(d.okButton, Qt::LeftButton);
        });
        QTest::keyClick(&window.window(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(ok.probehlo());
        QCOMPARE(combo, (QList<int> { 0, 0 })); // "nothing chosen" becomes item 0 on showing
        QVERIFY(zacinapohlavim);
        QCOMPARE(window.entries(), zeny);
        QVERIFY(window->applyFilterAction->isChecked());
        QVERIFY(!window->allPersonsAction->isChecked());
        // The current person and the detail fields stay, though filtered out.
        QCOMPARE(window->currentPerson.record.id, current);
        QCOMPARE(window->birthDateEdit->text(), date);

        window->allPersonsAction->trigger();
        QCOMPARE(window.entries(), vsichni);

        int sex = -1;
        tnadialogtypu<FilterDialog> znovu([&](FilterDialog& d) {
            sex = d.sexGroup->entry();
            d.reject();
        });
        window->filterAction->trigger();
        QVERIFY(znovu.probehlo());
        QCOMPARE(sex, 2);
    }

    // Zrušit changes neither the view nor the list, but the dialog keeps what
    // was chosen and the next rebuild in the filter view applies it.
    void cancelKeepsListThenRebuildApplies()
    {
        tzkusebniokno window;
        zapispetosob();
        QVERIFY(window.spust());

        tnadialogtypu<FilterDialog> zrusit([](FilterDialog& d) {
            klikni(d.sexGroup, 2);
            QTest::mouseClick(d.cancelButton, Qt::LeftButton);
        });
        window->filterAction->trigger();
        QVERIFY(zrusit.probehlo());
        QCOMPARE(window.entries(), vsichni);
        QVERIFY(window->allPersonsAction->isChecked());
        QVERIFY(!window->applyFilterAction->isChecked());
        QCOMPARE(window->filterDialog->sexGroup->entry(), 2);

        window->applyFilterAction->trigger();
        QCOMPARE(window.entries(), zeny);
    }

    void okWithEverythingOffKeepsAll()
    {
        tzkusebniokno window;
        zapispetosob();
        QVERIFY(window.spust());
        tnadialogtypu<FilterDialog> ok([](FilterDialog& d) { QTest::keyClick(&d, Qt::Key_Return); });
        window->filterAction->trigger();
        QVERIFY(ok.probehlo());
        QCOMPARE(window.entries(), vsichni);
        QVERIFY(window->applyFilterAction->isChecked());
    }

    // A second filter narrows the list the first left; the next rebuild
    // applies only the second to the whole file.
    void twoFiltersThenRebuild()
    {
        tzkusebniokno window;
        zapispetosob();
        QVERIFY(window.spust());

        tnadialogtypu<FilterDialog> first([](FilterDialog& d) {
            klikni(d.sexGroup, 2);
            d.okButton->click();
        });
        window->filterAction->trigger();
        QVERIFY(first.probehlo());
        QCOMPARE(window.entries(), zeny);

        tnadialogtypu<FilterDialog> druhy([](FilterDialog& d) {
            klikni(d.sexGroup, 0);
            klikni(d.ageGroup, 1);
            d.yearsSpin->setValue(18);
            d.okButton->click();
        });
        window->filterAction->trigger();
        QVERIFY(druhy.probehlo());
        QCOMPARE(window.entries(), (QStringList { "Nováková Jana", "Stará Eva" }));

        window->ageOrderAction->trigger(); // rebuilds the list in the age order
        QCOMPARE(sorted(window.entries()), (QStringList { "Novák Jan", "Nováková Jana", "Stará Eva" }));
    }

    // Date parts left at 0 ("any") show -1 once the filter has run with them.
    void dateOfBirthFieldsShowMinusOne()
    {
        tzkusebniokno window;
        zapispetosob();
        QVERIFY(window.spust());
        tnadialogtypu<FilterDialog> ok([](FilterDialog& d) {
            klikni(d.birthDateGroup, 1);
            d.birthDateYearSpin->setValue(1980);
            d.okButton->click();
        });
        window->filterAction->trigger();
        QVERIFY(ok.probehlo());
        QCOMPARE(window.entries(), (QStringList { "Adam Petr", "Malá Marie", "Novák Jan", "Nováková Jana" }));
        const FilterDialog& d = *window->filterDialog;
        QCOMPARE((QList<int> { d.birthDateDaySpin->value(), d.birthDateMonthSpin->value(), d.birthDateYearSpin->value() }),
            (QList<int> { -1, -1, 1980 }));
    }

    // A town search with a leading blank, through the dialog's edit.
    void addressText()
    {
        tzkusebniokno window;
        zapispetosob();
        QVERIFY(window.spust());
        tnadialogtypu<FilterDialog> ok([](FilterDialog& d) {
            QTest::keyClicks(d.addressEdit, QStringLiteral(" Praha"));
            d.okButton->click();
        });
        window->filterAction->trigger();
        QVERIFY(ok.probehlo());
        QCOMPARE(window.entries(), (QStringList { "Novák Jan" }));
    }
};

QTEST_MAIN(tst_filtrprikaz)
#include "tst_filtrprikaz.moc"
