#include "store/gui/prikazy.h"

#include "forms/unit8.h"
#include "mainwindow/form1.h"

void Nastaven1Click(TForm1& form)
{
    TForm8& dialog = *form.Form8;
    dialog.nastav(form.nastaveni);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const tnastaveni nove = dialog.hodnoty();
    // Written first: when the file cannot be written, the error box says so
    // and the program goes on with the settings the file still holds.
    ulozinastaveni(nove);
    const bool jineporadi = nove.jmenoprvni != form.nastaveni.jmenoprvni;
    form.nastaveni = nove;
    if (jineporadi)
        form.obnovseznam();
}
