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

    reminderList = new QListWidget(this);
    reminderList->setObjectName(QStringLiteral("priposobylist"));
    reminderList->setSelectionMode(QAbstractItemView::SingleSelection);
    reminderList->setGeometry(16, 10, 233, 135);

    remindAgainCheck = new QCheckBox(QStringLiteral("&Ještě připomenout"), this);
    remindAgainCheck->setObjectName(QStringLiteral("jestecheck"));
    remindAgainCheck->setGeometry(264, 56, 160, 17);

    okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Zavřít"), this);
    okButton->setObjectName(QStringLiteral("BitBtn1"));
    okButton->setDefault(true);
    okButton->setGeometry(96, 232, 75, 25);

    setTabOrder(reminderList, remindAgainCheck);
    setTabOrder(remindAgainCheck, okButton);
    setGeometry(192, 107, 544, 375);

    connect(reminderList, &QListWidget::currentRowChanged, this, &ReminderListDialog::showRemindAgain);
    connect(remindAgainCheck, &QCheckBox::toggled, this, &ReminderListDialog::setRemindAgain);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ReminderListDialog::setLines(std::vector<ReminderLine> lines)
{
    reminderList->clear();
    // The table before the list, so that a row change raised while filling finds its line.
    m_lines = std::move(lines);
    for (const ReminderLine& line : m_lines)
        reminderList->addItem(line.text);
    reminderList->setCurrentRow(0);
    showRemindAgain();
    reminderList->setFocus();
}

void ReminderListDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        okButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ReminderListDialog::showRemindAgain()
{
    const int line = reminderList->currentRow();
    if (line >= 0 && size_t(line) < m_lines.size())
        remindAgainCheck->setChecked(m_lines[size_t(line)].tag.person.reminded == 0);
}

void ReminderListDialog::setRemindAgain(bool checked)
{
    const int line = reminderList->currentRow();
    if (line >= 0 && size_t(line) < m_lines.size())
        m_lines[size_t(line)].tag.person.reminded = checked ? 0 : 1;
}
