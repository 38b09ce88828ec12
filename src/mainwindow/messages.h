#pragma once

#include <QString>

class QWidget;

// Every message box of the program goes through here, so that there is one
// look for each kind and tests find a real box to read and answer.

// The application title, the caption of plain and error boxes.
inline const QString applicationTitle = QStringLiteral("rodokal");

// A plain message: the text, one OK button, no icon.
void message(QWidget* parent, const QString& text);

// The error box: the text with a full stop added when it has none, OK, the error icon.
void showError(QWidget* parent, const QString& text);

// The delete question: caption "Rodokal", question icon, Ano and Ne, Ano the default.
[[nodiscard]] bool question(QWidget* parent, const QString& text);
