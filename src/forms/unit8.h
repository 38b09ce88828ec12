#pragma once

#include "store/settings.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The settings dialog. It only moves the values of `tnastaveni` in and out of
// its controls; the command (Nastaven1Click) decides what they change.
class TForm8 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);

    // Fills the controls and puts the focus on the name order.
    void nastav(const Settings& settings);
    // The values of the controls. A day count left emptied or out of range
    // counts as its nearest bound (the minimum when it holds no number).
    [[nodiscard]] Settings hodnoty() const;

    QGroupBox* zobrazenirgroup = nullptr;
    QRadioButton* zobrazenijmeno = nullptr; // item 0, "Jméno a příjmení"
    QRadioButton* zobrazeniprijmeni = nullptr; // item 1, "Příjmení a jméno"
    QGroupBox* tridenirgroup = nullptr;
    QRadioButton* tridenistarsi = nullptr; // item 0, "Od nejstaršího"
    QRadioButton* tridenimladsi = nullptr; // item 1, "Od nejmladšího"
    QLabel* pocetdnunarstatic = nullptr;
    QSpinBox* pocetdnunarspin = nullptr;
    QLabel* pocetdnusvstatic = nullptr;
    QSpinBox* pocetdnusvspin = nullptr;
    QCheckBox* pospustenipripcheck = nullptr;
    QCheckBox* zvukprovybranecheck = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};
