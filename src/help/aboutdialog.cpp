/*
 * Builds a small window with a sunken panel, holding the icon beside the name and version, above a
 * single OK button. The constructor creates the widgets and layouts once, and showEvent recentres
 * the finished window at each showing. OK is the default button and ends the dialog through
 * accept().
 */
#include "help/aboutdialog.h"

#include "help/icon.h"
#include "version.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programu"));

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel->setMinimumSize(281, 161);

    m_iconLabel = new QLabel(m_panel);
    m_iconLabel->setObjectName(QStringLiteral("ProgramIcon"));
    m_iconLabel->setPixmap(applicationIcon());
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setFixedSize(65, 57);

    m_productNameLabel = new QLabel(QStringLiteral("Rodokal"), m_panel);
    m_productNameLabel->setObjectName(QStringLiteral("ProductName"));
    // The version is joined to the text as adjacent literals at compile time, so the macro must
    // expand to a string literal.
    m_versionLabel = new QLabel(QStringLiteral("Verze " RODOKAL_VERSION), m_panel);
    m_versionLabel->setObjectName(QStringLiteral("Version"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_productNameLabel);
    texts->addSpacing(8);
    texts->addWidget(m_versionLabel);
    texts->addStretch(1);

    auto* contents = new QHBoxLayout(m_panel);
    contents->addWidget(m_iconLabel, 0, Qt::AlignTop);
    contents->addSpacing(15);
    contents->addLayout(texts, 1);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addSpacing(16);
    mainLayout->addWidget(m_panel, 1);
    mainLayout->addWidget(m_okButton, 0, Qt::AlignHCenter);
    // Keeps the window at its layout's size hint, so the user can't resize it.
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDialog::showEvent(QShowEvent* event)
{
    // frameGeometry() includes the title bar, and move() places that same outer corner. On an
    // available area of 1920x1040 at the origin, a 400x300 frame centres on (959, 519) and lands
    // at (760, 370).
    QDialog::showEvent(event);
    if (const QScreen* currentScreen = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(currentScreen->availableGeometry().center());
        move(frame.topLeft());
    }
}
