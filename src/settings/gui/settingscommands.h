#pragma once

#include <QObject>

class PersonListModel;
class QWidget;
class Session;
class SettingsDialog;

// "Nastavení...": the settings dialog, rodokal.kfg and what a new name order changes.
class SettingsCommands : public QObject {
    Q_OBJECT

public:
    SettingsCommands(Session& session, PersonListModel& personList, QWidget* parent);

    void editSettings();

signals:
    // The user chose another span for the pane of the coming days.
    void comingDaysSpanChanged(int days);

private:
    Session& m_session;
    PersonListModel& m_personList;
    QWidget* m_parent;
    SettingsDialog* m_dialog = nullptr;
};
