/*
 * Tests the filter dialog by itself, without the main window. Each test gets a new dialog, sets it
 * up with simulated clicks and keys or with plain setters, and then compares criteria() and the
 * state of the widgets with what is expected. Slots ending in _data supply the rows for the test
 * of the same name, and Qt Test runs that test once per row. Widgets are found by object name or
 * through FilterDialogControls, so renaming an object breaks the rows that mention it. Tests that
 * look at the keyboard focus first show the dialog and wait until it is active.
 */
#include "filter/gui/filterdialog.h"
#include "filter/gui/radiogroup.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// Only direct children count, in the order findChildren() returns them, so an index stands for the
// item's place in the group. The index must exist: value() gives null past the end, and click()
// reads the button's height.
QRadioButton* entry(RadioGroup* group, int index)
{
    return group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).value(index);
}

// Clicks a radio item on its indicator, as the user does.
void click(RadioGroup* group, int index)
{
    QRadioButton* r = entry(group, index);
    // The point lies 6 pixels from the left edge at half the height, on the indicator. The centre
    // of a wide button may lie outside the part that reacts to clicks.
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
}

// Reads the buttons in the same order as entry(), so position n in the result is the item that
// click(group, n) presses.
QStringList texts(RadioGroup* group)
{
    QStringList t;
    for (const QRadioButton* r : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        t << r->text();
    return t;
}

QStringList texts(const QComboBox* combo)
{
    // Lists the items by index, which lets a test compare wording and order at once and use the
    // same indexes with setCurrentIndex().
    QStringList t;
    for (int i = 0; i < combo->count(); ++i)
        t << combo->itemText(i);
    return t;
}

// Types into a number field as the user does, replacing its text.
void typeInto(QSpinBox* field, const QString& text)
{
    // Selecting alone is not enough. With an empty text keyClicks() sends nothing, so without the
    // Backspace the old number would stay and the "emptied" rows would test nothing.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The control a focused widget belongs to: a radio button stands for its group.
QString controlOf(QWidget* w)
{
    // Climbs from the widget to the nearest named one, passing over radio buttons and the line
    // edit inside a spin box. Focus on an item of the first group thus gives "pohlavirgroup", and
    // focus inside the years field gives "letspin". A null widget, as when nothing has the focus,
    // gives an empty string.
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !qobject_cast<QRadioButton*>(w)
            && w->objectName() != QLatin1String("qt_spinbox_lineedit"))
            return w->objectName();
    return {};
}

} // namespace

