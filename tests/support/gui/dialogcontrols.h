/*
 * Gives GUI tests typed pointers to the controls inside each dialog, one struct per dialog. A test
 * builds the struct from an open dialog, and each initializer runs control(), which searches the
 * dialog's children at any depth for a matching class and object name. A missing control ends the
 * test run there, so once the struct exists none of its pointers is null. The pointers own nothing
 * and are valid only as long as the dialog lives. Renaming a control in a dialog, or changing its
 * class, means changing its string or type here too.
 */
#pragma once

#include "filter/gui/radiogroup.h"
#include "support/gui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

// The controls of the dialogs, found by their object names as a user of a
// screen reader finds them; the dialogs keep them to themselves.

struct FilterDialogControls {
    // The dialog can be const because findChild() is a const method that still returns pointers to
    // children that may be changed. Members are initialized in the order they are declared below,
    // so keep both lists in the same order; the first control missing in that order is the one
    // named in the fatal message.
    explicit FilterDialogControls(const QWidget& d)
        : sexGroup(control<RadioGroup>(d, "pohlavirgroup"))
        , ageGroup(control<RadioGroup>(d, "vekrgroup"))
        , yearsLabel(control<QLabel>(d, "letstatic"))
        , yearsSpin(control<QSpinBox>(d, "letspin"))
        , monthsSpin(control<QSpinBox>(d, "mesicuspin"))
        , daysSpin(control<QSpinBox>(d, "dnuspin"))
        , totalDaysGroup(control<RadioGroup>(d, "celkemdnurgroup"))
        , totalDaysLabel(control<QLabel>(d, "celkemdnustatic"))
        , totalDaysSpin(control<QSpinBox>(d, "celkemdnuspin"))
        , leapYearsGroup(control<RadioGroup>(d, "prestuprgroup"))
        , leapYearsSpin(control<QSpinBox>(d, "prestupspin"))
        , birthDateGroup(control<RadioGroup>(d, "datumrgroup"))
        , birthDateDaySpin(control<QSpinBox>(d, "datumdenspin"))
        , birthDateMonthSpin(control<QSpinBox>(d, "datummesspin"))
        , birthDateYearLabel(control<QLabel>(d, "datumrokstatic"))
        , birthDateYearSpin(control<QSpinBox>(d, "datumrokspin"))
        , weekdayCombo(control<QComboBox>(d, "denvtydnucombo"))
        , zodiacCombo(control<QComboBox>(d, "znamenicombo"))
        , nameEdit(control<QLineEdit>(d, "hljmenoedit"))
        , addressEdit(control<QLineEdit>(d, "adredit"))
        , birthdayReminderGroup(control<RadioGroup>(d, "pripnarrgroup"))
        , nameDayReminderGroup(control<RadioGroup>(d, "pripsvatrgroup"))
        , okButton(control<QPushButton>(d, "BitBtn1"))
        , cancelButton(control<QPushButton>(d, "BitBtn2"))
        , resetButton(control<QPushButton>(d, "vynulbuton"))
    {
    }

    // The groups here are the program's own RadioGroup, fetched as a whole, so a test reaches its
    // choices through the group and not through single radio buttons as in SettingsDialogControls.
    RadioGroup* sexGroup;
    RadioGroup* ageGroup;
    // Labels are fetched next to some of the spins so that a test can check the label apart from
    // the value it belongs to.
    QLabel* yearsLabel;
    QSpinBox* yearsSpin;
    QSpinBox* monthsSpin;
    QSpinBox* daysSpin;
    RadioGroup* totalDaysGroup;
    QLabel* totalDaysLabel;
    QSpinBox* totalDaysSpin;
    RadioGroup* leapYearsGroup;
    QSpinBox* leapYearsSpin;
    RadioGroup* birthDateGroup;
    QSpinBox* birthDateDaySpin;
    QSpinBox* birthDateMonthSpin;
    QLabel* birthDateYearLabel;
    QSpinBox* birthDateYearSpin;
    // The combos must be QComboBox or a class derived from it, since the search compares the type
    // as well as the name.
    QComboBox* weekdayCombo;
    QComboBox* zodiacCombo;
    QLineEdit* nameEdit;
    QLineEdit* addressEdit;
    RadioGroup* birthdayReminderGroup;
    RadioGroup* nameDayReminderGroup;
    // The names BitBtn1 and BitBtn2 recur in several dialogs. The search is limited to the
    // children of the widget passed in, so pass the dialog itself: a parent window would also
    // bring in the buttons of its child dialogs.
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* resetButton;
};

