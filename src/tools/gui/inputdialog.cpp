/*
 * Asks for one line of text in a modal dialog that can be used again and again. askText fills in
 * caption and field and runs the dialog; OK leads to acceptIfValid, which closes it only when
 * isValidInput agrees. The caption links the two: it is both what the user reads and what selects
 * the check.
 */
#include "tools/gui/inputdialog.h"

#include "tools/input.h"
#include "widgets/messagebox.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

InputDialog::InputDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    resize(418, 142);

    m_textEdit = new QLineEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textedit"));
    m_textEdit->setMinimumWidth(313);

    m_okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("BitBtn1"));
    m_okButton->setDefault(true);
    // Not connected to accept() directly, so that OK, also when pressed through Enter as the
    // default button, cannot get past the check.
    connect(m_okButton, &QPushButton::clicked, this, &InputDialog::acceptIfValid);

    m_cancelButton
        = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Zrušit"), this);
    m_cancelButton->setObjectName(QStringLiteral("BitBtn2"));
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* line = new QHBoxLayout;
    line->addStretch();
    line->addWidget(m_textEdit);
    line->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(line);
    mainLayout->addLayout(buttons);

    setTabOrder(m_textEdit, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
}

std::optional<QString> InputDialog::askText(const QString& prompt, const QString& suggestion)
{
    // Must be set before exec(), because acceptIfValid reads the prompt back from the window
    // title.
    setWindowTitle(prompt);
    // The prompt is the caption; the field has no label of its own.
    m_textEdit->setAccessibleName(prompt);
    // Replaces the text of the previous call, which the field would otherwise still hold.
    m_textEdit->setText(suggestion);
    m_textEdit->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_textEdit->text();
}

void InputDialog::acceptIfValid()
{
    if (isValidInput(windowTitle(), m_textEdit->text())) {
        accept();
        return;
    }
    MessageBox::message(this, QStringLiteral("Chybně zadané datum."));
    // Puts the user back in the field after the message box, ready to correct the text.
    m_textEdit->setFocus();
}
