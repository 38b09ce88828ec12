#include "tools/gui/ukazodpoved.h"

#include "forms/unit3.h"
#include "mainwindow/form1.h"
#include "mainwindow/zpravy.h"

void ukazodpoved(TForm1& form, const todpoved& odpoved)
{
    for (const QString& text : odpoved.zpravy)
        message(&form, text);
    if (!odpoved.lines.isEmpty())
        form.Form3->zobraz(odpoved.titulek, odpoved.lines);
}
