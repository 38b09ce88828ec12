/*
 * Keeps a line edit's tooltip and visible part in step with its text.
 */
#include "widgets/textfield.h"

#include <QLineEdit>

void followTextWithToolTip(QLineEdit* field)
{
    QObject::connect(field, &QLineEdit::textChanged, field, &QWidget::setToolTip);
    // The signal reports later changes only, so the present text is copied here.
    field->setToolTip(field->text());
}

void setTextFromStart(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
}
