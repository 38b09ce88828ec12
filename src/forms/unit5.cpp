#include "forms/unit5.h"

#include "mainwindow/zpravy.h"
#include "store/osoba.h"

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

QLineEdit* pridejradek(
    QGridLayout& mrizka, QWidget* rodic, const char* jmeno, const char* popisek, QLabel*& label, bool textovepole)
{
    const int radek = mrizka.rowCount();
    label = new QLabel(QString::fromUtf8(popisek), rodic);
    label->setObjectName(QString::fromLatin1(jmeno) + QStringLiteral("static"));
    auto* edit = new QLineEdit(rodic);
    edit->setObjectName(QString::fromLatin1(jmeno) + QStringLiteral("edit"));
    // The width of the record's text fields, so that nothing typed is cut when stored.
    if (textovepole)
        edit->setMaxLength(delkapole);
    label->setBuddy(edit);
    mrizka.addWidget(label, radek, 0);
    mrizka.addWidget(edit, radek, 1);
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
    QWidget* poradi[] = { jmenoedit, prijmeniedit, datumedit, svatekedit, uliceedit, mestoedit, pscedit, telefonedit,
        mobiledit, emailedit, prnarozcheck, prsvatcheck, BitBtn1, BitBtn2 };
    for (size_t i = 1; i < std::size(poradi); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm5::priprav(const QString& titulek, const tudajeosoby& udaje, double aktualnidatum)
{
    setWindowTitle(titulek);
    m_aktualnidatum = aktualnidatum;
    jmenoedit->setText(udaje.jmeno);
    prijmeniedit->setText(udaje.prijmeni);
    datumedit->setText(udaje.datum);
    svatekedit->setText(udaje.svatek);
    uliceedit->setText(udaje.ulice);
    mestoedit->setText(udaje.mesto);
    pscedit->setText(udaje.psc);
    telefonedit->setText(udaje.telefon);
    mobiledit->setText(udaje.mobil);
    emailedit->setText(udaje.email);
    prnarozcheck->setChecked(udaje.prnaroz);
    prsvatcheck->setChecked(udaje.prsvat);
    jmenoedit->setFocus();
}

tudajeosoby TForm5::udaje() const
{
    tudajeosoby u;
    u.jmeno = jmenoedit->text();
    u.prijmeni = prijmeniedit->text();
    u.datum = datumedit->text();
    u.svatek = svatekedit->text();
    u.ulice = uliceedit->text();
    u.mesto = mestoedit->text();
    u.psc = pscedit->text();
    u.telefon = telefonedit->text();
    u.mobil = mobiledit->text();
    u.email = emailedit->text();
    u.prnaroz = prnarozcheck->isChecked();
    u.prsvat = prsvatcheck->isChecked();
    return u;
}

QLineEdit* TForm5::editpole(tpoleudaju pole) const
{
    switch (pole) {
    case tpoleudaju::jmeno:
        return jmenoedit;
    case tpoleudaju::prijmeni:
        return prijmeniedit;
    case tpoleudaju::datum:
        return datumedit;
    case tpoleudaju::svatek:
        return svatekedit;
    case tpoleudaju::ulice:
        return uliceedit;
    case tpoleudaju::mesto:
        return mestoedit;
    case tpoleudaju::psc:
        return pscedit;
    case tpoleudaju::telefon:
        return telefonedit;
    case tpoleudaju::mobil:
        return mobiledit;
    case tpoleudaju::email:
        return emailedit;
    }
    return jmenoedit;
}

void TForm5::BitBtn1Click()
{
    const auto chyba = zkontrolujudaje(udaje(), m_aktualnidatum);
    if (!chyba) {
        accept();
        return;
    }
    zprava(this, chyba->zprava);
    QLineEdit* edit = editpole(chyba->pole);
    edit->setFocus(Qt::OtherFocusReason);
    // Show the user which character cannot be stored.
    if (chyba->pozice >= 0) {
        const QString text = edit->text();
        const bool dvojice = chyba->pozice + 1 < text.size() && text[chyba->pozice].isHighSurrogate();
        edit->setSelection(int(chyba->pozice), dvojice ? 2 : 1);
    }
}
