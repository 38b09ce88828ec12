#pragma once

#include <QString>

class QLineEdit;

// A field narrower than its text would show the text's end after setText, so
// an address or e-mail appears cut at the wrong side. These keep the
// beginning in view and the whole text one hover away.

// From now on the field's tooltip is its whole text, typed or set.
void followTextWithToolTip(QLineEdit* field);

// Sets the text with the cursor at its start.
void setTextFromStart(QLineEdit* field, const QString& text);
