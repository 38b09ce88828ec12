#include "tools/gui/prikazy.h"

#include "mainwindow/form1.h"

void Zmnitaktulndatum1Click(TForm1& form)
{
    (void)form;
}

void Svtek1Click(TForm1& form)
{
    (void)form;
}

void Dnyvtdnu1Click(TForm1& form)
{
    (void)form;
}
