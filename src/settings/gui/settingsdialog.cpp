/*
 * Builds the settings form and moves values between its controls and a Settings. A caller fills
 * the controls, runs the dialog and reads them back once it was accepted. The day counts sit in
 * spin boxes that take any number from 0 to 999 but know a narrower range of their own; each has a
 * line beside it for what is wrong. accept() is the gate: it keeps the dialog open while a count
 * is out of range, and values() relies on that when it narrows the counts to a byte.
 */
#include "settings/gui/settingsdialog.h"

#include "calendar/wordforms.h"
#include "desktop/usersettings.h"
#include "widgets/buttonrow.h"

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

// The three words are the Czech forms for one, for two to four, and for five or more.
QString daysText(int count)
{
    return pluralForm(count, QStringLiteral("den"), QStringLiteral("dny"), QStringLiteral("dní"));
}

} // namespace

// A day count of a range. A number outside it stays as typed, so that the
// user sees what was typed and the line beside the box says what is
// allowed; the dialog is not closed until it is corrected. The arrows keep
// to the range.
class DayCountSpinBox : public QSpinBox {
public:
    // The range handed in is kept apart from the base class's own: `from` and `to` only drive the
    // arrows and problem(), and `from` must not exceed `to`.
    DayCountSpinBox(int from, int to, QWidget* parent)
        : QSpinBox(parent)
        , m_from(from)
        , m_to(to)
    {
        // Wide enough for anything typed into three digits: a narrower range
        // would turn 15 into 10 while it is being typed.
        setRange(0, 999);
        // Text that is no number yet, such as an emptied box, goes back to the last value when
        // editing ends.
        setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        // The base class starts at 0, which lies below a range such as 1 to 10.
        setValue(from);
    }

    [[nodiscard]] int from() const { return m_from; }
    [[nodiscard]] int to() const { return m_to; }

    // What is wrong with the value, or nothing.
    [[nodiscard]] QString problem() const
    {
        // Both ends are allowed: in a range of 2 to 10, 15 gets the upper message, 1 the lower
        // one, and 2 and 10 none.
        if (value() > m_to)
            return QStringLiteral("nejvýše ") + daysText(m_to);
        if (value() < m_from)
            return QStringLiteral("nejméně ") + daysText(m_from);
        return {};
    }

    // Steps end inside the range even when they start outside it: with 1 to 10 and 15 typed, one
    // step down gives 14, clamped to 10. The base class would step anywhere up to 999.
    void stepBy(int steps) override { setValue(std::clamp(value() + steps, m_from, m_to)); }

protected:
    // Judged by the narrow range, since the base class would offer both arrows at 10 of 10. A
    // typed 15 offers only the way down, a typed 0 only the way up.
    [[nodiscard]] StepEnabled stepEnabled() const override
    {
        StepEnabled enabled = StepNone;
        if (value() < m_to)
            enabled |= StepUpEnabled;
        if (value() > m_from)
            enabled |= StepDownEnabled;
        return enabled;
    }

private:
    int m_from;
    int m_to;
};

