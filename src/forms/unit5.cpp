/*
 * Lays out a form for one person's data and checks it before closing with OK. priprav() must come
 * before a showing: it fills the controls and keeps the working date for the check. On OK,
 * BitBtn1Click() gathers the controls through details() and passes them to checkDetails(); a
 * failure is led back to its edit through editpole(). Cancel goes straight to reject() without a
 * check. The form writes no record itself, so accepted values are read with details().
 */
#include "forms/unit5.h"

#include "mainwindow/zpravy.h"
#include "store/person.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Appends one row to the grid. The label comes back through the reference and the edit as the
// return value, so one call fills both members. Both widgets belong to `rodic`, not to the grid.
QLineEdit* pridejradek(
    QGridLayout& mrizka, QWidget* rodic, const char* name, const char* popisek, QLabel*& label, bool textovepole)
{
    // Taken once before the widgets go in, because adding the label already raises the count: with
    // a count of 3, both go to row 3 and the next call gets 4.
    const int line = mrizka.rowCount();
    label = new QLabel(QString::fromUtf8(popisek), rodic);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("static"));
    auto* edit = new QLineEdit(rodic);
    edit->setObjectName(QString::fromLatin1(name) + QStringLiteral("edit"));
    // The width of the record's text fields, so that nothing typed is cut when stored.
    if (textovepole)
        edit->setMaxLength(fieldLength);
    // The & in the label text marks an Alt shortcut, which needs the buddy to know where the focus
    // should go.
    label->setBuddy(edit);
    mrizka.addWidget(label, line, 0);
    mrizka.addWidget(edit, line, 1);
    return edit;
}

} // namespace

TForm5::TForm5(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Upravit údaje"));

    auto* mrizka = new QGridLayout;
    mrizka->setColumnMinimumWidth(1, 121);
    jmenoedit = pridejradek(*mrizka, this, "jmeno", "&Jméno", jmenostatic, true);
    prijmeniedit = pridejradek(*mrizka, this, "prijmeni", "Příjme&ní", prijmenistatic, true);
    datumedit = pridejradek(*mrizka, this, "datum", "Datum &narození", datumstatic, false);
    svatekedit = pridejradek(*mrizka, this, "svatek", "&Svátek", svatekstatic, false);
    uliceedit = pridejradek(*mrizka, this, "ulice", "&Ulice a číslo domu", ulicestatic, true);
    mestoedit = pridejradek(*mrizka, this, "mesto", "Měst&o/obec", mestostatic, true);
    pscedit = pridejradek(*mrizka, this, "psc", "&PSČ", pscstatic, true);
    telefonedit = pridejradek(*mrizka, this, "telefon", "&Telefonní číslo", telefonstatic, true);
    mobiledit = pridejradek(*mrizka, this, "mobil", "Mo&bil", mobilstatic, true);
    emailedit = pridejradek(*mrizka, this, "email", "E-&mail", emailstatic, true);

    prnarozcheck = new QCheckBox(QStringLiteral("Připomínat na&rozeniny"), this);
    prnarozcheck->setObjectName(QStringLiteral("prnarozcheck"));
    prsvatcheck = new QCheckBox(QStringLiteral("Připomínat s&vátek"), this);
    prsvatcheck->setObjectName(QStringLiteral("prsvatcheck"));
    auto* prepinace = new QVBoxLayout;
    prepinace->addWidget(prnarozcheck);
    prepinace->addWidget(prsvatcheck);
    prepinace->addStretch();

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Zrušit"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(BitBtn1);
    tlacitka->addSpacing(55);
    tlacitka->addWidget(BitBtn2);
    tlacitka->addStretch();

    auto* horni = new QHBoxLayout;
    horni->addLayout(mrizka);
    horni->addSpacing(30);
    horni->addLayout(prepinace);
    auto* cele = new QVBoxLayout(this);
    cele->addLayout(horni);
    cele->addSpacing(12);
    cele->addLayout(tlacitka);

    // The labels take no focus, so Tab walks the edits top to bottom, then
    // the check boxes and the buttons.
    QWidget* order[] = { jmenoedit, prijmeniedit, datumedit, svatekedit, uliceedit, mestoedit, pscedit, telefonedit,
        mobiledit, emailedit, prnarozcheck, prsvatcheck, BitBtn1, BitBtn2 };
    // Chains neighbours, so 14 widgets give 13 calls; starting at 1 keeps order[i - 1] inside the
    // array.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// Until the first call the working date is 0. setText() also obeys the length limit of the text
// edits, so a longer value arrives cut at fieldLength.
void TForm5::priprav(const QString& title, const PersonDetails& details, double workingDate)
{
    setWindowTitle(title);
    m_workingDate = workingDate;
    jmenoedit->setText(details.firstName);
    prijmeniedit->setText(details.lastName);
    datumedit->setText(details.birthDate);
    svatekedit->setText(details.nameDay);
    uliceedit->setText(details.street);
    mestoedit->setText(details.town);
    pscedit->setText(details.postCode);
    telefonedit->setText(details.phone);
    mobiledit->setText(details.mobile);
    emailedit->setText(details.email);
    prnarozcheck->setChecked(details.remindBirthday);
    prsvatcheck->setChecked(details.remindNameDay);
    jmenoedit->setFocus();
}

// Copies the controls as they stand, without trimming or parsing, so the birth date is still the
// typed text.
PersonDetails TForm5::details() const
{
    PersonDetails u;
    u.firstName = jmenoedit->text();
    u.lastName = prijmeniedit->text();
    u.birthDate = datumedit->text();
    u.nameDay = svatekedit->text();
    u.street = uliceedit->text();
    u.town = mestoedit->text();
    u.postCode = pscedit->text();
    u.phone = telefonedit->text();
    u.mobile = mobiledit->text();
    u.email = emailedit->text();
    u.remindBirthday = prnarozcheck->isChecked();
    u.remindNameDay = prsvatcheck->isChecked();
    return u;
}

QLineEdit* TForm5::editpole(PersonField field) const
{
    switch (field) {
    case PersonField::name:
        return jmenoedit;
    case PersonField::lastName:
        return prijmeniedit;
    case PersonField::date:
        return datumedit;
    case PersonField::nameDay:
        return svatekedit;
    case PersonField::street:
        return uliceedit;
    case PersonField::town:
        return mestoedit;
    case PersonField::postCode:
        return pscedit;
    case PersonField::phone:
        return telefonedit;
    case PersonField::mobile:
        return mobiledit;
    case PersonField::email:
        return emailedit;
    }
    // Reached when no case matches, so the caller gets a usable edit rather than a null pointer.
    return jmenoedit;
}

void TForm5::BitBtn1Click()
{
    // An empty result means the check passed; otherwise a negative position means there is no
    // character to point at.
    const auto error = checkDetails(details(), m_workingDate);
    if (!error) {
        accept();
        return;
    }
    message(this, error->message);
    QLineEdit* edit = editpole(error->field);
    // Focus by Tab would make the edit select its whole text; this reason leaves the selection to
    // the lines below.
    edit->setFocus(Qt::OtherFocusReason);
    // Show the user which character cannot be stored.
    if (error->position >= 0) {
        const QString text = edit->text();
        // Positions count UTF-16 units, and some characters take two. For "a", an emoji and "b"
        // (size 4), position 1 is a high surrogate and 2 < 4, so two units are selected; at
        // position 3 the test 4 < 4 fails before the text is indexed, and one is selected.
        const bool dvojice = error->position + 1 < text.size() && text[error->position].isHighSurrogate();
        edit->setSelection(int(error->position), dvojice ? 2 : 1);
    }
}
