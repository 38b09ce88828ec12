#pragma once

#include "session/comingoccasions.h"

#include <QObject>

#include <vector>

class PersonListModel;

// The occasions of the coming days (see comingOccasions) of a person list,
// kept in step with its rows: a person added, changed, moved or removed
// changes only its own occasions. At a million persons a pass over the
// whole list takes longer than the write that changed one of them.
class ComingOccasionList : public QObject {
    Q_OBJECT

public:
    explicit ComingOccasionList(const PersonListModel& list, QObject* parent = nullptr);

    // Everything on `today` and the `days` days after it, worked out anew.
    void setSpan(Day today, int days);
    // In the order of comingOccasions(), each with the list row of its
    // person, without its name.
    [[nodiscard]] const std::vector<Occasion>& occasions() const { return m_occasions; }
    [[nodiscard]] QString nameOf(const Occasion& occasion) const { return ::nameOf(occasion, m_list); }

signals:
    void changed();

private:
    void rebuild();
    // Adds the occasions of the rows first..last where the order puts them.
    void addRows(int first, int last);
    void dropRows(int first, int last);
    void followInserted(int first, int last);
    void followRemoved(int first, int last);
    void followMoved(int first, int last, int destination);
    void followChanged(int first, int last, const QList<int>& roles);

    const PersonListModel& m_list;
    Day m_today;
    int m_days = -1;
    std::vector<Occasion> m_occasions;
};
