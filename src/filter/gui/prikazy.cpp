#include "filter/gui/prikazy.h"

#include "mainwindow/form1.h"

void Filtr1Click(TForm1& form)
{
    (void)form;
}

void filtrujseznam(TForm1& form)
{
    (void)form;
}
