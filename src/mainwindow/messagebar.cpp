/*
 * Shows one message at a time with an optional step behind its button. showMessage replaces the
 * text, the button and the stored step together; the button, the close button and Esc all end in
 * dismiss, which drops the step and hides the bar.
 */
#include "mainwindow/messagebar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

MessageBar::MessageBar(QWidget* parent)
    : QFrame(parent)
    , m_text(new QLabel(this))
    , m_button(new QPushButton(this))
{
    setObjectName(QStringLiteral("zprava"));
    setAccessibleName(QStringLiteral("Zpráva"));
    setFrameShape(QFrame::StyledPanel);
    // The highlight of this palette, so that a dark scheme keeps it readable.
    setBackgroundRole(QPalette::AlternateBase);
    // The background role is painted only when the widget fills its own background.
    setAutoFillBackground(true);
    m_text->setObjectName(QStringLiteral("zpravatext"));
    m_text->setWordWrap(true);
    m_button->setObjectName(QStringLiteral("zpravatlacitko"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("zpravazavrit"));
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setAccessibleName(QStringLiteral("Zavřít zprávu"));
    close->setAutoRaise(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 3, 3);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_button);
    layout->addWidget(close);
    connect(close, &QToolButton::clicked, this, &MessageBar::dismiss);
    connect(m_button, &QPushButton::clicked, this, [this] {
        // The step runs once: the bar is gone before it starts.
        const std::function<void()> action = std::move(m_action);
        dismiss();
        if (action)
            action();
    });
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    // Esc pressed elsewhere in the window keeps its usual meaning.
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(escape);
    connect(escape, &QAction::triggered, this, &MessageBar::dismiss);
    // An explicit hide keeps the bar out of sight when its parent is shown.
    hide();
}

void MessageBar::showMessage(const QString& text, const QString& buttonText, std::function<void()> action)
{
    m_text->setText(text);
    m_button->setText(buttonText);
    m_button->setVisible(!buttonText.isEmpty());
    m_action = std::move(action);
    show();
}

void MessageBar::dismiss()
{
    m_action = {};
    hide();
}
