#include "tools/gui/inputdialog.h"

#include "mainwindow/messages.h"
#include "tools/input.h"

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

    textEdit = new QLineEdit(this);
    textEdit->setObjectName(QStringLiteral("textedit"));
    textEdit->setMinimumWidth(313);

    okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("BitBtn1"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &InputDialog::acceptIfValid);

    cancelButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Zrušit"), this);
    cancelButton->setObjectName(QStringLiteral("BitBtn2"));
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* line = new QHBoxLayout;
    line->addStretch();
    line->addWidget(textEdit);
    line->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(line);
    mainLayout->addLayout(buttons);

    setTabOrder(textEdit, okButton);
    setTabOrder(okButton, cancelButton);
}

std::optional<QString> InputDialog::askText(const QString& prompt, const QString& suggestion)
{
    setWindowTitle(prompt);
    textEdit->setText(suggestion);
    textEdit->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return textEdit->text();
}

void InputDialog::acceptIfValid()
{
    if (isValidInput(windowTitle(), textEdit->text())) {
        accept();
        return;
    }
    message(this, QStringLiteral("Chybně zadané datum."));
    textEdit->setFocus();
}
