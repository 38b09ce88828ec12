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
class PersonDialog : public QDialog {
    Q_OBJECT

public:
    explicit PersonDialog(QWidget* parent = nullptr);

    // Sets every control before a showing, the caption, the working date
    // the date of birth is checked against, and the focus on the first name.
    void prepare(const QString& title, const PersonDetails& details, double workingDate);
    [[nodiscard]] PersonDetails details() const;

    // OK: the first failed check shows its message and puts the focus on
    // its field, leaving everything typed as it was; otherwise closes with OK.
    void acceptIfValid();

    [[nodiscard]] QLineEdit* fieldEdit(PersonField field) const;

    QLabel* firstNameLabel = nullptr;
    QLineEdit* firstNameEdit = nullptr;
    QLabel* lastNameLabel = nullptr;
    QLineEdit* lastNameEdit = nullptr;
    QLabel* dateLabel = nullptr;
    QLineEdit* birthDateEdit = nullptr;
    QLabel* nameDayLabel = nullptr;
    QLineEdit* nameDayEdit = nullptr;
    QLabel* streetLabel = nullptr;
    QLineEdit* streetEdit = nullptr;
    QLabel* townLabel = nullptr;
    QLineEdit* townEdit = nullptr;
    QLabel* postCodeLabel = nullptr;
    QLineEdit* postCodeEdit = nullptr;
    QLabel* phoneLabel = nullptr;
    QLineEdit* phoneEdit = nullptr;
    QLabel* mobileLabel = nullptr;
    QLineEdit* mobileEdit = nullptr;
    QLabel* emailLabel = nullptr;
    QLineEdit* emailEdit = nullptr;
    QCheckBox* remindBirthdayCheck = nullptr;
    QCheckBox* remindNameDayCheck = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    double m_workingDate = 0;
};
