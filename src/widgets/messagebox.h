#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// The application title, the start of the main window's caption.
inline const QString applicationTitle = QStringLiteral("rodokal");
// The caption of every message box: the program's name as a person reads it.
inline const QString messageBoxTitle = QStringLiteral("Rodokal");

// Every message box of the program goes through here, so that there is one
// look for each kind, and one seam where tests answer in place of the user.
class MessageBox {
public:
    // A plain message: the text, one OK button, no icon.
    static void message(QWidget* parent, const QString& text);
    // The error box: the text with a full stop added when it has none, OK, the error icon.
    static void error(QWidget* parent, const QString& text);
    // The delete question: caption "Rodokal", question icon, Ano and Ne, Ano
    // the default unless `yesByDefault` is false.
    [[nodiscard]] static bool question(QWidget* parent, const QString& text, bool yesByDefault = true);
    // A damaged data file at start: the warning icon, «Opravit» and «Jen číst»;
    // reading only is the default, since a repair rewrites the file.
    [[nodiscard]] static bool repairQuestion(QWidget* parent, const QString& text);

    // While an answerer is set, a box is made ready but not shown: the
    // answerer reads it and names the button pressed (one the box lacks
    // counts as Esc). An empty function shows the boxes again.
    using Answerer = std::function<QMessageBox::StandardButton(const QMessageBox& box)>;
    static void setAnswerer(Answerer answerer);
};
