#pragma once

#include "editing/detailscheck.h"
#include "editing/persondetails.h"

#include <QDialog>

#include <memory>

class NameDayEntries;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The person data dialog. It moves a person's fields between its controls
// and PersonDetails, and on OK runs the library's check; the commands decide
// what to do with the values.
class PersonDialog : public QDialog {
    Q_OBJECT

public:
    explicit PersonDialog(QWidget* parent = nullptr);

    // Sets every control before a showing, the caption, the working date
    // the date of birth is checked against, and the focus on the first name.
    // With a name-day calendar, a first name typed while the name day is
    // empty proposes its day: one date fills the field, several are offered
    // beside it to choose from.
    void prepare(const QString& title, const PersonDetails& details, Day workingDate,
                 std::shared_ptr<const NameDayEntries> calendar = {});
    [[nodiscard]] PersonDetails details() const;

protected:
    void done(int result) override;

private:
    // OK: the first failed check shows its message and puts the focus on
    // its field, leaving everything typed as it was; otherwise closes with OK.
    void acceptIfValid();
    [[nodiscard]] QLineEdit* fieldEdit(PersonField field) const;
    void proposeNameDay();

    QLabel* m_firstNameLabel = nullptr;
    QLineEdit* m_firstNameEdit = nullptr;
    QLabel* m_lastNameLabel = nullptr;
    QLineEdit* m_lastNameEdit = nullptr;
    QLabel* m_dateLabel = nullptr;
    QLineEdit* m_birthDateEdit = nullptr;
    QLabel* m_nameDayLabel = nullptr;
    QLineEdit* m_nameDayEdit = nullptr;
    QLabel* m_streetLabel = nullptr;
    QLineEdit* m_streetEdit = nullptr;
    QLabel* m_townLabel = nullptr;
    QLineEdit* m_townEdit = nullptr;
    QLabel* m_postCodeLabel = nullptr;
    QLineEdit* m_postCodeEdit = nullptr;
    QLabel* m_phoneLabel = nullptr;
    QLineEdit* m_phoneEdit = nullptr;
    QLabel* m_mobileLabel = nullptr;
    QLineEdit* m_mobileEdit = nullptr;
    QLabel* m_emailLabel = nullptr;
    QLineEdit* m_emailEdit = nullptr;
    QCheckBox* m_remindBirthdayCheck = nullptr;
    QCheckBox* m_remindNameDayCheck = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_nameDayChoice = nullptr;
    Day m_workingDate;
    std::shared_ptr<const NameDayEntries> m_calendar;
    // The date this dialog put into the empty field, which a changed first
    // name may replace; one the user typed is never replaced.
    QString m_proposedNameDay;
    // Closing moves the focus off the first name: no proposal then.
    bool m_closing = false;
};
