#pragma once

#include "session/comingoccasions.h"

#include <QListWidget>

#include <cstdint>

// The birthdays and name days of the coming days in date order, one line
// each; a double-click or Enter makes the person current.
class ComingDaysPane : public QListWidget {
    Q_OBJECT

public:
    explicit ComingDaysPane(QWidget* parent = nullptr);

    void showOccasions(const std::vector<Occasion>& occasions);

signals:
    void personChosen(std::int32_t id);
};
