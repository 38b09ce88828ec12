#include "forms/unit3.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Informace"));
    resize(435, 300);

    infotext = new QPlainTextEdit(QStringLiteral("infotext"), this);
    infotext->setObjectName(QStringLiteral("infotext"));
    infotext->setReadOnly(true);
    infotext->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    infotext->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A desktop font may need more room than the window has; a long answer
    // must then scroll rather than lose its last lines.
    infotext->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(BitBtn1);
    tlacitka->addStretch();
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(infotext);
    rozvrzeni->addLayout(tlacitka);

    setTabOrder(infotext, BitBtn1);
}

void TForm3::zobraz(const QString& title, const QStringList& lines)
{
    setWindowTitle(title);
    infotext->setFocus();
    infotext->clear();
    for (const QString& line : lines)
        infotext->appendPlainText(line);
    infotext->moveCursor(QTextCursor::Start);
    exec();
}

void TForm3::keyPressEvent(QKeyEvent* udalost)
{
    // The one button is the cancel button as well: Esc presses it.
    if (udalost->key() == Qt::Key_Escape && udalost->modifiers() == Qt::NoModifier) {
        BitBtn1->click();
        return;
    }
    QDialog::keyPressEvent(udalost);
}
