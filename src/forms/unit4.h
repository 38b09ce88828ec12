#pragma once

#include "reminders/namedaysearch.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The choice of a name-day date when a first name has several. It shows the
// dates found and gives back the chosen one; what the choice changes is the
// reminder command's business.
class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);

    void vyprazdni();
    // Lists the dates, selects the first with its calendar line and puts the focus on the list.
    void nastavdata(std::vector<FoundDate> data);
    // The date of the selected entry; nullopt when none is selected.
    [[nodiscard]] std::optional<double> vybranedatum() const;

    QLabel* datumstatic = nullptr;
    QListWidget* datumlist = nullptr;
    QLabel* svatekstatic = nullptr;
    QLineEdit* svatekedit = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    // The window has no cancel button: Esc does nothing, only the close box leaves without a date.
    void keyPressEvent(QKeyEvent* udalost) override;

private:
    void datumlistClick();

    std::vector<FoundDate> foundDates;
};
