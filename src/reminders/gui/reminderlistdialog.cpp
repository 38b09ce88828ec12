#include "reminders/gui/reminderlistdialog.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

ReminderListDialog::ReminderListDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Narozeniny a svátky"));

    m_reminderList = new QListWidget(this);
    m_reminderList->setObjectName(QStringLiteral("priposobylist"));
    m_reminderList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_reminderList->setGeometry(16, 10, 233, 135);

    m_remindAgainCheck = new QCheckBox(QStringLiteral("&Ještě připomenout"), this);
    m_remindAgainCheck->setObjectName(QStringLiteral("jestecheck"));
    m_remindAgainCheck->setGeometry(264, 56, 160, 17);

    m_okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Zavřít"), this);
    m_okButton->setObjectName(QStringLiteral("BitBtn1"));
    m_okButton->setDefault(true);
    m_okButton->setGeometry(96, 232, 75, 25);

    setTabOrder(m_reminderList, m_remindAgainCheck);
    setTabOrder(m_remindAgainCheck, m_okButton);
    setGeometry(192, 107, 544, 375);

    connect(m_reminderList, &QListWidget::currentRowChanged, this, &ReminderListDialog::showRemindAgain);
    connect(m_remindAgainCheck, &QCheckBox::toggled, this, &ReminderListDialog::setRemindAgain);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ReminderListDialog::setLines(std::vector<ReminderLine> lines)
{
    m_reminderList->clear();
    // The table before the list, so that a row change raised while filling finds its line.
    m_lines = std::move(lines);
    for (const ReminderLine& line : m_lines)
        m_reminderList->addItem(line.text);
    m_reminderList->setCurrentRow(0);
    showRemindAgain();
    m_reminderList->setFocus();
}

void ReminderListDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_okButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ReminderListDialog::showRemindAgain()
{
    const int line = m_reminderList->currentRow();
    if (line >= 0 && size_t(line) < m_lines.size())
        m_remindAgainCheck->setChecked(m_lines[size_t(line)].tag.person.reminded == 0);
}

void ReminderListDialog::setRemindAgain(bool checked)
{
    const int line = m_reminderList->currentRow();
    if (line >= 0 && size_t(line) < m_lines.size())
        m_lines[size_t(line)].tag.person.reminded = checked ? 0 : 1;
}
