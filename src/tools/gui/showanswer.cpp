/*
 * Shows an answer's messages, then its lines in a text window.
 */
#include "tools/gui/showanswer.h"

#include "widgets/messagebox.h"
#include "widgets/textwindow.h"

void showAnswer(QWidget* parent, const Answer& answer)
{
    for (const QString& text : answer.messages)
        MessageBox::message(parent, text);
    if (answer.lines.isEmpty())
        return;
    // The window is created as a direct child of parent, so the next call finds it here; parent
    // must not be null.
    auto* window = parent->findChild<TextWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new TextWindow(parent);
    window->showText(answer.title, answer.lines);
}
