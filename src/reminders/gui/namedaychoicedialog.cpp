/*
 * Lets the user pick one of several dates in a modal window and see the calendar line behind each.
 * choose() fills the list, runs the window and reads the selection back. Row n of the list stands
 * for element n of m_foundDates; the list itself holds just the text of a date, so the two must be
 * filled together and in the same order.
 */
#include "reminders/gui/namedaychoicedialog.h"
#include "widgets/buttonrow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

NameDayChoiceDialog::NameDayChoiceDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Které datum připomínat svátek?"));

    m_dateList = new QListWidget(this);
    m_dateList->setObjectName(QStringLiteral("datumlist"));
    m_dateList->setSelectionMode(QAbstractItemView::SingleSelection);

    m_dateLabel = new QLabel(QStringLiteral("&Datum"), this);
    m_dateLabel->setObjectName(QStringLiteral("datumstatic"));
    m_dateLabel->setBuddy(m_dateList);

    m_nameDayEdit = new QLineEdit(this);
    m_nameDayEdit->setObjectName(QStringLiteral("svatekedit"));
    m_nameDayEdit->setReadOnly(true);

    m_nameDayLabel = new QLabel(QStringLiteral("&Svátek"), this);
    m_nameDayLabel->setObjectName(QStringLiteral("svatekstatic"));
    m_nameDayLabel->setBuddy(m_nameDayEdit);

    m_okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("BitBtn1"));
    m_okButton->setDefault(true);

    setTabOrder(m_dateList, m_nameDayEdit);
    setTabOrder(m_nameDayEdit, m_okButton);
    auto* dates = new QVBoxLayout;
    dates->addWidget(m_dateLabel);
    dates->addWidget(m_dateList, 1);
    auto* nameDay = new QHBoxLayout;
    nameDay->addWidget(m_nameDayLabel);
    nameDay->addWidget(m_nameDayEdit, 1);
    auto* side = new QVBoxLayout;
    // Space as high as the date label, so that the name-day field starts level with the list and
    // not with its label.
    side->addSpacing(m_dateLabel->sizeHint().height());
    side->addLayout(nameDay);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(dates);
    top->addSpacing(40);
    top->addLayout(side, 1);
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(top, 1);
    mainLayout->addLayout(centredButtons({ m_okButton }));
    m_nameDayEdit->setMinimumWidth(m_nameDayEdit->fontMetrics().averageCharWidth() * 24);
    resize(sizeHint().expandedTo(QSize(435, 300)));

    connect(m_dateList, &QListWidget::currentRowChanged, this, &NameDayChoiceDialog::showCalendarLine);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<Day> NameDayChoiceDialog::choose(std::vector<FoundDate> dates)
{
    setDates(std::move(dates));
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return selectedDate();
}

void NameDayChoiceDialog::setDates(std::vector<FoundDate> dates)
{
    m_dateList->clear();
    m_nameDayEdit->clear();
    // The table is in place before the rows, since selecting a row looks its calendar line up
    // here.
    m_foundDates = std::move(dates);
    for (const FoundDate& d : m_foundDates)
        m_dateList->addItem(foundDateText(d.date));
    // The row change raised here fills the name-day field through showCalendarLine(); with no
    // dates no row becomes current and the field stays empty.
    m_dateList->setCurrentRow(0);
    m_dateList->setFocus();
}

std::optional<Day> NameDayChoiceDialog::selectedDate() const
{
    const int line = m_dateList->currentRow();
    // The current row may be unselected (Ctrl+click takes the selection off), and that counts as
    // no choice. The bounds come first because item() gives null for a row that does not exist.
    if (line < 0 || size_t(line) >= m_foundDates.size() || !m_dateList->item(line)->isSelected())
        return std::nullopt;
    return m_foundDates[size_t(line)].date;
}

void NameDayChoiceDialog::showCalendarLine()
{
    const int line = m_dateList->currentRow();
    if (line >= 0 && size_t(line) < m_foundDates.size())
        m_nameDayEdit->setText(m_foundDates[size_t(line)].line);
}
