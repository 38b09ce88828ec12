/*
 * Builds a fixed-size about box and adjusts how it opens and closes. The constructor nests the
 * icon and texts in a sunken panel above the OK button, keyPressEvent() keeps a plain Esc from
 * closing it, and showEvent() centres it on its screen.
 */
#include "forms/unit7.h"

#include "help/icon.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programu"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setMinimumSize(281, 161);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(applicationIcon());
    // The pixmap is 32 by 32, so it is stretched to the label's 65 by 57.
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setFixedSize(65, 57);

    ProductName = new QLabel(QStringLiteral("Rodokal"), Panel1);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    Version = new QLabel(QStringLiteral("Verze 1.0"), Panel1);
    Version->setObjectName(QStringLiteral("Version"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(ProductName);
    texts->addSpacing(8);
    texts->addWidget(Version);
    texts->addStretch(1);

    auto* contents = new QHBoxLayout(Panel1);
    contents->addWidget(ProgramIcon, 0, Qt::AlignTop);
    contents->addSpacing(15);
    contents->addLayout(texts, 1);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addSpacing(16);
    hlavni->addWidget(Panel1, 1);
    hlavni->addWidget(OKButton, 0, Qt::AlignHCenter);
    hlavni->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutBox::keyPressEvent(QKeyEvent* udalost)
{
    // QDialog would answer a plain Esc with reject(); accepting the event and returning early
    // skips that. Other keys, such as Enter for the default button, must still reach the base
    // class.
    if (udalost->key() == Qt::Key_Escape && udalost->modifiers() == Qt::NoModifier) {
        udalost->accept();
        return;
    }
    QDialog::keyPressEvent(udalost);
}

void TAboutBox::showEvent(QShowEvent* udalost)
{
    QDialog::showEvent(udalost);
    if (const QScreen* obrazovka = screen()) {
        // The frame rectangle includes the title bar and borders, so the whole window is centred,
        // not just its contents.
        QRect ramec = frameGeometry();
        ramec.moveCenter(obrazovka->availableGeometry().center());
        move(ramec.topLeft());
    }
}
