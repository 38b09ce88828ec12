#pragma once

#include <QListView>

#include <cstdint>

class ComingOccasionList;
class ComingOccasionsModel;

// The birthdays and name days of the coming days in date order, one line
// each; a double-click or Enter makes the person current.
class ComingDaysPane : public QListView {
    Q_OBJECT

public:
    // The lines follow `occasions`.
    explicit ComingDaysPane(const ComingOccasionList& occasions, QWidget* parent = nullptr);

    // Today and the `days` days after it.
    void setDays(int days);

signals:
    void personChosen(std::int32_t id);

private:
    ComingOccasionsModel* m_occasions;
};
