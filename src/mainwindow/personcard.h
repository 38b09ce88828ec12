#pragma once

#include "base/day.h"
#include "store/person.h"

#include <QScrollArea>

class QAction;
class QCheckBox;
class QFormLayout;
class QLabel;
class QStackedWidget;

// The current person on one sheet: the name as a heading, the age and the
// coming birthday, the name day, then the stored fields, each row only when
// it holds something; phone numbers and the e-mail are links. The text is
// selectable but nothing here edits: the two buttons and the two reminder
// switches are the window's own actions. Without a person the card asks for one.
class PersonCard : public QScrollArea {
    Q_OBJECT

public:
    explicit PersonCard(QWidget* parent = nullptr);

    // The card's buttons and switches act through these and follow their state.
    void setActions(QAction* edit, QAction* information, QAction* remindBirthday, QAction* remindNameDay);

    void showPerson(const Record& record, const QString& originalName, Day workingDate, bool firstNameFirst);
    // «Vyberte osobu», and nobody's data anywhere on the card.
    void showNobody();
    [[nodiscard]] bool showsPerson() const;

private:
    struct Row {
        QLabel* caption;
        QLabel* value;
    };
    Row addRow(const char* captionName, const QString& caption, const char* valueName);
    static void setRow(const Row& row, const QString& text, const QString& link = {});

    QStackedWidget* m_pages;
    QLabel* m_heading;
    QLabel* m_birthdayLine;
    QLabel* m_nameDayLine;
    QFormLayout* m_form;
    Row m_birthDate;
    Row m_nameDay;
    Row m_address;
    Row m_phone;
    Row m_mobile;
    Row m_email;
    Row m_originalName;
    QCheckBox* m_remindBirthday;
    QCheckBox* m_remindNameDay;
    QAction* m_editAction = nullptr;
    QAction* m_informationAction = nullptr;
};
