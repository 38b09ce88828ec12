/*
 * Shows a centred text with two buttons below it and serves two cases with the same widgets. For
 * an empty book the buttons are visible; for a search without a match they are hidden and the text
 * quotes the search. The buttons do nothing until setActions has tied them to actions.
 */
#include "mainwindow/emptylistnote.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EmptyListNote::EmptyListNote(QWidget* parent)
    : QWidget(parent)
    , m_text(new QLabel(this))
    , m_add(new QPushButton(QStringLiteral("Přidat osobu"), this))
    , m_import(new QPushButton(QStringLiteral("Importovat vCard…"), this))
{
    setObjectName(QStringLiteral("prazdnyseznam"));
    m_text->setObjectName(QStringLiteral("prazdnytext"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_add->setObjectName(QStringLiteral("pridatosobu"));
    m_import->setObjectName(QStringLiteral("importovatvcard"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_add);
    buttons->addWidget(m_import);
    buttons->addStretch(1);
    // One part of the spare height goes above and two below: of 300 spare pixels 100 lie above the
    // text, which so stands higher than the middle.
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    layout->addStretch(2);
}

void EmptyListNote::setActions(QAction* newPerson, QAction* importVCard)
{
    // To be called once: a second call would add further connections, and one click would then
    // trigger an action for each of them.
    connect(m_add, &QPushButton::clicked, newPerson, &QAction::trigger);
    connect(m_import, &QPushButton::clicked, importVCard, &QAction::trigger);
}

void EmptyListNote::showNoPersons()
{
    m_text->setText(QStringLiteral("Zatím tu nikdo není."));
    m_add->show();
    m_import->show();
}

void EmptyListNote::showNoMatch(const QString& search)
{
    m_text->setText(QStringLiteral("Nikdo neodpovídá „%1“. Esc zruší hledání.").arg(search));
    m_add->hide();
    m_import->hide();
}