// The text fields and reminder boxes of the dialog for one person, with the buttons that end it.
struct PersonDialogControls {
    explicit PersonDialogControls(const QWidget& d)
        : firstNameEdit(control<QLineEdit>(d, "jmenoedit"))
        , lastNameEdit(control<QLineEdit>(d, "prijmeniedit"))
        , birthDateEdit(control<QLineEdit>(d, "datumedit"))
        , nameDayEdit(control<QLineEdit>(d, "svatekedit"))
        , streetEdit(control<QLineEdit>(d, "uliceedit"))
        , townEdit(control<QLineEdit>(d, "mestoedit"))
        , postCodeEdit(control<QLineEdit>(d, "pscedit"))
        , phoneEdit(control<QLineEdit>(d, "telefonedit"))
        , mobileEdit(control<QLineEdit>(d, "mobiledit"))
        , emailEdit(control<QLineEdit>(d, "emailedit"))
        , remindBirthdayCheck(control<QCheckBox>(d, "prnarozcheck"))
        , remindNameDayCheck(control<QCheckBox>(d, "prsvatcheck"))
        , okButton(control<QPushButton>(d, "BitBtn1"))
        , cancelButton(control<QPushButton>(d, "BitBtn2"))
    {
    }

    QLineEdit* firstNameEdit;
    QLineEdit* lastNameEdit;
    // Both dates are plain line edits, so a test enters them as text, the way a user types them,
    // and not as a QDate.
    QLineEdit* birthDateEdit;
    QLineEdit* nameDayEdit;
    QLineEdit* streetEdit;
    QLineEdit* townEdit;
    QLineEdit* postCodeEdit;
    QLineEdit* phoneEdit;
    QLineEdit* mobileEdit;
    QLineEdit* emailEdit;
    QCheckBox* remindBirthdayCheck;
    QCheckBox* remindNameDayCheck;
    QPushButton* okButton;
    QPushButton* cancelButton;
};

// Here each choice is a separate QRadioButton inside a QGroupBox, so a test clicks or reads the
// buttons one by one.
struct SettingsDialogControls {
    explicit SettingsDialogControls(const QWidget& d)
        : nameOrderGroup(control<QGroupBox>(d, "zobrazenirgroup"))
        , firstNameFirstRadio(control<QRadioButton>(d, "zobrazenijmeno"))
        , lastNameFirstRadio(control<QRadioButton>(d, "zobrazeniprijmeni"))
        , sortOrderGroup(control<QGroupBox>(d, "tridenirgroup"))
        , oldestFirstRadio(control<QRadioButton>(d, "tridenistarsi"))
        , youngestFirstRadio(control<QRadioButton>(d, "tridenimladsi"))
        , birthdayDaysAheadLabel(control<QLabel>(d, "pocetdnunarstatic"))
        , birthdayDaysAheadSpin(control<QSpinBox>(d, "pocetdnunarspin"))
        , nameDayDaysAheadLabel(control<QLabel>(d, "pocetdnusvstatic"))
        , nameDayDaysAheadSpin(control<QSpinBox>(d, "pocetdnusvspin"))
        , remindOnStartCheck(control<QCheckBox>(d, "pospustenipripcheck"))
        , soundForMarkedCheck(control<QCheckBox>(d, "zvukprovybranecheck"))
        , remindAtLoginCheck(control<QCheckBox>(d, "prihlaseni"))
        , okButton(control<QPushButton>(d, "BitBtn1"))
        , cancelButton(control<QPushButton>(d, "BitBtn2"))
    {
    }

