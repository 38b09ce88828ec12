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

    dateList = new QListWidget(this);
    dateList->setObjectName(QStringLiteral("datumlist"));
    dateList->setSelectionMode(QAbstractItemView::SingleSelection);
    dateList->setGeometry(10, 30, 121, 97);

    dateLabel = new QLabel(QStringLiteral("&Datum"), this);
    dateLabel->setObjectName(QStringLiteral("datumstatic"));
    dateLabel->setBuddy(dateList);
    dateLabel->setGeometry(10, 10, 41, 17);

    nameDayEdit = new QLineEdit(this);
    nameDayEdit->setObjectName(QStringLiteral("svatekedit"));
    nameDayEdit->setReadOnly(true);
    nameDayEdit->setGeometry(236, 34, 121, 21);

    nameDayLabel = new QLabel(QStringLiteral("&Svátek"), this);
    nameDayLabel->setObjectName(QStringLiteral("svatekstatic"));
    nameDayLabel->setBuddy(nameDayEdit);
    nameDayLabel->setGeometry(186, 34, 44, 17);

    okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("BitBtn1"));
    okButton->setDefault(true);
    okButton->setGeometry(176, 160, 75, 25);

    setTabOrder(dateList, nameDayEdit);
    setTabOrder(nameDayEdit, okButton);
    setGeometry(192, 107, 435, 300);

    connect(dateList, &QListWidget::currentRowChanged, this, &NameDayChoiceDialog::showCalendarLine);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void NameDayChoiceDialog::clearDates()
{
    dateList->clear();
    nameDayEdit->clear();
    foundDates.clear();
}

void NameDayChoiceDialog::setDates(std::vector<FoundDate> data)
{
    clearDates();
    foundDates = std::move(data);
    for (const FoundDate& d : foundDates)
        dateList->addItem(foundDateText(d.date));
    dateList->setCurrentRow(0);
    dateList->setFocus();
}

std::optional<double> NameDayChoiceDialog::selectedDate() const
{
    const int line = dateList->currentRow();
    if (line < 0 || size_t(line) >= foundDates.size() || !dateList->item(line)->isSelected())
        return std::nullopt;
    return foundDates[size_t(line)].date;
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
    const int line = dateList->currentRow();
    if (line >= 0 && size_t(line) < foundDates.size())
        nameDayEdit->setText(foundDates[size_t(line)].line);
}
