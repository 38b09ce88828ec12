#include "editing/gui/persondialog.h"

#include "mainwindow/messages.h"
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

QLineEdit* addRow(
    QGridLayout& grid, QWidget* parent, const char* name, const char* caption, QLabel*& label, bool isTextField)
{
    const int line = grid.rowCount();
    label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("static"));
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name) + QStringLiteral("edit"));
    // The width of the record's text fields, so that nothing typed is cut when stored.
    if (isTextField)
        edit->setMaxLength(fieldLength);
    label->setBuddy(edit);
    grid.addWidget(label, line, 0);
    grid.addWidget(edit, line, 1);
    return edit;
}

} // namespace

PersonDialog::PersonDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Upravit údaje"));

    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(1, 121);
    firstNameEdit = addRow(*grid, this, "jmeno", "&Jméno", firstNameLabel, true);
    lastNameEdit = addRow(*grid, this, "prijmeni", "Příjme&ní", lastNameLabel, true);
    birthDateEdit = addRow(*grid, this, "datum", "Datum &narození", dateLabel, false);
    nameDayEdit = addRow(*grid, this, "svatek", "&Svátek", nameDayLabel, false);
    streetEdit = addRow(*grid, this, "ulice", "&Ulice a číslo domu", streetLabel, true);
    townEdit = addRow(*grid, this, "mesto", "Měst&o/obec", townLabel, true);
    postCodeEdit = addRow(*grid, this, "psc", "&PSČ", postCodeLabel, true);
    phoneEdit = addRow(*grid, this, "telefon", "&Telefonní číslo", phoneLabel, true);
    mobileEdit = addRow(*grid, this, "mobil", "Mo&bil", mobileLabel, true);
    emailEdit = addRow(*grid, this, "email", "E-&mail", emailLabel, true);

    remindBirthdayCheck = new QCheckBox(QStringLiteral("Připomínat na&rozeniny"), this);
    remindBirthdayCheck->setObjectName(QStringLiteral("prnarozcheck"));
    remindNameDayCheck = new QCheckBox(QStringLiteral("Připomínat s&vátek"), this);
    remindNameDayCheck->setObjectName(QStringLiteral("prsvatcheck"));
    auto* checkBoxes = new QVBoxLayout;
    checkBoxes->addWidget(remindBirthdayCheck);
    checkBoxes->addWidget(remindNameDayCheck);
    checkBoxes->addStretch();

    okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("BitBtn1"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Zrušit"), this);
    cancelButton->setObjectName(QStringLiteral("BitBtn2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addSpacing(55);
    buttons->addWidget(cancelButton);
    buttons->addStretch();

    auto* topRow = new QHBoxLayout;
    topRow->addLayout(grid);
    topRow->addSpacing(30);
    topRow->addLayout(checkBoxes);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(topRow);
    whole->addSpacing(12);
    whole->addLayout(buttons);

    // The labels take no focus, so Tab walks the edits top to bottom, then
    // the check boxes and the buttons.
    QWidget* order[] = { firstNameEdit, lastNameEdit, birthDateEdit, nameDayEdit, streetEdit, townEdit, postCodeEdit, phoneEdit,
        mobileEdit, emailEdit, remindBirthdayCheck, remindNameDayCheck, okButton, cancelButton };
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(okButton, &QPushButton::clicked, this, &PersonDialog::acceptIfValid);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void PersonDialog::prepare(const QString& title, const PersonDetails& details, double workingDate)
{
    setWindowTitle(title);
    m_workingDate = workingDate;
    firstNameEdit->setText(details.firstName);
    lastNameEdit->setText(details.lastName);
    birthDateEdit->setText(details.birthDate);
    nameDayEdit->setText(details.nameDay);
    streetEdit->setText(details.street);
    townEdit->setText(details.town);
    postCodeEdit->setText(details.postCode);
    phoneEdit->setText(details.phone);
    mobileEdit->setText(details.mobile);
    emailEdit->setText(details.email);
    remindBirthdayCheck->setChecked(details.remindBirthday);
    remindNameDayCheck->setChecked(details.remindNameDay);
    firstNameEdit->setFocus();
}

PersonDetails PersonDialog::details() const
{
    PersonDetails u;
    u.firstName = firstNameEdit->text();
    u.lastName = lastNameEdit->text();
    u.birthDate = birthDateEdit->text();
    u.nameDay = nameDayEdit->text();
    u.street = streetEdit->text();
    u.town = townEdit->text();
    u.postCode = postCodeEdit->text();
    u.phone = phoneEdit->text();
    u.mobile = mobileEdit->text();
    u.email = emailEdit->text();
    u.remindBirthday = remindBirthdayCheck->isChecked();
    u.remindNameDay = remindNameDayCheck->isChecked();
    return u;
}

QLineEdit* PersonDialog::fieldEdit(PersonField field) const
{
    switch (field) {
    case PersonField::name:
        return firstNameEdit;
    case PersonField::lastName:
        return lastNameEdit;
    case PersonField::date:
        return birthDateEdit;
    case PersonField::nameDay:
        return nameDayEdit;
    case PersonField::street:
        return streetEdit;
    case PersonField::town:
        return townEdit;
    case PersonField::postCode:
        return postCodeEdit;
    case PersonField::phone:
        return phoneEdit;
    case PersonField::mobile:
        return mobileEdit;
    case PersonField::email:
        return emailEdit;
    }
    return firstNameEdit;
}

void PersonDialog::acceptIfValid()
{
    const auto error = checkDetails(details(), m_workingDate);
    if (!error) {
        accept();
        return;
    }
    message(this, error->message);
    QLineEdit* edit = fieldEdit(error->field);
    edit->setFocus(Qt::OtherFocusReason);
    // Show the user which character cannot be stored.
    if (error->position >= 0) {
        const QString text = edit->text();
        const bool pair = error->position + 1 < text.size() && text[error->position].isHighSurrogate();
        edit->setSelection(int(error->position), pair ? 2 : 1);
    }
}
