#pragma once

#include "editing/detailscheck.h"
#include "editing/persondetails.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The person data dialog. It moves a person's fields between its controls
// and `tudajeosoby`, and on OK runs the library's check; the commands decide
// what to do with the values.
class TForm5 : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);

    // Sets every control before a showing, the caption, the working date
    // the date of birth is checked against, and the focus on the first name.
    void priprav(const QString& title, const PersonDetails& details, double workingDate);
    [[nodiscard]] PersonDetails details() const;

    // OK: the first failed check shows its message and puts the focus on
    // its field, leaving everything typed as it was; otherwise closes with OK.
    void BitBtn1Click();

    [[nodiscard]] QLineEdit* editpole(PersonField field) const;

    QLabel* jmenostatic = nullptr;
    QLineEdit* jmenoedit = nullptr;
    QLabel* prijmenistatic = nullptr;
    QLineEdit* prijmeniedit = nullptr;
    QLabel* datumstatic = nullptr;
    QLineEdit* datumedit = nullptr;
    QLabel* svatekstatic = nullptr;
    QLineEdit* svatekedit = nullptr;
    QLabel* ulicestatic = nullptr;
    QLineEdit* uliceedit = nullptr;
    QLabel* mestostatic = nullptr;
    QLineEdit* mestoedit = nullptr;
    QLabel* pscstatic = nullptr;
    QLineEdit* pscedit = nullptr;
    QLabel* telefonstatic = nullptr;
    QLineEdit* telefonedit = nullptr;
    QLabel* mobilstatic = nullptr;
    QLineEdit* mobiledit = nullptr;
    QLabel* emailstatic = nullptr;
    QLineEdit* emailedit = nullptr;
    QCheckBox* prnarozcheck = nullptr;
    QCheckBox* prsvatcheck = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

private:
    double m_workingDate = 0;
};
