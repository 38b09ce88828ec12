#include "reminders/gui/namedaychoicedialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

NameDayChoiceDialog::NameDayChoiceDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Které datum připomínat svátek?"));

    m_dateList = new QListWidget(this);
    m_dateList->setObjectName(QStringLiteral("datumlist"));
    m_dateList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_dateList->setGeometry(10, 30, 121, 97);

    m_dateLabel = new QLabel(QStringLiteral("&Datum"), this);
    m_dateLabel->setObjectName(QStringLiteral("datumstatic"));
    m_dateLabel->setBuddy(m_dateList);
    m_dateLabel->setGeometry(10, 10, 41, 17);

    m_nameDayEdit = new QLineEdit(this);
    m_nameDayEdit->setObjectName(QStringLiteral("svatekedit"));
    m_nameDayEdit->setReadOnly(true);
    m_nameDayEdit->setGeometry(236, 34, 121, 21);

    m_nameDayLabel = new QLabel(QStringLiteral("&Svátek"), this);
    m_nameDayLabel->setObjectName(QStringLiteral("svatekstatic"));
    m_nameDayLabel->setBuddy(m_nameDayEdit);
    m_nameDayLabel->setGeometry(186, 34, 44, 17);

    m_okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("BitBtn1"));
    m_okButton->setDefault(true);
    m_okButton->setGeometry(176, 160, 75, 25);

    setTabOrder(m_dateList, m_nameDayEdit);
    setTabOrder(m_nameDayEdit, m_okButton);
    setGeometry(192, 107, 435, 300);

    connect(m_dateList, &QListWidget::currentRowChanged, this, &NameDayChoiceDialog::showCalendarLine);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<double> NameDayChoiceDialog::choose(std::vector<FoundDate> dates)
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
    m_foundDates = std::move(dates);
    for (const FoundDate& d : m_foundDates)
        m_dateList->addItem(foundDateText(d.date));
    m_dateList->setCurrentRow(0);
    m_dateList->setFocus();
}

std::optional<double> NameDayChoiceDialog::selectedDate() const
{
    const int line = m_dateList->currentRow();
    if (line < 0 || size_t(line) >= m_foundDates.size() || !m_dateList->item(line)->isSelected())
        return std::nullopt;
    return m_foundDates[size_t(line)].date;
}

void NameDayChoiceDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void NameDayChoiceDialog::showCalendarLine()
{
    const int line = m_dateList->currentRow();
    if (line >= 0 && size_t(line) < m_foundDates.size())
        m_nameDayEdit->setText(m_foundDates[size_t(line)].line);
}
