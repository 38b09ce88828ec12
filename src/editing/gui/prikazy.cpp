#include "editing/gui/prikazy.h"

#include "mainwindow/form1.h"

void novosoba1Click(TForm1& form)
{
    (void)form;
}

void Vymazatosobu1Click(TForm1& form)
{
    (void)form;
}

void Upravitdaje1Click(TForm1& form)
{
    (void)form;
}
