#include "reminders/gui/reminderlistdialog.h"
#include "widgets/buttonrow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

ReminderListDialog::ReminderListDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Narozeniny a svátky"));

    m_reminderList = new QListWidget(this);
    m_reminderList->setObjectName(QStringLiteral("priposobylist"));
    m_reminderList->setAccessibleName(QStringLiteral("Narozeniny a svátky"));
    m_reminderList->setSelectionMode(QAbstractItemView::SingleSelection);

    m_remindAgainCheck = new QCheckBox(QStringLiteral("&Ještě připomenout"), this);
    m_remindAgainCheck->setObjectName(QStringLiteral("jestecheck"));

    m_okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Zavřít"), this);
    m_okButton->setObjectName(QStringLiteral("BitBtn1"));
    m_okButton->setDefault(true);

    setTabOrder(m_reminderList, m_remindAgainCheck);
    setTabOrder(m_remindAgainCheck, m_okButton);
    // The list takes what room the window gives; the check box stays beside it.
    auto* side = new QVBoxLayout;
    side->addSpacing(40);
    side->addWidget(m_remindAgainCheck);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_reminderList, 1);
    top->addLayout(side);
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(top, 1);
    mainLayout->addLayout(centredButtons({ m_okButton }));
    m_reminderList->setMinimumWidth(m_reminderList->fontMetrics().averageCharWidth() * 32);
    resize(sizeHint().expandedTo(QSize(544, 375)));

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
