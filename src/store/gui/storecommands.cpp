#include "store/gui/storecommands.h"

#include "store/gui/settingsdialog.h"
#include "mainwindow/mainwindow.h"

void editSettings(MainWindow& form)
{
    SettingsDialog& dialog = *form.settingsDialog;
    dialog.fill(form.settings);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Settings newSettings = dialog.values();
    // Written first: when the file cannot be written, the error box says so
    // and the program goes on with the settings the file still holds.
    saveSettings(newSettings);
    const bool nameOrderChanged = newSettings.firstNameFirst != form.settings.firstNameFirst;
    form.settings = newSettings;
    if (nameOrderChanged)
        form.rebuildPersonList();
}
