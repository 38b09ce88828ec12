/*
 * Builds the settings dialog in code and moves a Settings value into its controls and back. The
 * constructor creates the controls, lays them out and chains their tab order; fill() then shows
 * the given settings, and values() reads the controls into a new Settings. The dialog neither
 * keeps a Settings nor saves one: OK and Cancel merely end it as accepted or rejected, and the
 * caller acts on that. The day counts use a spin box that tolerates any text while typing and
 * corrects it afterwards.
 */
#include "store/gui/settingsdialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A day count: any text may be typed, and when the field is left (or Enter
// confirms the dialog) an empty or non-numeric text becomes the minimum and
// a number outside the range its nearest bound.
class DayCountSpinBox : public QSpinBox
{
public:
    // Both bounds belong to the range, and validate() and fixup() read them back through minimum()
    // and maximum().
    DayCountSpinBox(int from, int po, QWidget* parent)
        : QSpinBox(parent)
    {
        setRange(from, po);
        setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    }

    // Never answers Invalid, because the spin box would then refuse the keystroke. With a range of
    // 1 to 10, "7" is Acceptable, while "25", "abc" and an empty field are Intermediate and wait
    // for fixup().
    QValidator::State validate(QString& text, int& position) const override
    {
        (void)position;
        bool number = false;
        const int value = text.trimmed().toInt(&number);
        return number && value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                                     : QValidator::Intermediate;
    }

    // Called by Qt when editing ends on text that validate() did not accept. With a range of 1 to
    // 10, "25" becomes "10", "0" becomes "1" and "abc" becomes "1".
    void fixup(QString& text) const override
    {
        bool number = false;
        // Parsed wider than int, so that a number such as 3000000000 still counts as a number and
        // goes to the maximum instead of the minimum.
        const qlonglong value = text.trimmed().toLongLong(&number);
        const qlonglong valid = number ? std::clamp<qlonglong>(value, minimum(), maximum()) : minimum();
        text = QString::number(valid);
    }
};

// Adds the button to the layout that choiceGroup() gave the group, so the group must come from
// there. Radio buttons with the same parent exclude each other, which keeps the choices of the two
// groups independent.
QRadioButton* choice(QGroupBox* group, const char* name, const QString& text)
{
    auto* button = new QRadioButton(text, group);
    button->setObjectName(QString::fromLatin1(name));
    group->layout()->addWidget(button);
    return button;
}

QGroupBox* choiceGroup(QWidget* parent, const char* name, const QString& title)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    // The layout installs itself in the group and is owned by it, which is why the pointer is not
    // kept.
    new QVBoxLayout(group);
    return group;
}

} // namespace

