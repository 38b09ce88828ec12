#pragma once

#include "session/comingoccasions.h"

#include <QListView>

#include <cstdint>

class ComingOccasionsModel;

// The birthdays and name days of the coming days in date order, one line
// each; a double-click or Enter makes the person current.
class ComingDaysPane : public QListView {
    Q_OBJECT

public:
    explicit ComingDaysPane(QWidget* parent = nullptr);

    void showOccasions(std::vector<Occasion> occasions);

signals:
    void personChosen(std::int32_t id);

private:
    ComingOccasionsModel* m_occasions;
};