    // The group boxes are fetched beside their buttons, which lets a test look at the frame and
    // its title without going through a button's parent.
    QGroupBox* nameOrderGroup;
    QRadioButton* firstNameFirstRadio;
    QRadioButton* lastNameFirstRadio;
    QGroupBox* sortOrderGroup;
    QRadioButton* oldestFirstRadio;
    QRadioButton* youngestFirstRadio;
    // Each count of days has its own label and spin; the two pairs are independent, as are the two
    // bytes that store them in the settings file.
    QLabel* birthdayDaysAheadLabel;
    QSpinBox* birthdayDaysAheadSpin;
    QLabel* nameDayDaysAheadLabel;
    QSpinBox* nameDayDaysAheadSpin;
    QCheckBox* remindOnStartCheck;
    QCheckBox* soundForMarkedCheck;
    QCheckBox* remindAtLoginCheck;
    QPushButton* okButton;
    QPushButton* cancelButton;
};

// Only an OK button is looked up here, so a test that wants to leave the list in another way has
// to close the dialog itself.
struct ReminderListControls {
    explicit ReminderListControls(const QWidget& d)
        : reminderList(control<QListWidget>(d, "priposobylist"))
        , remindAgainCheck(control<QCheckBox>(d, "jestecheck"))
        , showPersonButton(control<QPushButton>(d, "zobrazitbutton"))
        , okButton(control<QPushButton>(d, "BitBtn1"))
    {
    }

    QListWidget* reminderList;
    QCheckBox* remindAgainCheck;
    QPushButton* showPersonButton;
    QPushButton* okButton;
};

// The edit has the same object name, svatekedit, as one in PersonDialogControls. Built from the
// wrong dialog, this struct would still stop at once, because datumlist is looked up first.
struct NameDayChoiceControls {
    explicit NameDayChoiceControls(const QWidget& d)
        : dateList(control<QListWidget>(d, "datumlist"))
        , nameDayEdit(control<QLineEdit>(d, "svatekedit"))
        , okButton(control<QPushButton>(d, "BitBtn1"))
    {
    }

    QListWidget* dateList;
    QLineEdit* nameDayEdit;
    QPushButton* okButton;
};

// Despite its object name, textedit is looked up as a QLineEdit, so it holds a single line.
struct InputDialogControls {
    explicit InputDialogControls(const QWidget& d)
        : textEdit(control<QLineEdit>(d, "textedit"))
        , okButton(control<QPushButton>(d, "BitBtn1"))
        , cancelButton(control<QPushButton>(d, "BitBtn2"))
    {
    }

    QLineEdit* textEdit;
    QPushButton* okButton;
    QPushButton* cancelButton;
};

// The text is a QPlainTextEdit, so a test gets the whole content with toPlainText() and can split
// it at the line breaks.
struct TextWindowControls {
    explicit TextWindowControls(const QWidget& d)
        : textView(control<QPlainTextEdit>(d, "infotext"))
        , okButton(control<QPushButton>(d, "BitBtn1"))
    {
    }

    QPlainTextEdit* textView;
    QPushButton* okButton;
};

// The button is named OKButton here and not BitBtn1 as in the structs above, so the lookup cannot
// be copied from them.
struct AboutDialogControls {
    explicit AboutDialogControls(const QWidget& d)
        : iconLabel(control<QLabel>(d, "ProgramIcon"))
        , productNameLabel(control<QLabel>(d, "ProductName"))
        , versionLabel(control<QLabel>(d, "Version"))
        , okButton(control<QPushButton>(d, "OKButton"))
    {
    }

    QLabel* iconLabel;
    QLabel* productNameLabel;
    QLabel* versionLabel;
    QPushButton* okButton;
};