// The controls get the dialog or a group box in it as parent, so Qt deletes them with the dialog.
SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Nastavení"));

    nameOrderGroup = choiceGroup(this, "zobrazenirgroup", QStringLiteral("&Zobrazovat"));
    firstNameFirstRadio = choice(nameOrderGroup, "zobrazenijmeno", QStringLiteral("Jméno a příjmení"));
    lastNameFirstRadio = choice(nameOrderGroup, "zobrazeniprijmeni", QStringLiteral("Příjmení a jméno"));
    sortOrderGroup = choiceGroup(this, "tridenirgroup", QStringLiteral("Třídit"));
    oldestFirstRadio = choice(sortOrderGroup, "tridenistarsi", QStringLiteral("Od nejstaršího"));
    youngestFirstRadio = choice(sortOrderGroup, "tridenimladsi", QStringLiteral("Od nejmladšího"));

    birthdayDaysAheadSpin = new DayCountSpinBox(1, 10, this);
    birthdayDaysAheadSpin->setObjectName(QStringLiteral("pocetdnunarspin"));
    birthdayDaysAheadLabel = new QLabel(QStringLiteral("Připomínat &narozeniny předem dnů"), this);
    birthdayDaysAheadLabel->setObjectName(QStringLiteral("pocetdnunarstatic"));
    // The buddy makes the letter marked with & in the label move the focus to the spin box, as a
    // label takes no input itself.
    birthdayDaysAheadLabel->setBuddy(birthdayDaysAheadSpin);
    nameDayDaysAheadSpin = new DayCountSpinBox(2, 10, this);
    nameDayDaysAheadSpin->setObjectName(QStringLiteral("pocetdnusvspin"));
    nameDayDaysAheadLabel = new QLabel(QStringLiteral("Připomínat &svátek předem dnů"), this);
    nameDayDaysAheadLabel->setObjectName(QStringLiteral("pocetdnusvstatic"));
    nameDayDaysAheadLabel->setBuddy(nameDayDaysAheadSpin);

    remindOnStartCheck = new QCheckBox(QStringLiteral("Po spuštění programu &připomínat narozeniny a svátky"), this);
    remindOnStartCheck->setObjectName(QStringLiteral("pospustenipripcheck"));
    soundForMarkedCheck = new QCheckBox(QStringLiteral("&Zvuk pro vybrané položky"), this);
    soundForMarkedCheck->setObjectName(QStringLiteral("zvukprovybranecheck"));

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("BitBtn1"));
    // Enter in the dialog presses this button.
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Zrušit"), this);
    cancelButton->setObjectName(QStringLiteral("BitBtn2"));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The inner layouts are made without a parent; adding them to the main layout below hands them
    // over to it.
    auto* groups = new QHBoxLayout;
    groups->addWidget(nameOrderGroup, 1);
    groups->addSpacing(16);
    groups->addWidget(sortOrderGroup, 1);

    auto* counts = new QGridLayout;
    counts->addWidget(birthdayDaysAheadLabel, 0, 0);
    counts->addWidget(birthdayDaysAheadSpin, 0, 1);
    counts->addWidget(nameDayDaysAheadLabel, 1, 0);
    counts->addWidget(nameDayDaysAheadSpin, 1, 1);
    // The empty third column takes the spare width, so the spin boxes stay next to their labels.
    counts->setColumnStretch(2, 1);
    birthdayDaysAheadSpin->setMinimumWidth(121);
    nameDayDaysAheadSpin->setMinimumWidth(121);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addSpacing(24);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(groups);
    mainLayout->addLayout(counts);
    mainLayout->addWidget(remindOnStartCheck);
    mainLayout->addWidget(soundForMarkedCheck);
    // Spare height goes here, which keeps the buttons at the bottom edge.
    mainLayout->addStretch(1);
    mainLayout->addLayout(buttons);

    // Each call puts its second control right after its first, so the calls form one chain and
    // have to stay in this order.
    setTabOrder(firstNameFirstRadio, lastNameFirstRadio);
    setTabOrder(lastNameFirstRadio, oldestFirstRadio);
    setTabOrder(oldestFirstRadio, youngestFirstRadio);
    setTabOrder(youngestFirstRadio, birthdayDaysAheadSpin);
    setTabOrder(birthdayDaysAheadSpin, nameDayDaysAheadSpin);
    setTabOrder(nameDayDaysAheadSpin, remindOnStartCheck);
    setTabOrder(remindOnStartCheck, soundForMarkedCheck);
    setTabOrder(soundForMarkedCheck, okButton);
    setTabOrder(okButton, cancelButton);
    // Opens at 435 by 300 or larger, if the texts and fonts need more room.
    resize(sizeHint().expandedTo(QSize(435, 300)));
}

// Checks one button of each pair; the other is cleared by the exclusion within its group. The
// focus goes to the chosen name order, so the keyboard starts at the top of the dialog.
void SettingsDialog::fill(const Settings& n)
{
    (n.firstNameFirst ? firstNameFirstRadio : lastNameFirstRadio)->setChecked(true);
    (n.oldestFirst ? oldestFirstRadio : youngestFirstRadio)->setChecked(true);
    birthdayDaysAheadSpin->setValue(n.birthdayReminderDays);
    // The spin box pulls a value outside its range to the nearest bound: a stored 1 is shown as 2
    // here.
    nameDayDaysAheadSpin->setValue(n.nameDayReminderDays);
    remindOnStartCheck->setChecked(n.remindOnStart);
    soundForMarkedCheck->setChecked(n.soundForSelected);
    (n.firstNameFirst ? firstNameFirstRadio : lastNameFirstRadio)->setFocus();
}

Settings SettingsDialog::values() const
{
    // A number still being typed has not been taken over yet.
    birthdayDaysAheadSpin->interpretText();
    nameDayDaysAheadSpin->interpretText();
    Settings n;
    // One button of each pair is enough to read, since fill() has left exactly one of them
    // checked.
    n.firstNameFirst = firstNameFirstRadio->isChecked();
    n.oldestFirst = oldestFirstRadio->isChecked();
    // The narrowing loses nothing, as the ranges end at 10.
    n.birthdayReminderDays = static_cast<std::uint8_t>(birthdayDaysAheadSpin->value());
    n.nameDayReminderDays = static_cast<std::uint8_t>(nameDayDaysAheadSpin->value());
    n.remindOnStart = remindOnStartCheck->isChecked();
    n.soundForSelected = soundForMarkedCheck->isChecked();
    return n;
}
