#include "settings/gui/settingsdialog.h"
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

// A day count: any text may be typed, and when the field is left (or Enter
// confirms the dialog) an empty or non-numeric text becomes the minimum and
// a number outside the range its nearest bound.
class DayCountSpinBox : public QSpinBox {
public:
    DayCountSpinBox(int from, int to, QWidget* parent)
        : QSpinBox(parent)
    {
        setRange(from, to);
        setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    }

    QValidator::State validate(QString& text, int& position) const override
    {
        (void)position;
        bool number = false;
        const int value = text.trimmed().toInt(&number);
        return number && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }

    void fixup(QString& text) const override
    {
        bool number = false;
        const qlonglong value = text.trimmed().toLongLong(&number);
        const qlonglong valid = number ? std::clamp<qlonglong>(value, minimum(), maximum()) : minimum();
        text = QString::number(valid);
    }
};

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

    m_remindOnStartCheck = new QCheckBox(QStringLiteral("Po spuštění programu &připomínat narozeniny a svátky"), this);
    m_remindOnStartCheck->setObjectName(QStringLiteral("pospustenipripcheck"));
    m_soundForMarkedCheck = new QCheckBox(QStringLiteral("&Zvuk pro vybrané položky"), this);
    m_soundForMarkedCheck->setObjectName(QStringLiteral("zvukprovybranecheck"));
    m_remindAtLoginCheck = new QCheckBox(QStringLiteral("Připomínat po &přihlášení"), this);
    m_remindAtLoginCheck->setObjectName(QStringLiteral("prihlaseni"));

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("BitBtn1"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("Zrušit"), this);
    m_cancelButton->setObjectName(QStringLiteral("BitBtn2"));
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
    counts->setColumnStretch(2, 1);
    m_birthdayDaysAheadSpin->setMinimumWidth(121);
    m_nameDayDaysAheadSpin->setMinimumWidth(121);

    QHBoxLayout* buttons = centredButtons({ m_okButton, m_cancelButton }, 24);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(groups);
    mainLayout->addLayout(counts);
    mainLayout->addWidget(m_remindOnStartCheck);
    mainLayout->addWidget(m_soundForMarkedCheck);
    mainLayout->addWidget(m_remindAtLoginCheck);
    mainLayout->addStretch(1);
    mainLayout->addLayout(buttons);

    setTabOrder(m_firstNameFirstRadio, m_lastNameFirstRadio);
    setTabOrder(m_lastNameFirstRadio, m_oldestFirstRadio);
    setTabOrder(m_oldestFirstRadio, m_youngestFirstRadio);
    setTabOrder(m_youngestFirstRadio, m_birthdayDaysAheadSpin);
    setTabOrder(m_birthdayDaysAheadSpin, m_nameDayDaysAheadSpin);
    setTabOrder(m_nameDayDaysAheadSpin, m_remindOnStartCheck);
    setTabOrder(m_remindOnStartCheck, m_soundForMarkedCheck);
    setTabOrder(m_soundForMarkedCheck, m_remindAtLoginCheck);
    setTabOrder(m_remindAtLoginCheck, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    resize(sizeHint().expandedTo(QSize(435, 300)));
}

void SettingsDialog::fill(const Settings& n)
{
    (n.firstNameFirst ? m_firstNameFirstRadio : m_lastNameFirstRadio)->setChecked(true);
    (n.oldestFirst ? m_oldestFirstRadio : m_youngestFirstRadio)->setChecked(true);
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
