/*
 * Shows coming birthdays and name days and records which of them the user wants to be reminded of
 * again. Row n of the list stands for element n of m_lines. A row change runs showRemindAgain(),
 * which loads the check box from the line; a click on the box runs setRemindAgain(), which writes
 * it back. The caller fills the window with setLines(), runs it, then reads lines() and
 * requestedPerson().
 */
#include "reminders/gui/reminderlistdialog.h"
#include "session/comingoccasions.h"
#include "widgets/buttonrow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString remindAgainText = QStringLiteral("&Ještě připomenout");

// The row reads as the coming days of the main window do.
QString rowText(const ReminderLine& line)
{
    // The values go by position, so their order matters; the kind is passed as true for a birthday
    // and false otherwise.
    return occasionLine({ line.tag.person.id, line.name, line.date, line.daysAhead,
        line.tag.kind == ReminderKind::birthday, line.age });
}

} // namespace

ReminderListDialog::ReminderListDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Narozeniny a svátky"));

    m_reminderList = new QListWidget(this);
    m_reminderList->setObjectName(QStringLiteral("priposobylist"));
    m_reminderList->setAccessibleName(QStringLiteral("Narozeniny a svátky"));
    m_reminderList->setSelectionMode(QAbstractItemView::SingleSelection);

    m_remindAgainCheck = new QCheckBox(remindAgainText, this);
    m_remindAgainCheck->setObjectName(QStringLiteral("jestecheck"));

    m_showPersonButton = new QPushButton(QStringLiteral("Zobrazit &osobu"), this);
    m_showPersonButton->setObjectName(QStringLiteral("zobrazitbutton"));
    // A button in a dialog takes over Enter when it gets the focus; with that switched off, Enter
    // stays with the close button.
    m_showPersonButton->setAutoDefault(false);

    m_okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Zavřít"), this);
    m_okButton->setObjectName(QStringLiteral("BitBtn1"));
    m_okButton->setDefault(true);

    setTabOrder(m_reminderList, m_remindAgainCheck);
    setTabOrder(m_remindAgainCheck, m_showPersonButton);
    setTabOrder(m_showPersonButton, m_okButton);
    // The check box right under the list, as it speaks of the selected row.
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(m_reminderList, 1);
    mainLayout->addWidget(m_remindAgainCheck, 0, Qt::AlignLeft);
    mainLayout->addLayout(centredButtons({ m_showPersonButton, m_okButton }));
    m_reminderList->setMinimumWidth(m_reminderList->fontMetrics().averageCharWidth() * 56);
    resize(sizeHint().expandedTo(QSize(544, 375)));

    connect(m_reminderList, &QListWidget::currentRowChanged, this, &ReminderListDialog::showRemindAgain);
    connect(m_reminderList, &QListWidget::itemDoubleClicked, this, &ReminderListDialog::showPerson);
    connect(m_remindAgainCheck, &QCheckBox::toggled, this, &ReminderListDialog::setRemindAgain);
    connect(m_showPersonButton, &QPushButton::clicked, this, &ReminderListDialog::showPerson);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ReminderListDialog::setLines(std::vector<ReminderLine> lines)
{
    m_reminderList->clear();
    // The table before the list, so that a row change raised while filling finds its line.
    m_lines = std::move(lines);
    // The dialog can be filled again, and a person asked for last time must not be reported now.
    m_requestedPerson = 0;
    for (const ReminderLine& line : m_lines)
        m_reminderList->addItem(rowText(line));
    m_reminderList->setCurrentRow(0);
    // An empty list raises no row change, so this call resets the text of the check box and
    // disables the person button.
    showRemindAgain();
    m_reminderList->setFocus();
}

void ReminderListDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject on Esc; the click ends in accept(), as it does with the mouse.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_okButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ReminderListDialog::showRemindAgain()
{
    const int line = m_reminderList->currentRow();
    const bool chosen = line >= 0 && size_t(line) < m_lines.size();
    m_showPersonButton->setEnabled(chosen);
    if (!chosen) {
        m_remindAgainCheck->setText(remindAgainText);
        return;
    }
    const ReminderLine& shown = m_lines[size_t(line)];
    m_remindAgainCheck->setText(remindAgainText + QStringLiteral(": ") + shown.name);
    // setChecked() raises toggled when the state changes, and setRemindAgain() then writes to the
    // row that is now current. Moving from a line with reminded 0 to one with 1 unchecks the box
    // and stores 1 again, so the line keeps its state.
    m_remindAgainCheck->setChecked(shown.tag.person.reminded == 0);
}

void ReminderListDialog::showPerson()
{
    const int line = m_reminderList->currentRow();
    if (line < 0 || size_t(line) >= m_lines.size())
        return;
    m_requestedPerson = m_lines[size_t(line)].tag.person.id;
    accept();
}

void ReminderListDialog::setRemindAgain(bool checked)
{
    const int line = m_reminderList->currentRow();
    if (line >= 0 && size_t(line) < m_lines.size())
        m_lines[size_t(line)].tag.person.reminded = checked ? 0 : 1;
}
