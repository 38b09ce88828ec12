/*
 * Asks for one line of text and returns it once it passes a check. zeptejse() fills the form and
 * runs it; BitBtn1Click() closes it with OK when isValidInput() agrees and otherwise leaves it
 * open for another try.
 */
#include "forms/unit6.h"

#include "mainwindow/zpravy.h"
#include "tools/input.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TForm6::TForm6(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    resize(418, 142);

    textedit = new QLineEdit(this);
    textedit->setObjectName(QStringLiteral("textedit"));
    textedit->setMinimumWidth(313);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm6::BitBtn1Click);

    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Zrušit"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto* line = new QHBoxLayout;
    line->addStretch();
    line->addWidget(textedit);
    line->addStretch();
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(BitBtn1);
    tlacitka->addWidget(BitBtn2);
    tlacitka->addStretch();
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(line);
    rozvrzeni->addLayout(tlacitka);

    setTabOrder(textedit, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
}

// Blocks in exec() until the dialog closes. Cancel and Esc give nullopt, which a caller can tell
// apart from an accepted empty text.
std::optional<QString> TForm6::zeptejse(const QString& vyzva, const QString& navrh)
{
    setWindowTitle(vyzva);
    textedit->setText(navrh);
    textedit->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return textedit->text();
}

void TForm6::BitBtn1Click()
{
    // The window title is also an input of the check: zeptejse() puts the prompt there, so
    // changing the title changes what is passed on.
    if (isValidInput(windowTitle(), textedit->text())) {
        accept();
        return;
    }
    message(this, QStringLiteral("Chybně zadané datum."));
    textedit->setFocus();
}
