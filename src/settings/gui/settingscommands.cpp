#include "settings/gui/settingscommands.h"

#include "desktop/autostart.h"
#include "desktop/usersettings.h"
#include "session/personlistmodel.h"
#include "session/session.h"
#include "settings/gui/settingsdialog.h"
#include "store/addressbook.h"
#include "widgets/messagebox.h"

SettingsCommands::SettingsCommands(Session& session, PersonListModel& personList, QWidget* parent)
    : QObject(parent)
    , m_session(session)
    , m_personList(personList)
    , m_parent(parent)
{
}

void SettingsCommands::editSettings()
{
    if (!m_dialog)
        m_dialog = new SettingsDialog(m_parent);
    m_dialog->fill(m_session.settings());
    const bool remindedAtLogin = autostartEnabled();
    m_dialog->setRemindAtLogin(remindedAtLogin);
    const int span = comingDaysSpan();
    m_dialog->setComingDaysSpan(span);
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    const Settings newSettings = m_dialog->values();
    // Written first: when the file cannot be written, the error box says so
    // and the program goes on with the settings the file still holds.
    if (const WriteResult result = m_session.addressBook().saveSettings(newSettings); result.hasWarning())
        MessageBox::error(m_parent, result.warning);
    const bool nameOrderChanged = newSettings.firstNameFirst != m_session.settings().firstNameFirst;
    m_session.setSettings(newSettings);
    // A new sort direction waits for the next rebuild of the list.
    if (nameOrderChanged)
        m_personList.reload();
    // Left alone when unchanged, so that an entry the user's session tool
    // switched off (Hidden=true) is not rewritten.
    if (m_dialog->remindsAtLogin() != remindedAtLogin)
        setAutostartEnabled(m_dialog->remindsAtLogin());
    if (m_dialog->comingDaysSpan() != span) {
        setComingDaysSpan(m_dialog->comingDaysSpan());
        emit comingDaysSpanChanged(m_dialog->comingDaysSpan());
    }
}
