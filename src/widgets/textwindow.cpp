#include "widgets/textwindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TextWindow::TextWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Informace"));
    resize(435, 300);

    m_textView = new QPlainTextEdit(QStringLiteral("infotext"), this);
    m_textView->setObjectName(QStringLiteral("infotext"));
    m_textView->setReadOnly(true);
    m_textView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A desktop font may need more room than the window has; a long answer
    // must then scroll rather than lose its last lines.
    m_textView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("BitBtn1"));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addStretch();
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(m_textView);
    mainLayout->addLayout(buttons);

    setTabOrder(m_textView, m_okButton);
}

void TextWindow::showText(const QString& title, const QStringList& lines)
{
    setWindowTitle(title);
    // A screen reader names the text by what it answers.
    m_textView->setAccessibleName(title);
    m_textView->setFocus();
    m_textView->clear();
    for (const QString& line : lines)
        m_textView->appendPlainText(line);
    m_textView->moveCursor(QTextCursor::Start);
    exec();
}

void TextWindow::keyPressEvent(QKeyEvent* event)
{
    // The one button is the cancel button as well: Esc presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_okButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
