#include "help/aboutdialog.h"

#include "help/icon.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programu"));

    panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumSize(281, 161);

    iconLabel = new QLabel(panel);
    iconLabel->setObjectName(QStringLiteral("ProgramIcon"));
    iconLabel->setPixmap(applicationIcon());
    iconLabel->setScaledContents(true);
    iconLabel->setFixedSize(65, 57);

    productNameLabel = new QLabel(QStringLiteral("Rodokal"), panel);
    productNameLabel->setObjectName(QStringLiteral("ProductName"));
    versionLabel = new QLabel(QStringLiteral("Verze 1.0"), panel);
    versionLabel->setObjectName(QStringLiteral("Version"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(productNameLabel);
    texts->addSpacing(8);
    texts->addWidget(versionLabel);
    texts->addStretch(1);

    auto* contents = new QHBoxLayout(panel);
    contents->addWidget(iconLabel, 0, Qt::AlignTop);
    contents->addSpacing(15);
    contents->addLayout(texts, 1);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("OKButton"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addSpacing(16);
    mainLayout->addWidget(panel, 1);
    mainLayout->addWidget(okButton, 0, Qt::AlignHCenter);
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* currentScreen = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(currentScreen->availableGeometry().center());
        move(frame.topLeft());
    }
}
