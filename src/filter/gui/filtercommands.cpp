#include "filter/gui/filtercommands.h"

#include "filter/filter.h"
#include "filter/gui/filterdialog.h"
#include "session/personlistmodel.h"
#include "session/session.h"

FilterCommands::FilterCommands(Session& session, PersonListModel& personList, QWidget* parent)
    : QObject(parent)
    , m_session(session)
    , m_personList(personList)
    , m_parent(parent)
{
    m_personList.setFilter([this](const IdList& ids) { return personsPassing(ids); });
}

void FilterCommands::editFilter()
{
    if (!m_dialog)
        m_dialog = new FilterDialog(m_parent);
    m_dialog->prepare(m_criteria);
    const bool accepted = m_dialog->exec() == QDialog::Accepted;
    // Cancel keeps what was typed as well, for the next rebuild in the
    // filtered view; the view and the list stay as they are.
    m_criteria = m_dialog->criteria();
    if (accepted)
        m_personList.applyFilter();
}

std::vector<bool> FilterCommands::personsPassing(const IdList& ids)
{
    // The run may turn date parts into -1; the dialog shows them so next time.
    return filterPersons(m_session.addressBook(), ids, m_criteria, m_session.workingDate());
}
