/*
 * Moves a Settings value into a form and back again. nastav() loads the controls before a showing,
 * and hodnoty() reads them afterwards; OK and Cancel just close with their result, so the caller
 * has to look at it before taking the values. The day counts use a spin box that tolerates
 * half-typed text and repairs it later, which is why hodnoty() settles that text first.
 */
#include "forms/unit8.h"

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
class tpocetdnu : public QSpinBox
{
public:
    tpocetdnu(int from, int po, QWidget* rodic)
        : QSpinBox(rodic)
    {
        setRange(from, po);
        setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    }

    // Returns Intermediate rather than Invalid for bad text, since Qt refuses a keystroke that
    // makes the text Invalid. With the range 2 to 10, "1" must be allowed on the way to "10". Text
    // that isn't Acceptable goes to fixup() when the value is settled.
    QValidator::State validate(QString& text, int& position) const override
    {
        (void)position;
        bool number = false;
        const int value = text.trimmed().toInt(&number);
        return number && value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                                     : QValidator::Intermediate;
    }

    void fixup(QString& text) const override
    {
        bool number = false;
        // The 64-bit parse keeps numbers too large for int as numbers: with the range 1 to 10,
        // 3000000000 becomes 10, where an int parse would fail and give 1. An empty text gives 1
        // and "15" gives 10.
        const qlonglong value = text.trimmed().toLongLong(&number);
        const qlonglong platna = number ? std::clamp<qlonglong>(value, minimum(), maximum()) : minimum();
        text = QString::number(platna);
    }
};

// The group box must already have its layout from skupinavoleb(), because layout() is used without
// a null test. Radio buttons with the same parent exclude one another, so making the group box the
// parent keeps the two groups independent.
QRadioButton* choice(QGroupBox* skupina, const char* name, const QString& text)
{
    auto* tlacitko = new QRadioButton(text, skupina);
    tlacitko->setObjectName(QString::fromLatin1(name));
    skupina->layout()->addWidget(tlacitko);
    return tlacitko;
}

QGroupBox* skupinavoleb(QWidget* rodic, const char* name, const QString& title)
{
    auto* skupina = new QGroupBox(title, rodic);
    skupina->setObjectName(QString::fromLatin1(name));
    // The layout installs itself on the group box, which then owns it; choice() finds it there
    // through layout().
    new QVBoxLayout(skupina);
    return skupina;
}

} // namespace

