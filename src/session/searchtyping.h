#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class PersonListModel;

// Hands what the user types in the search field to the person list a moment
// after the last key: at a million persons a search takes longer than the
// gap between two keys, and keys that queued behind one search each would
// make the field lag behind the typing. Each key restarts the wait, so a
// burst of keys costs one search. An empty text goes at once: clearing is
// one act, not typing, and what shows the whole list again must not wait.
class SearchTyping : public QObject {
    Q_OBJECT

public:
    explicit SearchTyping(PersonListModel& list, QObject* parent = nullptr);

    void type(const QString& text);
    // The text typed last reaches the list now, if it has not yet.
    void flush();
    [[nodiscard]] bool isPending() const { return m_wait.isActive(); }

private:
    PersonListModel& m_list;
    QTimer m_wait;
    QString m_text;
};
