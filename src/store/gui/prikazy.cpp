#include "store/gui/prikazy.h"

#include "forms/unit8.h"
#include "mainwindow/form1.h"

void Nastaven1Click(TForm1& form)
{
    TForm8& dialog = *form.Form8;
    dialog.nastav(form.settings);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Settings nove = dialog.hodnoty();
    // Written first: when the file cannot be written, the error box says so
    // and the program goes on with the settings the file still holds.
    saveSettings(nove);
    const bool jineporadi = nove.firstNameFirst != form.settings.firstNameFirst;
    form.settings = nove;
    if (jineporadi)
        form.obnovseznam();
}
