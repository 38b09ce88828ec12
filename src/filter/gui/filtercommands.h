#pragma once

#include "filter/criteria.h"
#include "store/person.h"

#include <QObject>

#include <vector>

class FilterDialog;
class PersonListModel;
class QWidget;
class Session;

// The filter: its criteria, kept for the whole run, the dialog that edits
// them, and the test the person list applies in its filtered view.
class FilterCommands : public QObject {
    Q_OBJECT

public:
    // Gives the person list its filter.
    FilterCommands(Session& session, PersonListModel& personList, QWidget* parent);

    // "Filtr": OK switches the filtered view on and narrows the list as it stands.
    void editFilter();

private:
    [[nodiscard]] std::vector<bool> personsPassing(const IdList& ids);

    Session& m_session;
    PersonListModel& m_personList;
    QWidget* m_parent;
    FilterDialog* m_dialog = nullptr;
    FilterCriteria m_criteria;
};
