/*
 * Builds and runs the form for one person's details and proposes a name day from the first name.
 * The dialog object can be used again: prepare must come before each showing, as it fills the
 * edits and resets what the last showing left, and details reads the edits back afterwards. OK
 * goes through checkDetails, so the dialog closes as accepted only with valid values. The proposal
 * works on three shared things, the name-day edit, the label of links beside it and the remembered
 * proposal, which tells a proposed date from one the user typed.
 */
#include "editing/gui/persondialog.h"

#include "calendar/date.h"

#include "calendar/datetext.h"

#include "reminders/namedaysearch.h"

#include "store/person.h"
#include "widgets/messagebox.h"
#include "widgets/textfield.h"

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

// Appends a label and its edit below the rows already in the grid. The edit is returned and the
// label handed back through `label`. Object names are built from `name`: "jmeno" gives
// "jmenostatic" and "jmenoedit".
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
    followTextWithToolTip(edit);
    // The letter after & in the caption works as a shortcut to the edit only when the label has a
    // buddy.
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
    m_firstNameEdit = addRow(*grid, this, "jmeno", "&Jméno", m_firstNameLabel, true);
    m_lastNameEdit = addRow(*grid, this, "prijmeni", "Příjme&ní", m_lastNameLabel, true);
    m_birthDateEdit = addRow(*grid, this, "datum", "&Datum narození", m_dateLabel, false);
    m_nameDayEdit = addRow(*grid, this, "svatek", "&Svátek", m_nameDayLabel, false);
    m_streetEdit = addRow(*grid, this, "ulice", "&Ulice a číslo domu", m_streetLabel, true);
    m_townEdit = addRow(*grid, this, "mesto", "Měst&o/obec", m_townLabel, true);
    m_postCodeEdit = addRow(*grid, this, "psc", "&PSČ", m_postCodeLabel, true);
    m_phoneEdit = addRow(*grid, this, "telefon", "&Telefonní číslo", m_phoneLabel, true);
    m_mobileEdit = addRow(*grid, this, "mobil", "Mo&bil", m_mobileLabel, true);
    m_emailEdit = addRow(*grid, this, "email", "E-&mail", m_emailLabel, true);
    m_birthDateEdit->setPlaceholderText(QStringLiteral("d.m.rrrr"));
    m_nameDayEdit->setPlaceholderText(QStringLiteral("d.m."));
    m_nameDayChoice = new QLabel(this);
    m_nameDayChoice->setObjectName(QStringLiteral("svatekvolba"));
    m_nameDayChoice->setTextFormat(Qt::RichText);
    m_nameDayChoice->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    {
        // addRow does not tell which row it used, so the layout is asked for it; the links then
        // stand in column 2, right beside the name-day edit.
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(m_nameDayEdit), &row, &column, &rowSpan, &columnSpan);
        grid->addWidget(m_nameDayChoice, row, 2);
    }
    // The link carries the date as text for the edit. Forgetting the proposal makes the chosen
    // date count as the user's own, so a later change of the first name does not replace it.
    connect(m_nameDayChoice, &QLabel::linkActivated, this, [this](const QString& date) {
        m_nameDayEdit->setText(date);
        m_proposedNameDay.clear();
        m_nameDayChoice->clear();
    });
    connect(m_firstNameEdit, &QLineEdit::editingFinished, this, &PersonDialog::proposeNameDay);
    // textEdited comes only from the user's typing, not from setText, so the links offered by
    // proposeNameDay survive its own change of the edit.
    connect(m_nameDayEdit, &QLineEdit::textEdited, m_nameDayChoice, &QLabel::clear);

    m_remindBirthdayCheck = new QCheckBox(QStringLiteral("Připomínat na&rozeniny"), this);
    m_remindBirthdayCheck->setObjectName(QStringLiteral("prnarozcheck"));
    m_remindNameDayCheck = new QCheckBox(QStringLiteral("Připomínat s&vátek"), this);
    m_remindNameDayCheck->setObjectName(QStringLiteral("prsvatcheck"));
    auto* checkBoxes = new QVBoxLayout;
    checkBoxes->addWidget(m_remindBirthdayCheck);
    checkBoxes->addWidget(m_remindNameDayCheck);
    checkBoxes->addStretch();

    m_okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("BitBtn1"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("Zrušit"), this);
    m_cancelButton->setObjectName(QStringLiteral("BitBtn2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addSpacing(55);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();

    auto* topRow = new QHBoxLayout;
    topRow->addLayout(grid);
    topRow->addSpacing(30);
    topRow->addLayout(checkBoxes);
    // Made with the dialog as parent, this becomes its layout, and the nested layouts added below
    // pass into its ownership.
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(topRow);
    whole->addSpacing(12);
    whole->addLayout(buttons);

    // The labels take no focus, so Tab walks the edits top to bottom, then
    // the check boxes and the buttons.
    QWidget* order[] = { m_firstNameEdit, m_lastNameEdit, m_birthDateEdit, m_nameDayEdit, m_streetEdit, m_townEdit,
        m_postCodeEdit, m_phoneEdit, m_mobileEdit, m_emailEdit, m_remindBirthdayCheck, m_remindNameDayCheck, m_okButton,
        m_cancelButton };
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // OK is not connected to accept() directly, as a failed check has to keep the dialog open.
    connect(m_okButton, &QPushButton::clicked, this, &PersonDialog::acceptIfValid);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void PersonDialog::prepare(const QString& title, const PersonDetails& details, Day workingDate,
                           std::shared_ptr<const NameDayEntries> calendar)
{
    m_calendar = std::move(calendar);
    // done() left this true at the last closing; without the reset no name day would be proposed
    // in a dialog shown again.
    m_closing = false;
    // With no proposal remembered, a name day that comes with the details counts as the user's own
    // and is kept when the first name changes.
    m_proposedNameDay.clear();
    m_nameDayChoice->clear();
    setWindowTitle(title);
    m_workingDate = workingDate;
    setTextFromStart(m_firstNameEdit, details.firstName);
    setTextFromStart(m_lastNameEdit, details.lastName);
    setTextFromStart(m_birthDateEdit, details.birthDate);
    setTextFromStart(m_nameDayEdit, details.nameDay);
    setTextFromStart(m_streetEdit, details.street);
    setTextFromStart(m_townEdit, details.town);
    setTextFromStart(m_postCodeEdit, details.postCode);
    setTextFromStart(m_phoneEdit, details.phone);
    setTextFromStart(m_mobileEdit, details.mobile);
    setTextFromStart(m_emailEdit, details.email);
    m_remindBirthdayCheck->setChecked(details.remindBirthday);
    m_remindNameDayCheck->setChecked(details.remindNameDay);
    m_firstNameEdit->setFocus();
}

PersonDetails PersonDialog::details() const
{
    PersonDetails typed;
    typed.firstName = m_firstNameEdit->text();
    typed.lastName = m_lastNameEdit->text();
    typed.birthDate = m_birthDateEdit->text();
    typed.nameDay = m_nameDayEdit->text();
    typed.street = m_streetEdit->text();
    typed.town = m_townEdit->text();
    typed.postCode = m_postCodeEdit->text();
    typed.phone = m_phoneEdit->text();
    typed.mobile = m_mobileEdit->text();
    typed.email = m_emailEdit->text();
    typed.remindBirthday = m_remindBirthdayCheck->isChecked();
    typed.remindNameDay = m_remindNameDayCheck->isChecked();
    return typed;
}

void PersonDialog::done(int result)
{
    // accept() and reject() both end here. The mark is set before the dialog hides, because the
    // first-name edit may lose the focus then and emit editingFinished; a proposal made at that
    // point would change the name day after the check had passed.
    m_closing = true;
    QDialog::done(result);
}

void PersonDialog::proposeNameDay()
{
    const QString typed = m_nameDayEdit->text().trimmed();
    // A proposal may fill an empty edit or replace an earlier proposal, but not a date the user
    // typed or chose. Without a calendar there is nothing to propose from.
    if (m_closing || !m_calendar || (!typed.isEmpty() && typed != m_proposedNameDay))
        return;
    std::vector<Day> dates;
    for (const FoundDate& found : findNameDays(*m_calendar, m_firstNameEdit->text().trimmed()).foundDates)
        if (std::find(dates.begin(), dates.end(), found.date) == dates.end())
            dates.push_back(found.date);
    m_nameDayChoice->clear();
    // One date goes straight into the edit. With none or several the edit is emptied, which also
    // removes a proposal made for the previous first name.
    m_proposedNameDay = dates.size() == 1 ? dayMonthText(dates.front()) : QString();
    m_nameDayEdit->setText(m_proposedNameDay);
    if (dates.size() < 2)
        return;
    QStringList links;
    for (const Day date : dates) {
        const DateParts parts = splitDate(date);
        // The link's target is the text the edit will receive, while the shown text is spaced for
        // reading: day 24 and month 6 show as "24. 6.". Two such links are joined by a slash.
        links.append(QStringLiteral("<a href=\"%1\">%2. %3.</a>").arg(dayMonthText(date)).arg(parts.day).arg(parts.month));
    }
    m_nameDayChoice->setText(links.join(QStringLiteral(" / ")));
}

QLineEdit* PersonDialog::fieldEdit(PersonField field) const
{
    switch (field) {
    case PersonField::name:
        return m_firstNameEdit;
    case PersonField::lastName:
        return m_lastNameEdit;
    case PersonField::date:
        return m_birthDateEdit;
    case PersonField::nameDay:
        return m_nameDayEdit;
    case PersonField::street:
        return m_streetEdit;
    case PersonField::town:
        return m_townEdit;
    case PersonField::postCode:
        return m_postCodeEdit;
    case PersonField::phone:
        return m_phoneEdit;
    case PersonField::mobile:
        return m_mobileEdit;
    case PersonField::email:
        return m_emailEdit;
    }
    // Reached only by a value outside the enum; it gives the caller an edit to focus rather than a
    // null pointer.
    return m_firstNameEdit;
}

void PersonDialog::acceptIfValid()
{
    // The working date is the one given to prepare, so the limit for the date of birth stays the
    // same while the dialog is open.
    const auto error = checkDetails(details(), m_workingDate);
    if (!error) {
        accept();
        return;
    }
    MessageBox::message(this, error->message);
    QLineEdit* edit = fieldEdit(error->field);
    edit->setFocus(Qt::OtherFocusReason);
    // Show the user which character cannot be stored.
    if (error->position >= 0) {
        const QString text = edit->text();
        // Positions count UTF-16 units, and a character such as an emoji takes two of them.
        // Selecting both keeps the pair whole, so typing over the selection replaces the entire
        // character; an ordinary letter gives a selection of one.
        const bool pair = error->position + 1 < text.size() && text[error->position].isHighSurrogate();
        edit->setSelection(int(error->position), pair ? 2 : 1);
    }
}
