#include "reminders/gui/prikazy.h"

#include "mainwindow/form1.h"

void prnarozmenuClick(TForm1& form)
{
    (void)form;
}

void prsvatmenuClick(TForm1& form, bool zmenu)
{
    (void)form;
    (void)zmenu;
}

void Pipomenutnarozeninasvtk1Click(TForm1& form)
{
    (void)form;
}
