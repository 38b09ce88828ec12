#include "tools/gui/textwindow.h"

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

    textView = new QPlainTextEdit(QStringLiteral("infotext"), this);
    textView->setObjectName(QStringLiteral("infotext"));
    textView->setReadOnly(true);
    textView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A desktop font may need more room than the window has; a long answer
    // must then scroll rather than lose its last lines.
    textView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("BitBtn1"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addStretch();
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(textView);
    mainLayout->addLayout(buttons);

    setTabOrder(textView, okButton);
}

void TextWindow::showText(const QString& title, const QStringList& lines)
{
    setWindowTitle(title);
    textView->setFocus();
    textView->clear();
    for (const QString& line : lines)
        textView->appendPlainText(line);
    textView->moveCursor(QTextCursor::Start);
    exec();
}

void TextWindow::keyPressEvent(QKeyEvent* event)
{
    // The one button is the cancel button as well: Esc presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        okButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
