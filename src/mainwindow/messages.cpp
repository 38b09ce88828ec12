/*
 * Shows modal boxes through one helper, which returns the button pressed once the user has closed
 * the box.
 */
#include "mainwindow/messages.h"

#include <QMessageBox>

namespace {

int showBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setObjectName(QStringLiteral("zprava"));
    // Plain text keeps Qt from reading a «<» in a name or file path as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

void message(QWidget* parent, const QString& text)
{
    showBox(parent, applicationTitle, text, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok);
}

void showError(QWidget* parent, const QString& text)
{
    // Trimming comes first, so that a line break after a full stop does not lead to a second one.
    QString sentence = text.trimmed();
    if (!sentence.endsWith(u'.'))
        sentence += u'.';
    showBox(parent, applicationTitle, sentence, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);
}

bool question(QWidget* parent, const QString& text)
{
    // Enter answers Yes by default; Escape counts as No, so only a real Yes returns true.
    return showBox(parent, QStringLiteral("Rodokal"), text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes)
        == QMessageBox::Yes;
}
