/*
 * Shows reminder lines and records which ones the user wants to see again. The list rows and
 * m_radky share their indexes: selecting a row loads its flag into the check box, and toggling the
 * box writes the flag back to the current row. Closing needs no saving step, because lines()
 * already holds the edited flags.
 */
#include "forms/unit9.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

TForm9::TForm9(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Narozeniny a svátky"));

    priposobylist = new QListWidget(this);
    priposobylist->setObjectName(QStringLiteral("priposobylist"));
    priposobylist->setSelectionMode(QAbstractItemView::SingleSelection);
    priposobylist->setGeometry(16, 10, 233, 135);

    jestecheck = new QCheckBox(QStringLiteral("&Ještě připomenout"), this);
    jestecheck->setObjectName(QStringLiteral("jestecheck"));
    jestecheck->setGeometry(264, 56, 160, 17);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Zavřít"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn1->setGeometry(96, 232, 75, 25);

    setTabOrder(priposobylist, jestecheck);
    setTabOrder(jestecheck, BitBtn1);
    setGeometry(192, 107, 544, 375);

    connect(priposobylist, &QListWidget::currentRowChanged, this, &TForm9::priposobylistClick);
    connect(jestecheck, &QCheckBox::toggled, this, &TForm9::jestecheckClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm9::nastavradky(std::vector<ReminderLine> lines)
{
    priposobylist->clear();
    // The table before the list, so that a row change raised while filling finds its line.
    m_radky = std::move(lines);
    for (const ReminderLine& line : m_radky)
        priposobylist->addItem(line.text);
    priposobylist->setCurrentRow(0);
    // Called directly as well, so that the box matches row 0 even if no row change was signalled.
    priposobylistClick();
    priposobylist->setFocus();
}

void TForm9::keyPressEvent(QKeyEvent* udalost)
{
    if (udalost->key() == Qt::Key_Escape && udalost->modifiers() == Qt::NoModifier) {
        // Goes through the button, so Esc ends in accept() and not in QDialog's reject().
        BitBtn1->click();
        return;
    }
    QDialog::keyPressEvent(udalost);
}

// The row is -1 when there is no current line. A change of the box here also runs
// jestecheckClick(), which writes to the same row: 0 stays 0 and 1 stays 1.
void TForm9::priposobylistClick()
{
    const int line = priposobylist->currentRow();
    if (line >= 0 && size_t(line) < m_radky.size())
        jestecheck->setChecked(m_radky[size_t(line)].tag.person.reminded == 0);
}

void TForm9::jestecheckClick(bool zaskrtnuto)
{
    const int line = priposobylist->currentRow();
    if (line >= 0 && size_t(line) < m_radky.size())
        m_radky[size_t(line)].tag.person.reminded = zaskrtnuto ? 0 : 1;
}