// The filter dialog on its own: controls, handlers, reset and number fields.
class TestFilterDialog : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every data row, so no row sees values left by the one before.
    void init() { m_dialog = std::make_unique<FilterDialog>(); }
    void cleanup()
    {
        // The dialog is closed and destroyed before the check, so that it does not itself count as
        // a window left over.
        m_dialog->close();
        m_dialog.reset();
        QVERIFY(noWindowLeft());
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field"); // the label's buddy
        QTest::newRow("letstatic") << "letstatic"
                                   << "&Let"
                                   << "letspin";
        QTest::newRow("mesicustatic") << "mesicustatic"
                                      << "&Měsíců"
                                      << "mesicuspin";
        QTest::newRow("dnustatic") << "dnustatic"
                                   << "&Dnů"
                                   << "dnuspin";
        QTest::newRow("celkemdnustatic") << "celkemdnustatic"
                                         << "Poč&et dnů"
                                         << "celkemdnuspin";
        QTest::newRow("prestupstatic") << "prestupstatic"
                                       << "Přes&tupných let"
                                       << "prestupspin";
        QTest::newRow("datumdenstatic") << "datumdenstatic"
                                        << "De&n"
                                        << "datumdenspin";
        QTest::newRow("datummesstatic") << "datummesstatic"
                                        << "Měs&íc"
                                        << "datummesspin";
        QTest::newRow("datumrokstatic") << "datumrokstatic"
                                        << "&Rok"
                                        << "datumrokspin";
        QTest::newRow("denvtydnustatic") << "denvtydnustatic"
                                         << "Den v t&ýdnu"
                                         << "denvtydnucombo";
        QTest::newRow("znamenistatic") << "znamenistatic"
                                       << "&Znamení"
                                       << "znamenicombo";
        QTest::newRow("hljmenostatic") << "hljmenostatic"
                                       << "&Jméno"
                                       << "hljmenoedit";
        QTest::newRow("adrstatic") << "adrstatic"
                                   << "Adre&sa"
                                   << "adredit";
        // Groups and buttons carry their caption themselves and have no buddy, so the third column
        // stays empty and captions() does not compare it.
        QTest::newRow("pohlavirgroup") << "pohlavirgroup"
                                       << "Po&hlaví"
                                       << "";
        QTest::newRow("vekrgroup") << "vekrgroup"
                                   << "&věk"
                                   << "";
        QTest::newRow("celkemdnurgroup") << "celkemdnurgroup"
                                         << "&Celkem dnů"
                                         << "";
        QTest::newRow("prestuprgroup") << "prestuprgroup"
                                       << "Přest&upné roky"
                                       << "";
        QTest::newRow("datumrgroup") << "datumrgroup"
                                     << "Datum n&arození"
                                     << "";
        QTest::newRow("pripnarrgroup") << "pripnarrgroup"
                                       << "Narozen&iny"
                                       << "";
        QTest::newRow("pripsvatrgroup") << "pripsvatrgroup"
                                        << "Sv&átek"
                                        << "";
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "&OK"
                                 << "";
        QTest::newRow("BitBtn2") << "BitBtn2"
                                 << "Zrušit"
                                 << "";
        QTest::newRow("vynulbuton") << "vynulbuton"
                                    << "V&ynulovat"
                                    << "";
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, field);
        // Searching for a plain QWidget lets one table hold labels, groups and buttons; the casts
        // below then pick the property to compare.
        QWidget* w = m_dialog->findChild<QWidget*>(name);
        QVERIFY(w);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(label->text(), text);
            // The buddy is the widget that takes the focus when the label's Alt letter is pressed,
            // so a right caption with a wrong buddy would still lead the user to the wrong field.
            QVERIFY(label->buddy());
            QCOMPARE(label->buddy()->objectName(), field);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            QCOMPARE(group->title(), text);
        } else {
            // Whatever is neither a label nor a group box is taken for a push button. A row for
            // another kind of widget needs its own branch, because the cast would give null here.
            QCOMPARE(qobject_cast<QPushButton*>(w)->text(), text);
        }
    }

    void itemsAndInitialState()
    {
        FilterDialog& d = *m_dialog;
        const FilterDialogControls c(d);
        QCOMPARE(d.windowTitle(), QStringLiteral("Nastavení filtru"));
        // The order matters as much as the words, because the other tests choose items by index: 0
        // is "Bez určení", 1 "Od", 2 "Do" and 3 "Přesně".
        const QStringList comparison { "Bez určení", "Od", "Do", "Přesně" };
        QCOMPARE(texts(c.sexGroup), (QStringList { "Bez určení", "Muž", "Žena" }));
        for (RadioGroup* g : { c.ageGroup, c.totalDaysGroup, c.leapYearsGroup, c.birthDateGroup })
            QCOMPARE(texts(g), comparison);
        for (RadioGroup* g : { c.birthdayReminderGroup, c.nameDayReminderGroup })
            QCOMPARE(texts(g), (QStringList { "Bez určení", "Připomínat", "Nepřipomínat" }));
        QCOMPARE(texts(c.weekdayCombo),
            (QStringList { "bez určení", "Pondělí", "úterý", "středa", "čtvrtek", "pátek", "sobota", "neděle" }));
        // After the first item the signs follow the alphabet and not the calendar, so an index
        // says nothing about the time of year. Index 9, used in the reset test, is "Střelec°".
        QCOMPARE(texts(c.zodiacCombo),
            (QStringList { "Bez určení", "Beran", "Blíženci", "Býk", "Kozoroh", "Lev", "Panna", "Rak", "Ryby",
                "Střelec°", "Štír", "Váhy", "Vodnář" }));
        QVERIFY(!c.weekdayCombo->isEditable());
        QVERIFY(!c.zodiacCombo->isEditable());
        QVERIFY(c.okButton->isDefault());

        // The dialog starts with every criterion off and every number field disabled.
        QCOMPARE(d.criteria(), FilterCriteria {});
        // The object name goes into the failure message, since the line number alone would not
        // tell which widget of the loop was enabled.
        for (QWidget* w :
            std::initializer_list<QWidget*> { c.yearsSpin, c.yearsLabel, c.monthsSpin, c.daysSpin, c.totalDaysSpin,
                c.totalDaysLabel, c.leapYearsSpin, c.birthDateDaySpin, c.birthDateMonthSpin, c.birthDateYearSpin })
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    }

    void ranges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        // The age fields start at their minimum, -1, so 0 remains a value the user can ask for.
        QTest::newRow("letspin") << "letspin" << -1 << 150 << -1;
        QTest::newRow("mesicuspin") << "mesicuspin" << -1 << 12 << -1;
        QTest::newRow("dnuspin") << "dnuspin" << -1 << 31 << -1;
        QTest::newRow("celkemdnuspin") << "celkemdnuspin" << 0 << 60000 << 0;
        QTest::newRow("prestupspin") << "prestupspin" << 0 << 40 << 0;
        // The date parts can go down to -1 but start at 0. A new dialog therefore differs from a
        // reset one, where they hold -1.
        QTest::newRow("datumdenspin") << "datumdenspin" << -1 << 31 << 0;
        QTest::newRow("datummesspin") << "datummesspin" << -1 << 12 << 0;
        QTest::newRow("datumrokspin") << "datumrokspin" << -1 << 3000 << 0;
    }
    void ranges()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        const auto* field = m_dialog->findChild<QSpinBox*>(name);
        QVERIFY(field);
        QCOMPARE(field->minimum(), minimum);
        QCOMPARE(field->maximum(), maximum);
        QCOMPARE(field->value(), value);
        QCOMPARE(field->singleStep(), 1);
    }

    void groupEnablesItsFields_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("controls");
        // Labels are listed along with their fields, because the group must switch both.
        QTest::newRow("věk") << "vekrgroup"
                             << QStringList { "letstatic", "letspin", "mesicustatic", "mesicuspin", "dnustatic",
                                    "dnuspin" };
        QTest::newRow("celkem dnů") << "celkemdnurgroup" << QStringList { "celkemdnustatic", "celkemdnuspin" };
        QTest::newRow("přestupné roky") << "prestuprgroup" << QStringList { "prestupstatic", "prestupspin" };
        QTest::newRow("datum narození") << "datumrgroup"
                                        << QStringList { "datumdenstatic", "datumdenspin", "datummesstatic",
                                               "datummesspin", "datumrokstatic", "datumrokspin" };
    }
    void groupEnablesItsFields()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, controls);
        auto* g = m_dialog->findChild<RadioGroup*>(group);
        QVERIFY(g);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get(), hangGuardMs));
        // A name that is not found counts as a failure whichever state is expected, so a misspelt
        // row cannot pass as "disabled".
        const auto controlsEnabled = [&](bool expectedEnabled) {
            for (const QString& name : controls) {
                const QWidget* w = m_dialog->findChild<QWidget*>(name);
                if (!w || w->isEnabled() != expectedEnabled)
                    return false;
            }
            return true;
        };
        // Moves through all three active items without going back to 0, so the fields must also
        // stay enabled on a change from one comparison to another.
        for (int i : { 1, 2, 3 }) {
            click(g, i);
            QVERIFY2(controlsEnabled(true), qPrintable(QString::number(i)));
        }
        // Comes last on purpose: the fields are enabled by now, so finding them disabled proves a
        // change and not just the initial state.
        click(g, 0);
        QVERIFY(controlsEnabled(false));
    }

    // "Od" in "&věk" shows the fields with -1; "Bez určení" again disables them
    // but keeps what was typed.
    void disabledFieldKeepsItsValue()
    {
        FilterDialog& d = *m_dialog;
        const FilterDialogControls c(d);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, hangGuardMs));
        click(c.ageGroup, 1);
        QVERIFY(c.yearsSpin->isEnabled());
        QCOMPARE(c.yearsSpin->value(), -1);
        QCOMPARE(c.monthsSpin->value(), -1);
        QCOMPARE(c.daysSpin->value(), -1);
        c.yearsSpin->setValue(30);
        click(c.ageGroup, 0);
        QVERIFY(!c.yearsSpin->isEnabled());
        QCOMPARE(c.yearsSpin->value(), 30);
        // The criteria still carry the 30 although the comparison is off. Whether age counts is
        // told by ageComparison, not by the number.
        QCOMPARE(d.criteria().years, 30);
        QCOMPARE(d.criteria().ageComparison, Comparison::Any);
    }

    // Gives every group, combo and edit a value other than its initial one, so that a control the
    // reset forgets shows up in the comparison below.
    void resetTurnsEverythingOff()
    {
        FilterDialog& d = *m_dialog;
        const FilterDialogControls c(d);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d, hangGuardMs));
        click(c.sexGroup, 2);
        click(c.ageGroup, 3);
        c.yearsSpin->setValue(40);
        c.monthsSpin->setValue(2);
        c.daysSpin->setValue(3);
        click(c.totalDaysGroup, 1);
        c.totalDaysSpin->setValue(10000);
        click(c.leapYearsGroup, 2);
        c.leapYearsSpin->setValue(5);
        click(c.birthDateGroup, 1);
        c.birthDateDaySpin->setValue(24);
        c.birthDateMonthSpin->setValue(12);
        c.birthDateYearSpin->setValue(1980);
        c.weekdayCombo->setCurrentIndex(3);
        c.zodiacCombo->setCurrentIndex(9);
        c.nameEdit->setText(QStringLiteral("Nov"));
        c.addressEdit->setText(QStringLiteral(" Praha"));
        click(c.birthdayReminderGroup, 1);
        click(c.nameDayReminderGroup, 2);
        // Puts the focus far from the first group, so the last check of this test can only pass if
        // the reset moves it there.
        c.addressEdit->setFocus();
        // Samples the setup before the reset. If the clicks had missed, the checks after it could
        // pass without anything having been cleared.
        QCOMPARE(d.criteria().sex, SexChoice::female);
        QCOMPARE(d.criteria().nameDayReminder, ReminderChoice::DoNotRemind);
        QVERIFY(c.yearsSpin->isEnabled());

        QTest::mouseClick(c.resetButton, Qt::LeftButton);

        // The button must clear the dialog without closing it.
        QVERIFY(d.isVisible());
        // The expected state is clearedCriteria() and not a default FilterCriteria, which is what
        // a new dialog is compared with.
        QCOMPARE(d.criteria(), clearedCriteria());
        const FilterCriteria criteria = d.criteria();
        // These numbers are spelt out besides the comparison above, so the test does not rest on
        // clearedCriteria() alone. Age and date parts go to -1, while the two day and year counts
        // below go to 0.
        QCOMPARE((QList<int> { criteria.years, criteria.months, criteria.days }), (QList<int> { -1, -1, -1 }));
        QCOMPARE((QList<int> { criteria.birthDateDay, criteria.birthDateMonth, criteria.birthDateYear }), (QList<int> { -1, -1, -1 }));
        QCOMPARE(criteria.totalDays, 0);
        QCOMPARE(criteria.leapYears, 0);
        QCOMPARE(c.weekdayCombo->currentIndex(), 0);
        QCOMPARE(c.zodiacCombo->currentIndex(), 0);
        QVERIFY(c.nameEdit->text().isEmpty());
        QVERIFY(c.addressEdit->text().isEmpty());
        for (QWidget* w : std::initializer_list<QWidget*> {
                 c.yearsSpin, c.totalDaysSpin, c.leapYearsSpin, c.birthDateYearSpin, c.birthDateYearLabel })
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(controlOf(QApplication::focusWidget()), QStringLiteral("pohlavirgroup"));
    }

    // Each row gives a field, the text typed into it and the number that must come out, both
    // before and after the field is left.
    void numberFieldText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("emptied days lived") << "celkemdnuspin"
                                            << "" << 0;
        // Text that is not a number counts as the field's minimum, which is 0 here and -1 in the
        // years field. The leading digit of "3x" is not taken either: that row expects -1, not 3.
        QTest::newRow("non-number days lived") << "celkemdnuspin"
                                               << "abc" << 0;
        // Numbers outside the range go to the nearer end: 70000 becomes 60000, and -5 becomes 0 in
        // the next row.
        QTest::newRow("days lived above the range") << "celkemdnuspin"
                                                    << "70000" << 60000;
        QTest::newRow("days lived below the range") << "celkemdnuspin"
                                                    << "-5" << 0;
        QTest::newRow("days lived in range") << "celkemdnuspin"
                                             << "12345" << 12345;
        QTest::newRow("emptied years") << "letspin"
                                       << "" << -1;
        QTest::newRow("non-number years") << "letspin"
                                          << "3x" << -1;
        QTest::newRow("years above the range") << "letspin"
                                               << "200" << 150;
        QTest::newRow("years below the range") << "letspin"
                                               << "-7" << -1;
        QTest::newRow("emptied leap years") << "prestupspin"
                                            << "" << 0;
        QTest::newRow("emptied year of birth") << "datumrokspin"
                                               << "" << -1;
        QTest::newRow("year of birth") << "datumrokspin"
                                       << "1980" << 1980;
    }
    void numberFieldText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, value);
        FilterDialog& d = *m_dialog;
        const FilterDialogControls c(d);
        // A disabled widget ignores key presses, so every group with number fields is switched on
        // before typing.
        for (RadioGroup* g : { c.ageGroup, c.totalDaysGroup, c.leapYearsGroup, c.birthDateGroup })
            g->setEntry(1);
        auto* field = d.findChild<QSpinBox*>(name);
        QVERIFY(field);
        // Starts one above the minimum, a number no row expects. The years field begins at 0, for
        // example, so the -1 expected after emptying it must come from the typing.
        field->setValue(field->minimum() + 1);

        // Read while the text still stands as typed …
        typeInto(field, text);
        const FilterCriteria criteria = d.criteria();
        // Ties each field's object name to its member in the criteria. value() gives 0 for a name
        // not in the map, so a row for a further field needs an entry here, or an expected 0 would
        // match by accident.
        const QMap<QString, int> readBack { { "celkemdnuspin", criteria.totalDays }, { "letspin", criteria.years },
            { "prestupspin", criteria.leapYears }, { "datumrokspin", criteria.birthDateYear } };
        QCOMPARE(readBack.value(name), value);
        // … and set right on leaving the field.
        QTest::keyClick(field, Qt::Key_Return);
        // Number and text are compared separately, because the value can be right while the text
        // still stands as typed.
        QCOMPARE(field->value(), value);
        QCOMPARE(field->text(), QString::number(value));
    }

    void okAndCancelKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter is OK") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Esc is Zrušit") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void okAndCancelKeys()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        FilterDialog& d = *m_dialog;
        const FilterDialogControls c(d);
        // Enables the days field, which would otherwise ignore the keys sent to it.
        c.totalDaysGroup->setEntry(1);
        // Must be set up before exec(), which does not return until the dialog is closed. The
        // action empties the field and then presses the row's key in it, so the key arrives while
        // the text is still empty.
        DialogActionOf<FilterDialog> action([&](FilterDialog& dialog) {
            typeInto(FilterDialogControls(dialog).totalDaysSpin, QString());
            QTest::keyClick(FilterDialogControls(dialog).totalDaysSpin, Qt::Key(key));
        });
        // With 500 as the starting number, the 0 expected at the end can only come from the
        // emptied field.
        c.totalDaysSpin->setValue(500);
        QCOMPARE(d.exec(), result);
        // The result code alone would not show that the action was the one to end the dialog.
        QVERIFY(action.ran());
        // Emptied and confirmed (or cancelled) the field counts as 0 either way.
        QCOMPARE(d.criteria().totalDays, 0);
    }

    void tabOrder()
    {
        FilterDialog& d = *m_dialog;
        const FilterDialogControls c(d);
        // Tab passes over disabled widgets, so without this the number fields would be absent from
        // the list.
        for (RadioGroup* g : { c.ageGroup, c.totalDaysGroup, c.leapYearsGroup, c.birthDateGroup })
            g->setEntry(1);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d, hangGuardMs));
        c.sexGroup->focusChosen();
        QStringList order { controlOf(QApplication::focusWidget()) };
        // The walk normally ends on coming back to the first control. The limit of 40 presses,
        // against 22 expected stops, keeps a focus chain that never returns there from looping
        // forever.
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString name = controlOf(QApplication::focusWidget());
            // The first group must be left with a single Tab: a second stop inside it would end
            // the walk with just one name.
            if (name == order.first())
                break;
            // Several stops in a row within one control count as one, so the list holds controls
            // and not single widgets.
            if (name != order.last())
                order << name;
        }
        QCOMPARE(order,
            (QStringList { "pohlavirgroup", "vekrgroup", "letspin", "mesicuspin", "dnuspin", "celkemdnurgroup",
                "celkemdnuspin", "prestuprgroup", "prestupspin", "datumrgroup", "datumdenspin", "datummesspin",
                "datumrokspin", "denvtydnucombo", "znamenicombo", "hljmenoedit", "adredit", "pripnarrgroup",
                "pripsvatrgroup", "BitBtn1", "BitBtn2", "vynulbuton" }));
    }

    void accelerators_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focused");
        // A label's letter leads to its field, a group title's into its group.
        QTest::newRow("Měsíců") << int(Qt::Key_M) << "mesicuspin";
        // The key is the letter marked in the caption, which need not be the first: "Adre&sa"
        // answers to S and "De&n" to N, because A and D belong to other controls.
        QTest::newRow("Jméno") << int(Qt::Key_J) << "hljmenoedit";
        QTest::newRow("Adresa") << int(Qt::Key_S) << "adredit";
        QTest::newRow("Den") << int(Qt::Key_N) << "datumdenspin";
        QTest::newRow("Pohlaví") << int(Qt::Key_H) << "pohlavirgroup";
        QTest::newRow("věk") << int(Qt::Key_V) << "vekrgroup";
        QTest::newRow("Celkem dnů") << int(Qt::Key_C) << "celkemdnurgroup";
        QTest::newRow("Přestupné roky") << int(Qt::Key_U) << "prestuprgroup";
        QTest::newRow("Datum narození") << int(Qt::Key_A) << "datumrgroup";
        QTest::newRow("Narozeniny") << int(Qt::Key_I) << "pripnarrgroup";
        // Accented letters are keys of their own. Á leads here while A leads to "Datum n&arození",
        // so the two captions do not clash.
        QTest::newRow("Svátek") << int(Qt::Key_Aacute) << "pripsvatrgroup";
    }

    void accelerators()
    {
        QFETCH(int, key);
        QFETCH(QString, focused);
        FilterDialog& d = *m_dialog;
        const FilterDialogControls c(d);
        // The months and day fields are disabled until their groups are on, and a disabled field
        // cannot take the focus.
        c.ageGroup->setEntry(1);
        c.birthDateGroup->setEntry(1);
        d.show();
        // Shortcuts work only in the active window, so being visible is not enough here.
        QVERIFY(QTest::qWaitForWindowActive(&d, hangGuardMs));
        // The key goes to the dialog and not to a chosen field, so the shortcut has to find its
        // target by itself.
        QTest::keyClick(&d, Qt::Key(key), Qt::AltModifier);
        QCOMPARE(controlOf(QApplication::focusWidget()), focused);
    }

private:
    std::unique_ptr<FilterDialog> m_dialog;
};

// The moc file is included at the end because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestFilterDialog)
#include "tst_filterdialog.moc"
