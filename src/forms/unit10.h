#pragma once

#include "filter/criteria.h"

#include <QDialog>
#include <QGroupBox>

#include <initializer_list>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// A titled column of radio buttons with one item index, as the filter's
// criteria are chosen. `kliknuto` follows every change of the index, the
// user's and the program's alike.
class tradioskupina : public QGroupBox {
    Q_OBJECT

public:
    tradioskupina(const QString& title, std::initializer_list<QString> polozky, QWidget* parent);

    [[nodiscard]] int polozka() const;
    void nastavpolozku(int polozka);
    // Focuses the chosen item, as the keyboard enters the group.
    void zamer();

signals:
    void kliknuto();

private:
    QButtonGroup* m_tlacitka;
};

// The filter dialog. Its controls are the filter's only state: they keep
// their values for the whole run, and every application of the filter reads
// them afresh through kriteria().
class TForm10 : public QDialog {
    Q_OBJECT

public:
    explicit TForm10(QWidget* parent = nullptr);

    // The one place the controls are read. A number field that holds no
    // whole number counts as its minimum, one out of range as its bound.
    [[nodiscard]] FilterCriteria criteria() const;
    void nastavkriteria(const FilterCriteria& criteria);

    // The radio groups with number fields enable them (and their labels)
    // while their item is not "Bez určení"; a disabled field keeps its value.
    void vekrgroupClick();
    void celkemdnurgroupClick();
    void prestuprgroupClick();
    void datumrgroupClick();
    // Every criterion off; the dialog stays open.
    void vynulbutonClick();

    void done(int result) override;

    tradioskupina* pohlavirgroup = nullptr;
    tradioskupina* vekrgroup = nullptr;
    QLabel* letstatic = nullptr;
    QSpinBox* letspin = nullptr;
    QLabel* mesicustatic = nullptr;
    QSpinBox* mesicuspin = nullptr;
    QLabel* dnustatic = nullptr;
    QSpinBox* dnuspin = nullptr;
    tradioskupina* celkemdnurgroup = nullptr;
    QLabel* celkemdnustatic = nullptr;
    QSpinBox* celkemdnuspin = nullptr;
    tradioskupina* prestuprgroup = nullptr;
    QLabel* prestupstatic = nullptr;
    QSpinBox* prestupspin = nullptr;
    tradioskupina* datumrgroup = nullptr;
    QLabel* datumdenstatic = nullptr;
    QSpinBox* datumdenspin = nullptr;
    QLabel* datummesstatic = nullptr;
    QSpinBox* datummesspin = nullptr;
    QLabel* datumrokstatic = nullptr;
    QSpinBox* datumrokspin = nullptr;
    QLabel* denvtydnustatic = nullptr;
    QComboBox* denvtydnucombo = nullptr;
    QLabel* znamenistatic = nullptr;
    QComboBox* znamenicombo = nullptr;
    QLabel* hljmenostatic = nullptr;
    QLineEdit* hljmenoedit = nullptr;
    QLabel* adrstatic = nullptr;
    QLineEdit* adredit = nullptr;
    tradioskupina* pripnarrgroup = nullptr;
    tradioskupina* pripsvatrgroup = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* vynulbuton = nullptr;

private:
    void vytvorovladace();
    void nastavporadi();
};
