#include "reports/gui/prikazy.h"

#include "mainwindow/form1.h"

void informace1Click(TForm1& form)
{
    (void)form;
}

void Porovnnosob1Click(TForm1& form)
{
    (void)form;
}
