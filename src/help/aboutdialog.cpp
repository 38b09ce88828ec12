#include "help/aboutdialog.h"

#include "help/icon.h"
#include "version.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QLabel* linkLabel(const QString& html, const char* name, QWidget* parent)
{
    auto* label = new QLabel(html, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label->setWordWrap(true);
    return label;
}
} // namespace

AboutDialog::AboutDialog(const QString& dataFolder, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programu"));

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel->setMinimumSize(281, 161);
    m_panel->setMaximumWidth(fontMetrics().averageCharWidth() * 60);

    m_iconLabel = new QLabel(m_panel);
    m_iconLabel->setObjectName(QStringLiteral("ProgramIcon"));
    m_iconLabel->setPixmap(applicationIcon());
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setFixedSize(65, 57);

    m_productNameLabel = new QLabel(QStringLiteral("Rodokal"), m_panel);
    m_productNameLabel->setObjectName(QStringLiteral("ProductName"));
    m_versionLabel = new QLabel(QStringLiteral("Verze " RODOKAL_VERSION), m_panel);
    m_versionLabel->setObjectName(QStringLiteral("Version"));

    QFont nameFont = m_productNameLabel->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.4);
    m_productNameLabel->setFont(nameFont);
    auto* description = new QLabel(QStringLiteral("Adresář narozenin a svátků, který včas připomene, kdo slaví."), m_panel);
    description->setObjectName(QStringLiteral("Description"));
    description->setWordWrap(true);
    auto* licence = new QLabel(QStringLiteral("Licence: GNU GPL, verze 3 nebo pozdější"), m_panel);
    licence->setObjectName(QStringLiteral("Licence"));
    const QString folderText = QDir::toNativeSeparators(dataFolder).toHtmlEscaped();
    QLabel* folder = linkLabel(QStringLiteral("Data: <a href=\"%1\">%2</a>")
                                   .arg(QUrl::fromLocalFile(dataFolder).toString(QUrl::FullyEncoded), folderText),
                               "DataFolder", m_panel);
    connect(folder, &QLabel::linkActivated, this, [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    QLabel* help = linkLabel(QStringLiteral("<a href=\"help\">Pár rad a pokynů</a> (F1)"), "HelpLink", m_panel);
    connect(help, &QLabel::linkActivated, this, [this] {
        accept();
        emit helpRequested();
    });

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_productNameLabel);
    texts->addWidget(description);
    texts->addSpacing(8);
    texts->addWidget(m_versionLabel);
    texts->addWidget(licence);
    texts->addSpacing(8);
    texts->addWidget(folder);
    texts->addWidget(help);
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
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);
}
