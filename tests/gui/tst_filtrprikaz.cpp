#include "forms/unit10.h"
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

void klikni(tradioskupina* skupina, int index)
{
    QRadioButton* r = skupina->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).value(index);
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
        tzkusebniokno okno;
        zapispetosob();
        QVERIFY(okno.spust());
        QCOMPARE(okno.polozky(), vsichni);
        const std::int32_t current = okno->aktosoba.record.id;
        const QString date = okno->datumedit->text();

        QList<int> combo;
        bool zacinapohlavim = false;
        tnadialogtypu<TForm10> ok([&](TForm10& d) {
            combo = { d.denvtydnucombo->currentIndex(), d.znamenicombo->currentIndex() };
            const QWidget* fokus = QApplication::focusWidget();
            zacinapohlavim = fokus && fokus->parentWidget() == d.pohlavirgroup;
            klikni(d.pohlavirgroup, 2);
            QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        });
        QTest::keyClick(&okno.okno(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(ok.probehlo());
        QCOMPARE(combo, (QList<int> { 0, 0 })); // "nothing chosen" becomes item 0 on showing
        QVERIFY(zacinapohlavim);
        QCOMPARE(okno.polozky(), zeny);
        QVERIFY(okno->Poutfiltr1->isChecked());
        QVERIFY(!okno->Vechnyosoby1->isChecked());
        // The current person and the detail fields stay, though filtered out.
        QCOMPARE(okno->aktosoba.record.id, current);
        QCOMPARE(okno->datumedit->text(), date);

        okno->Vechnyosoby1->trigger();
        QCOMPARE(okno.polozky(), vsichni);

        int sex = -1;
        tnadialogtypu<TForm10> znovu([&](TForm10& d) {
            sex = d.pohlavirgroup->polozka();
            d.reject();
        });
        okno->Filtr1->trigger();
        QVERIFY(znovu.probehlo());
        QCOMPARE(sex, 2);
    }

    // Zrušit changes neither the view nor the list, but the dialog keeps what
    // was chosen and the next rebuild in the filter view applies it.
    void cancelKeepsListThenRebuildApplies()
    {
        tzkusebniokno okno;
        zapispetosob();
        QVERIFY(okno.spust());

        tnadialogtypu<TForm10> zrusit([](TForm10& d) {
            klikni(d.pohlavirgroup, 2);
            QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
        });
        okno->Filtr1->trigger();
        QVERIFY(zrusit.probehlo());
        QCOMPARE(okno.polozky(), vsichni);
        QVERIFY(okno->Vechnyosoby1->isChecked());
        QVERIFY(!okno->Poutfiltr1->isChecked());
        QCOMPARE(okno->Form10->pohlavirgroup->polozka(), 2);

        okno->Poutfiltr1->trigger();
        QCOMPARE(okno.polozky(), zeny);
    }

    void okWithEverythingOffKeepsAll()
    {
        tzkusebniokno okno;
        zapispetosob();
        QVERIFY(okno.spust());
        tnadialogtypu<TForm10> ok([](TForm10& d) { QTest::keyClick(&d, Qt::Key_Return); });
        okno->Filtr1->trigger();
        QVERIFY(ok.probehlo());
        QCOMPARE(okno.polozky(), vsichni);
        QVERIFY(okno->Poutfiltr1->isChecked());
    }

    // A second filter narrows the list the first left; the next rebuild
    // applies only the second to the whole file.
    void twoFiltersThenRebuild()
    {
        tzkusebniokno okno;
        zapispetosob();
        QVERIFY(okno.spust());

        tnadialogtypu<TForm10> first([](TForm10& d) {
            klikni(d.pohlavirgroup, 2);
            d.BitBtn1->click();
        });
        okno->Filtr1->trigger();
        QVERIFY(first.probehlo());
        QCOMPARE(okno.polozky(), zeny);

        tnadialogtypu<TForm10> druhy([](TForm10& d) {
            klikni(d.pohlavirgroup, 0);
            klikni(d.vekrgroup, 1);
            d.letspin->setValue(18);
            d.BitBtn1->click();
        });
        okno->Filtr1->trigger();
        QVERIFY(druhy.probehlo());
        QCOMPARE(okno.polozky(), (QStringList { "Nováková Jana", "Stará Eva" }));

        okno->Podlevku1->trigger(); // rebuilds the list in the age order
        QCOMPARE(sorted(okno.polozky()), (QStringList { "Novák Jan", "Nováková Jana", "Stará Eva" }));
    }

    // Date parts left at 0 ("any") show -1 once the filter has run with them.
    void dateOfBirthFieldsShowMinusOne()
    {
        tzkusebniokno okno;
        zapispetosob();
        QVERIFY(okno.spust());
        tnadialogtypu<TForm10> ok([](TForm10& d) {
            klikni(d.datumrgroup, 1);
            d.datumrokspin->setValue(1980);
            d.BitBtn1->click();
        });
        okno->Filtr1->trigger();
        QVERIFY(ok.probehlo());
        QCOMPARE(okno.polozky(), (QStringList { "Adam Petr", "Malá Marie", "Novák Jan", "Nováková Jana" }));
        const TForm10& d = *okno->Form10;
        QCOMPARE((QList<int> { d.datumdenspin->value(), d.datummesspin->value(), d.datumrokspin->value() }),
            (QList<int> { -1, -1, 1980 }));
    }

    // A town search with a leading blank, through the dialog's edit.
    void addressText()
    {
        tzkusebniokno okno;
        zapispetosob();
        QVERIFY(okno.spust());
        tnadialogtypu<TForm10> ok([](TForm10& d) {
            QTest::keyClicks(d.adredit, QStringLiteral(" Praha"));
            d.BitBtn1->click();
        });
        okno->Filtr1->trigger();
        QVERIFY(ok.probehlo());
        QCOMPARE(okno.polozky(), (QStringList { "Novák Jan" }));
    }
};

QTEST_MAIN(tst_filtrprikaz)
#include "tst_filtrprikaz.moc"
