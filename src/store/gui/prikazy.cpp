#include "store/gui/prikazy.h"

#include "mainwindow/form1.h"

void Nastaven1Click(TForm1& form)
{
    (void)form;
}
