#pragma once

#include "session/comingoccasions.h"

#include <QLabel>

#include <cstdint>

// Above the list, the answer to "who has a birthday or a name day today or
// this week": each name a link that makes the person current. Hidden while
// nothing falls within the week.
class TodayStrip : public QLabel {
    Q_OBJECT

public:
    explicit TodayStrip(QWidget* parent = nullptr);

    void showOccasions(const std::vector<Occasion>& occasions);

signals:
    void personChosen(std::int32_t id);
};
