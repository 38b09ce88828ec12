/*
 * Lays out a person's data as read-only labels on one page of a stack, with a placeholder on the
 * other. The constructor builds every label once, and showPerson and showNobody only refill them,
 * with setRow hiding the rows that have no text. Buttons and reminder boxes change nothing
 * themselves: they trigger the actions given to setActions, and the boxes copy the state back from
 * those actions. The page index alone tells whether a person is shown.
 */
#include "mainwindow/personcard.h"

#include "calendar/datetext.h"
#include "reminders/personcardtext.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QLabel* textLine(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Stored text may contain characters that look like markup; plain format shows them as they
    // are.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The street on its line, the post code and the town on the next.
QString addressLines(const Record& record)
{
    QStringList lines;
    if (const QString street = fieldText(record.street); !street.isEmpty())
        lines << street;
    const QString postCode = fieldText(record.postCode);
    const QString town = fieldText(record.town);
    // With post code 120 00 and town Praha the line is "120 00  Praha"; with only one of them it
    // is that one alone, without the gap.
    if (!postCode.isEmpty() || !town.isEmpty())
        lines << (postCode.isEmpty() ? town : town.isEmpty() ? postCode : postCode + QStringLiteral("  ") + town);
    return lines.join(u'\n');
}

// A number as a tel: address takes it: the digits and a leading plus.
QString telephoneLink(const QString& number)
{
    QString digits;
    // A plus counts only before the first digit, and spaces, brackets and dashes are dropped:
    // "(+420) 601-234" becomes "+420601234". Text without digits or a plus gives an empty link,
    // which setRow shows as plain text.
    for (const QChar character : number)
        if (character.isDigit() || (character == u'+' && digits.isEmpty()))
            digits += character;
    return digits.isEmpty() ? QString() : QStringLiteral("tel:") + digits;
}

} // namespace

PersonCard::PersonCard(QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("karta"));
    setAccessibleName(QStringLiteral("Karta osoby"));
    // The stack takes the width of the viewport, which is what makes the labels wrap.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The lines wrap to the card's width; only a long card scrolls, downwards.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Thirty average characters of the current font, so 210 pixels where the average is 7.
    setMinimumWidth(fontMetrics().averageCharWidth() * 30);

    // The order of adding fixes the page numbers: 0 is the placeholder, 1 the sheet. addRow,
    // showPerson, showNobody and showsPerson rely on them.
    m_pages = new QStackedWidget(this);
    setWidget(m_pages);

    auto* nobody = new QLabel(QStringLiteral("Vyberte osobu"), m_pages);
    nobody->setObjectName(QStringLiteral("vyberteosobu"));
    nobody->setAlignment(Qt::AlignCenter);
    nobody->setEnabled(false);
    m_pages->addWidget(nobody);

    auto* sheet = new QWidget(m_pages);
    sheet->setObjectName(QStringLiteral("list"));
    m_pages->addWidget(sheet);
    auto* layout = new QVBoxLayout(sheet);

    m_heading = textLine(sheet, "jmenoosoby");
    QFont headingFont = m_heading->font();
    // A 10 point font gives a 15 point heading.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    headingFont.setBold(true);
    m_heading->setFont(headingFont);
    m_heading->setAccessibleName(QStringLiteral("Jméno"));
    m_birthdayLine = textLine(sheet, "narozeninyradek");
    m_nameDayLine = textLine(sheet, "svatekradek");
    layout->addWidget(m_heading);
    layout->addWidget(m_birthdayLine);
    layout->addWidget(m_nameDayLine);
    layout->addSpacing(m_heading->fontMetrics().height() / 2);

    // The form has no parent until addLayout hands it to the sheet's layout, which then owns it.
    m_form = new QFormLayout;
    m_form->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addLayout(m_form);
    // addRow takes its parent from page 1 and appends to m_form, so both must exist by now. The
    // order of these calls is the order of the rows on the card.
    m_birthDate = addRow("datumstatic", QStringLiteral("&Datum narození"), "datumedit");
    m_nameDay = addRow("svatekstatic", QStringLiteral("&Svátek"), "svatekedit");
    m_address = addRow("adresastatic", QStringLiteral("&Adresa"), "adresaedit");
    m_phone = addRow("telefonstatic", QStringLiteral("&Telefon"), "telefonedit");
    m_mobile = addRow("mobilstatic", QStringLiteral("Mo&bil"), "mobiledit");
    m_email = addRow("emailstatic", QStringLiteral("E-&mail"), "emailedit");
    m_originalName = addRow("puvodnistatic", QStringLiteral("&Původní zápis"), "puvodniedit");

    m_remindBirthday = new QCheckBox(QStringLiteral("Připomínat narozeniny"), sheet);
    m_remindBirthday->setObjectName(QStringLiteral("prnarozcheck"));
    m_remindNameDay = new QCheckBox(QStringLiteral("Připomínat svátek"), sheet);
    m_remindNameDay->setObjectName(QStringLiteral("prsvatcheck"));
    // The empty caption puts the box in the column of the values.
    m_form->addRow(QString(), m_remindBirthday);
    m_form->addRow(QString(), m_remindNameDay);

    auto* buttons = new QHBoxLayout;
    auto* edit = new QPushButton(QStringLiteral("Upravit… (F2)"), sheet);
    edit->setObjectName(QStringLiteral("upravitbutton"));
    auto* details = new QPushButton(QStringLiteral("Podrobnosti (Enter)"), sheet);
    details->setObjectName(QStringLiteral("podrobnostibutton"));
    buttons->addWidget(edit);
    buttons->addWidget(details);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(1);
    // The action pointers stay null until setActions is called, and a click before that does
    // nothing. Going through the action also respects its disabled state.
    connect(edit, &QPushButton::clicked, this, [this] {
        if (m_editAction && m_editAction->isEnabled())
            m_editAction->trigger();
    });
    connect(details, &QPushButton::clicked, this, [this] {
        if (m_informationAction && m_informationAction->isEnabled())
            m_informationAction->trigger();
    });
    // This comes last because it clears all the labels and rows made above.
    showNobody();
}

