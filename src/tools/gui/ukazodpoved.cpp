/*
 * Shows an answer's messages in order, then its lines in Form3 if there are any.
 */
#include "tools/gui/ukazodpoved.h"

#include "forms/unit3.h"
#include "mainwindow/form1.h"
#include "mainwindow/zpravy.h"

void ukazodpoved(TForm1& form, const Answer& answer)
{
    for (const QString& text : answer.messages)
        message(&form, text);
    if (!answer.lines.isEmpty())
        form.Form3->zobraz(answer.title, answer.lines);
}
