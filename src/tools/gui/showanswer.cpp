#include "tools/gui/showanswer.h"

#include "tools/gui/textwindow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/messages.h"

void showAnswer(MainWindow& form, const Answer& answer)
{
    for (const QString& text : answer.messages)
        message(&form, text);
    if (!answer.lines.isEmpty())
        form.textWindow->showText(answer.title, answer.lines);
}
