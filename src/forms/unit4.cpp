/*
 * Lets the user pick one of several found dates and shows the calendar line of the current one.
 * nastavdata fills the list and foundDates in the same order, so a row number serves as the index
 * into both; datumlistClick and vybranedatum rely on that. The caller reads vybranedatum for the
 * result.
 */
#include "forms/unit4.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

TForm4::TForm4(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Které datum připomínat svátek?"));

    datumlist = new QListWidget(this);
    datumlist->setObjectName(QStringLiteral("datumlist"));
    datumlist->setSelectionMode(QAbstractItemView::SingleSelection);
    datumlist->setGeometry(10, 30, 121, 97);

    datumstatic = new QLabel(QStringLiteral("&Datum"), this);
    datumstatic->setObjectName(QStringLiteral("datumstatic"));
    datumstatic->setBuddy(datumlist);
    datumstatic->setGeometry(10, 10, 41, 17);

    svatekedit = new QLineEdit(this);
    svatekedit->setObjectName(QStringLiteral("svatekedit"));
    svatekedit->setReadOnly(true);
    svatekedit->setGeometry(236, 34, 121, 21);

    svatekstatic = new QLabel(QStringLiteral("&Svátek"), this);
    svatekstatic->setObjectName(QStringLiteral("svatekstatic"));
    svatekstatic->setBuddy(svatekedit);
    svatekstatic->setGeometry(186, 34, 44, 17);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn1->setGeometry(176, 160, 75, 25);

    setTabOrder(datumlist, svatekedit);
    setTabOrder(svatekedit, BitBtn1);
    setGeometry(192, 107, 435, 300);

    // Follows the current row, so arrow keys and the program's own setCurrentRow update the line
    // as a click does.
    connect(datumlist, &QListWidget::currentRowChanged, this, &TForm4::datumlistClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm4::vyprazdni()
{
    // The list goes first: clearing it may trigger datumlistClick, and the edit cleared afterwards
    // ends up empty either way.
    datumlist->clear();
    svatekedit->clear();
    foundDates.clear();
}

void TForm4::nastavdata(std::vector<FoundDate> data)
{
    vyprazdni();
    // Must be stored before a row becomes current, because datumlistClick looks the line up here.
    // With no dates, setCurrentRow(0) selects nothing and the edit stays empty.
    foundDates = std::move(data);
    for (const FoundDate& d : foundDates)
        datumlist->addItem(foundDateText(d.date));
    datumlist->setCurrentRow(0);
    datumlist->setFocus();
}

std::optional<double> TForm4::vybranedatum() const
{
    const int line = datumlist->currentRow();
    // A row can stay current after its selection is removed, so the selection is checked as well.
    if (line < 0 || size_t(line) >= foundDates.size() || !datumlist->item(line)->isSelected())
        return std::nullopt;
    return foundDates[size_t(line)].date;
}

void TForm4::keyPressEvent(QKeyEvent* udalost)
{
    if (udalost->key() == Qt::Key_Escape && udalost->modifiers() == Qt::NoModifier) {
        // QDialog would close on Esc; accepting the event here stops it.
        udalost->accept();
        return;
    }
    QDialog::keyPressEvent(udalost);
}

void TForm4::datumlistClick()
{
    const int line = datumlist->currentRow();
    if (line >= 0 && size_t(line) < foundDates.size())
        svatekedit->setText(foundDates[size_t(line)].line);
}