PersonCard::Row PersonCard::addRow(const char* captionName, const QString& caption, const char* valueName)
{
    QWidget* sheet = m_pages->widget(1);
    QLabel* value = textLine(sheet, valueName);
    auto* label = new QLabel(caption, sheet);
    label->setObjectName(QString::fromLatin1(captionName));
    // The caption names the row for a screen reader; the value speaks its own text.
    label->setBuddy(value);
    // Dim beside the values: the values are what the eye looks for.
    QPalette dim = label->palette();
    dim.setColor(QPalette::WindowText, dim.color(QPalette::PlaceholderText));
    label->setPalette(dim);
    // The label does not open links itself, so it emits linkActivated, and the desktop's handler
    // for tel: or mailto: takes over.
    connect(value, &QLabel::linkActivated, this, [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    m_form->addRow(label, value);
    return { label, value };
}

void PersonCard::setRow(const Row& row, const QString& text, const QString& link)
{
    // The same labels serve one person after another, so both branches set the format and the
    // interaction flags; otherwise a row that held a link would treat the next plain text as
    // markup.
    if (link.isEmpty()) {
        row.value->setTextFormat(Qt::PlainText);
        row.value->setText(text);
        row.value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    } else {
        row.value->setTextFormat(Qt::RichText);
        // Both parts are escaped so that stored quotes or angle brackets cannot break the link.
        // The two-argument arg fills both places at once, so a "%2" inside the address is not
        // taken for a placeholder.
        row.value->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(link.toHtmlEscaped(), text.toHtmlEscaped()));
        row.value->setTextInteractionFlags(Qt::TextBrowserInteraction);
    }
    row.caption->setVisible(!text.isEmpty());
    row.value->setVisible(!text.isEmpty());
}

// Meant to be called once: each call adds connections, and after a second call with the same
// actions one click would trigger an action twice. The card does not take ownership of the
// actions.
void PersonCard::setActions(QAction* edit, QAction* information, QAction* remindBirthday, QAction* remindNameDay)
{
    m_editAction = edit;
    m_informationAction = information;
    const std::pair<QCheckBox*, QAction*> switches[]
        = { { m_remindBirthday, remindBirthday }, { m_remindNameDay, remindNameDay } };
    for (const auto& [box, action] : switches) {
        // The action's command sets the state; the box only shows it.
        connect(box, &QCheckBox::clicked, action, [box, action] {
            // The click has already flipped the box, so it is first set back to the action's
            // state. If the action is disabled or its command leaves the state alone, the box
            // still tells the truth. setChecked does not emit clicked, so this cannot loop.
            box->setChecked(action->isChecked());
            if (action->isEnabled())
                action->trigger();
        });
        const auto follow = [box, action] {
            box->setChecked(action->isChecked());
            box->setEnabled(action->isEnabled());
        };
        connect(action, &QAction::changed, box, follow);
        // The changed signal reports only later changes, so the starting state is copied here.
        follow();
    }
}

void PersonCard::showPerson(const Record& record, const QString& originalName, Day workingDate, bool firstNameFirst)
{
    // The heading and the two lines below it come finished from personCardText, which gets the
    // record as it was passed in; the rows further down use the readable copy.
    const PersonCardText text = personCardText(record, workingDate, firstNameFirst);
    m_heading->setText(text.heading);
    m_birthdayLine->setText(text.birthdayLine);
    m_birthdayLine->setVisible(!text.birthdayLine.isEmpty());
    m_nameDayLine->setText(text.nameDayLine);
    m_nameDayLine->setVisible(!text.nameDayLine.isEmpty());

    const Record shown = readable(record);
    const Day birthDate = Day::fromStored(shown.birthDate);
    // A missing date becomes an empty text, which makes setRow hide the whole row, caption
    // included.
    setRow(m_birthDate, birthDate.isNone() ? QString() : birthDateText(birthDate));
    const Day nameDay = Day::fromStored(shown.nameDay);
    setRow(m_nameDay, nameDay.isNone() ? QString() : dayMonthText(nameDay));
    setRow(m_address, addressLines(shown));
    const QString phone = fieldText(shown.phone);
    setRow(m_phone, phone, telephoneLink(phone));
    const QString mobile = fieldText(shown.mobile);
    setRow(m_mobile, mobile, telephoneLink(mobile));
    const QString email = fieldText(shown.email);
    // Without this test an empty address would still yield the bare link "mailto:".
    setRow(m_email, email, email.isEmpty() ? QString() : QStringLiteral("mailto:") + email);
    setRow(m_originalName, originalName);
    m_pages->setCurrentIndex(1);
}

void PersonCard::showNobody()
{
    for (QLabel* line : { m_heading, m_birthdayLine, m_nameDayLine })
        line->clear();
    // An empty text takes the plain branch of setRow, so old links go as well as old texts.
    for (const Row& row : { m_birthDate, m_nameDay, m_address, m_phone, m_mobile, m_email, m_originalName })
        setRow(row, QString());
    m_pages->setCurrentIndex(0);
}

bool PersonCard::showsPerson() const
{
    return m_pages->currentIndex() == 1;
}
