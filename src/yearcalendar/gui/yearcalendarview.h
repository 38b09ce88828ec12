#pragma once

#include "base/day.h"

#include <QWidget>

#include <cstdint>

class YearCalendar;

// Twelve month grids of one year, weeks from Monday, each day with the
// number of birthdays (and, when switched on, of name days) of the persons
// in the book; the names in a tooltip. Drawn in the widget's font, so that
// it grows with the font and the screen. Today is framed, the working date filled.
class YearCalendarView : public QWidget {
    Q_OBJECT

public:
    explicit YearCalendarView(QWidget* parent = nullptr);

    // The calendar must live while the view shows it.
    void setCalendar(const YearCalendar* calendar);
    void setShowNameDays(bool show);
    void setMarkedDays(Day today, Day workingDate);

    // The day of the year under a point of the widget, or -1.
    [[nodiscard]] int dayAt(const QPoint& point) const;
    // Where the day stands, for tests and the menu of its names.
    [[nodiscard]] QRect dayRect(int dayIndex) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void dayClicked(int dayIndex, const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] int columns() const;
    [[nodiscard]] QRectF monthArea(int month) const;
    [[nodiscard]] QSizeF cellSize() const;
    [[nodiscard]] QString toolTipOf(int dayIndex) const;
    void drawMonth(QPainter& painter, int month) const;

    const YearCalendar* m_calendar = nullptr;
    bool m_showNameDays = true;
    Day m_today;
    Day m_workingDate;
};