TForm8::TForm8(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Nastavení"));

    zobrazenirgroup = skupinavoleb(this, "zobrazenirgroup", QStringLiteral("&Zobrazovat"));
    zobrazenijmeno = choice(zobrazenirgroup, "zobrazenijmeno", QStringLiteral("Jméno a příjmení"));
    zobrazeniprijmeni = choice(zobrazenirgroup, "zobrazeniprijmeni", QStringLiteral("Příjmení a jméno"));
    tridenirgroup = skupinavoleb(this, "tridenirgroup", QStringLiteral("Třídit"));
    tridenistarsi = choice(tridenirgroup, "tridenistarsi", QStringLiteral("Od nejstaršího"));
    tridenimladsi = choice(tridenirgroup, "tridenimladsi", QStringLiteral("Od nejmladšího"));

    pocetdnunarspin = new tpocetdnu(1, 10, this);
    pocetdnunarspin->setObjectName(QStringLiteral("pocetdnunarspin"));
    pocetdnunarstatic = new QLabel(QStringLiteral("Připomínat &narozeniny předem dnů"), this);
    pocetdnunarstatic->setObjectName(QStringLiteral("pocetdnunarstatic"));
    pocetdnunarstatic->setBuddy(pocetdnunarspin);
    // The lower bound is 2 here, against 1 for the birthdays.
    pocetdnusvspin = new tpocetdnu(2, 10, this);
    pocetdnusvspin->setObjectName(QStringLiteral("pocetdnusvspin"));
    pocetdnusvstatic = new QLabel(QStringLiteral("Připomínat &svátek předem dnů"), this);
    pocetdnusvstatic->setObjectName(QStringLiteral("pocetdnusvstatic"));
    pocetdnusvstatic->setBuddy(pocetdnusvspin);

    pospustenipripcheck = new QCheckBox(QStringLiteral("Po spuštění programu &připomínat narozeniny a svátky"), this);
    pospustenipripcheck->setObjectName(QStringLiteral("pospustenipripcheck"));
    zvukprovybranecheck = new QCheckBox(QStringLiteral("&Zvuk pro vybrané položky"), this);
    zvukprovybranecheck->setObjectName(QStringLiteral("zvukprovybranecheck"));

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Zrušit"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto* skupiny = new QHBoxLayout;
    skupiny->addWidget(zobrazenirgroup, 1);
    skupiny->addSpacing(16);
    skupiny->addWidget(tridenirgroup, 1);

    auto* pocty = new QGridLayout;
    pocty->addWidget(pocetdnunarstatic, 0, 0);
    pocty->addWidget(pocetdnunarspin, 0, 1);
    pocty->addWidget(pocetdnusvstatic, 1, 0);
    pocty->addWidget(pocetdnusvspin, 1, 1);
    // The empty third column takes the spare width, so the spin boxes stay next to their labels.
    pocty->setColumnStretch(2, 1);
    pocetdnunarspin->setMinimumWidth(121);
    pocetdnusvspin->setMinimumWidth(121);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(BitBtn1);
    tlacitka->addSpacing(24);
    tlacitka->addWidget(BitBtn2);
    tlacitka->addStretch(1);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(skupiny);
    hlavni->addLayout(pocty);
    hlavni->addWidget(pospustenipripcheck);
    hlavni->addWidget(zvukprovybranecheck);
    hlavni->addStretch(1);
    hlavni->addLayout(tlacitka);

    setTabOrder(zobrazenijmeno, zobrazeniprijmeni);
    setTabOrder(zobrazeniprijmeni, tridenistarsi);
    setTabOrder(tridenistarsi, tridenimladsi);
    setTabOrder(tridenimladsi, pocetdnunarspin);
    setTabOrder(pocetdnunarspin, pocetdnusvspin);
    setTabOrder(pocetdnusvspin, pospustenipripcheck);
    setTabOrder(pospustenipripcheck, zvukprovybranecheck);
    setTabOrder(zvukprovybranecheck, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    // Takes the larger value in each dimension: a hint of 400 by 320 gives 435 by 320.
    resize(sizeHint().expandedTo(QSize(435, 300)));
}

// Checking one radio button unchecks the other in its group, so one call per group is enough.
// setValue() clamps to the spin box range: a stored name day count of 0 shows as 2, and hodnoty()
// then returns 2.
void TForm8::nastav(const Settings& n)
{
    (n.firstNameFirst ? zobrazenijmeno : zobrazeniprijmeni)->setChecked(true);
    (n.oldestFirst ? tridenistarsi : tridenimladsi)->setChecked(true);
    pocetdnunarspin->setValue(n.birthdayReminderDays);
    pocetdnusvspin->setValue(n.nameDayReminderDays);
    pospustenipripcheck->setChecked(n.remindOnStart);
    zvukprovybranecheck->setChecked(n.soundForSelected);
    (n.firstNameFirst ? zobrazenijmeno : zobrazeniprijmeni)->setFocus();
}

Settings TForm8::hodnoty() const
{
    // A number still being typed has not been taken over yet.
    pocetdnunarspin->interpretText();
    pocetdnusvspin->interpretText();
    Settings n;
    n.firstNameFirst = zobrazenijmeno->isChecked();
    n.oldestFirst = tridenistarsi->isChecked();
    // The cast loses nothing, since both ranges end at 10.
    n.birthdayReminderDays = static_cast<std::uint8_t>(pocetdnunarspin->value());
    n.nameDayReminderDays = static_cast<std::uint8_t>(pocetdnusvspin->value());
    n.remindOnStart = pospustenipripcheck->isChecked();
    n.soundForSelected = zvukprovybranecheck->isChecked();
    return n;
}
