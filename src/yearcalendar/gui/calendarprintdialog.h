#pragma once

#include "yearcalendar/gui/calendarpages.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;
class QSpinBox;

// Which year goes on paper and how: the year on one page or a page per
// month, with the persons' name days and the calendar's names or without.
// Created once; keeps the choices from one use to the next.
class CalendarPrintDialog : public QDialog {
    Q_OBJECT

public:
    explicit CalendarPrintDialog(QWidget* parent);

    // Before showing: the year offered.
    void prepare(int year);
    [[nodiscard]] int year() const;
    [[nodiscard]] CalendarPrintOptions options() const;

private:
    QSpinBox* m_year;
    QRadioButton* m_yearPage;
    QRadioButton* m_monthPages;
    QCheckBox* m_nameDays;
    QCheckBox* m_calendarNames;
};