namespace {

// The group must come from choiceGroup(), whose layout takes the button. Radio buttons with the
// same parent exclude each other, so each group keeps a choice of its own.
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
    // A layout built with a widget as its parent installs itself there; choice() finds it through
    // group->layout().
    new QVBoxLayout(group);
    return group;
}

} // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Nastavení"));

    m_nameOrderGroup = choiceGroup(this, "zobrazenirgroup", QStringLiteral("&Zobrazovat"));
    m_firstNameFirstRadio = choice(m_nameOrderGroup, "zobrazenijmeno", QStringLiteral("Jméno a příjmení"));
    m_lastNameFirstRadio = choice(m_nameOrderGroup, "zobrazeniprijmeni", QStringLiteral("Příjmení a jméno"));
    m_sortOrderGroup = choiceGroup(this, "tridenirgroup", QStringLiteral("Třídit"));
    m_oldestFirstRadio = choice(m_sortOrderGroup, "tridenistarsi", QStringLiteral("Od nejstaršího"));
    m_youngestFirstRadio = choice(m_sortOrderGroup, "tridenimladsi", QStringLiteral("Od nejmladšího"));

    m_birthdayDaysAheadSpin = new DayCountSpinBox(1, 10, this);
    m_birthdayDaysAheadSpin->setObjectName(QStringLiteral("pocetdnunarspin"));
    m_birthdayDaysAheadLabel = new QLabel(QStringLiteral("Připomínat &narozeniny předem dnů"), this);
    m_birthdayDaysAheadLabel->setObjectName(QStringLiteral("pocetdnunarstatic"));
    m_birthdayDaysAheadLabel->setBuddy(m_birthdayDaysAheadSpin);
    m_nameDayDaysAheadSpin = new DayCountSpinBox(2, 10, this);
    m_nameDayDaysAheadSpin->setObjectName(QStringLiteral("pocetdnusvspin"));
    m_nameDayDaysAheadLabel = new QLabel(QStringLiteral("Připomínat &svátek předem dnů"), this);
    m_nameDayDaysAheadLabel->setObjectName(QStringLiteral("pocetdnusvstatic"));
    m_nameDayDaysAheadLabel->setBuddy(m_nameDayDaysAheadSpin);
    m_comingDaysSpin = new DayCountSpinBox(comingDaysSpanFrom, comingDaysSpanTo, this);
    m_comingDaysSpin->setObjectName(QStringLiteral("nejblizsioslavyspin"));
    m_comingDaysLabel = new QLabel(QStringLiteral("Nejbližší &oslavy na dní"), this);
    m_comingDaysLabel->setObjectName(QStringLiteral("nejblizsioslavystatic"));
    m_comingDaysLabel->setBuddy(m_comingDaysSpin);
    // The order of this list is also the grid row of each box further down and the order in which
    // accept() checks them. The object names must be set before this loop, as the names of the two
    // labels are derived from them.
    for (DayCountSpinBox* spin : { m_birthdayDaysAheadSpin, m_nameDayDaysAheadSpin, m_comingDaysSpin }) {
        auto* range = new QLabel(QStringLiteral("%1–%2 dní").arg(spin->from()).arg(spin->to()), this);
        range->setObjectName(spin->objectName() + QStringLiteral("Range"));
        auto* problem = new QLabel(this);
        problem->setObjectName(spin->objectName() + QStringLiteral("Problem"));
        m_dayCounts.push_back({ spin, range, problem });
        // The line follows every change of the value, by typing, arrows or fill(). With the label
        // as context, the connection ends when the label does.
        connect(spin, &QSpinBox::valueChanged, problem, [spin, problem] { problem->setText(spin->problem()); });
    }

    m_remindOnStartCheck = new QCheckBox(QStringLiteral("Po spuštění programu &připomínat narozeniny a svátky"), this);
    m_remindOnStartCheck->setObjectName(QStringLiteral("pospustenipripcheck"));
    m_soundForMarkedCheck = new QCheckBox(QStringLiteral("Z&vuk pro vybrané položky"), this);
    m_soundForMarkedCheck->setObjectName(QStringLiteral("zvukprovybranecheck"));
    m_remindAtLoginCheck = new QCheckBox(QStringLiteral("Připomínat po při&hlášení"), this);
    m_remindAtLoginCheck->setObjectName(QStringLiteral("prihlaseni"));

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("BitBtn1"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("Zrušit"), this);
    m_cancelButton->setObjectName(QStringLiteral("BitBtn2"));
    // accept() is virtual, so the click reaches SettingsDialog::accept() and its range check.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* groups = new QHBoxLayout;
    groups->addWidget(m_nameOrderGroup, 1);
    groups->addSpacing(16);
    groups->addWidget(m_sortOrderGroup, 1);

    auto* counts = new QGridLayout;
    counts->addWidget(m_birthdayDaysAheadLabel, 0, 0);
    counts->addWidget(m_birthdayDaysAheadSpin, 0, 1);
    counts->addWidget(m_nameDayDaysAheadLabel, 1, 0);
    counts->addWidget(m_nameDayDaysAheadSpin, 1, 1);
    counts->addWidget(m_comingDaysLabel, 2, 0);
    counts->addWidget(m_comingDaysSpin, 2, 1);
    // Row 0 is the birthday count, row 1 the name day and row 2 the coming days, as in the list
    // that filled m_dayCounts; a box added there needs its label and itself placed in the same row
    // here.
    for (int row = 0; row < int(m_dayCounts.size()); ++row) {
        counts->addWidget(m_dayCounts[size_t(row)].range, row, 2);
        counts->addWidget(m_dayCounts[size_t(row)].problem, row, 3);
    }
    // The spare width goes to the problem column, which is empty until a count is wrong.
    counts->setColumnStretch(3, 1);
    m_birthdayDaysAheadSpin->setMinimumWidth(121);
    m_nameDayDaysAheadSpin->setMinimumWidth(121);
    m_comingDaysSpin->setMinimumWidth(121);

    QHBoxLayout* buttons = centredButtons({ m_okButton, m_cancelButton }, 24);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(groups);
    mainLayout->addLayout(counts);
    mainLayout->addWidget(m_remindOnStartCheck);
    mainLayout->addWidget(m_soundForMarkedCheck);
    mainLayout->addWidget(m_remindAtLoginCheck);
    mainLayout->addStretch(1);
    mainLayout->addLayout(buttons);

    // Each call places its second widget after its first, so the pairs form one chain and must
    // stay in this order; a new control has to be linked in between its neighbours.
    setTabOrder(m_firstNameFirstRadio, m_lastNameFirstRadio);
    setTabOrder(m_lastNameFirstRadio, m_oldestFirstRadio);
    setTabOrder(m_oldestFirstRadio, m_youngestFirstRadio);
    setTabOrder(m_youngestFirstRadio, m_birthdayDaysAheadSpin);
    setTabOrder(m_birthdayDaysAheadSpin, m_nameDayDaysAheadSpin);
    setTabOrder(m_nameDayDaysAheadSpin, m_comingDaysSpin);
    setTabOrder(m_comingDaysSpin, m_remindOnStartCheck);
    setTabOrder(m_remindOnStartCheck, m_soundForMarkedCheck);
    setTabOrder(m_soundForMarkedCheck, m_remindAtLoginCheck);
    setTabOrder(m_remindAtLoginCheck, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    // The size hint counts only what the layouts hold by now, so this stays last; 435 by 300 is
    // the least the dialog opens with.
    resize(sizeHint().expandedTo(QSize(435, 300)));
}

void SettingsDialog::accept()
{
    // Stops at the first wrong count, so the user is led through several of them one at a time,
    // from the top.
    for (const DayCount& count : m_dayCounts) {
        // Takes over a number still being typed; otherwise the check would judge the value before
        // it.
        count.spin->interpretText();
        const QString problem = count.spin->problem();
        // Set here as well, since valueChanged stays silent when the value did not change; an
        // empty text clears the line.
        count.problem->setText(problem);
        if (!problem.isEmpty()) {
            count.spin->setFocus();
            count.spin->selectAll();
            return;
        }
    }
    QDialog::accept();
}

// Sets only what Settings holds; the login reminder and the coming days have setters of their own.
// The caller that keeps one dialog for several runs must call all three before each, or the
// entries of a cancelled run would still stand.
void SettingsDialog::fill(const Settings& n)
{
    (n.firstNameFirst ? m_firstNameFirstRadio : m_lastNameFirstRadio)->setChecked(true);
    (n.oldestFirst ? m_oldestFirstRadio : m_youngestFirstRadio)->setChecked(true);
    // A stored count outside the box's range is shown as it is, with its problem beside it, and
    // must be corrected before OK closes the dialog.
    m_birthdayDaysAheadSpin->setValue(n.birthdayReminderDays);
    m_nameDayDaysAheadSpin->setValue(n.nameDayReminderDays);
    m_remindOnStartCheck->setChecked(n.remindOnStart);
    m_soundForMarkedCheck->setChecked(n.soundForSelected);
    (n.firstNameFirst ? m_firstNameFirstRadio : m_lastNameFirstRadio)->setFocus();
}

Settings SettingsDialog::values() const
{
    // A number still being typed has not been taken over yet.
    m_birthdayDaysAheadSpin->interpretText();
    m_nameDayDaysAheadSpin->interpretText();
    Settings n;
    n.firstNameFirst = m_firstNameFirstRadio->isChecked();
    n.oldestFirst = m_oldestFirstRadio->isChecked();
    // The cast fits once accept() has let the dialog close, as both ranges end at 10. Before that
    // a box may hold up to 999, and 300 would come out as 44.
    n.birthdayReminderDays = static_cast<std::uint8_t>(m_birthdayDaysAheadSpin->value());
    n.nameDayReminderDays = static_cast<std::uint8_t>(m_nameDayDaysAheadSpin->value());
    n.remindOnStart = m_remindOnStartCheck->isChecked();
    n.soundForSelected = m_soundForMarkedCheck->isChecked();
    return n;
}

void SettingsDialog::setRemindAtLogin(bool enabled)
{
    m_remindAtLoginCheck->setChecked(enabled);
}

bool SettingsDialog::remindsAtLogin() const
{
    return m_remindAtLoginCheck->isChecked();
}

// As in fill(), a span outside the box's range is shown and then refused by accept(), not changed
// silently.
void SettingsDialog::setComingDaysSpan(int days)
{
    m_comingDaysSpin->setValue(days);
}

int SettingsDialog::comingDaysSpan() const
{
    m_comingDaysSpin->interpretText();
    return m_comingDaysSpin->value();
}
