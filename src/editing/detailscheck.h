#pragma once

#include "editing/persondetails.h"

#include <QString>

#include <optional>

// The edits of the person dialog, so that a failed check can name the one
// that must take the focus.
enum class PersonField { name, lastName, date, nameDay, street, town, postCode, phone, mobile, email };

struct FieldError {
    PersonField field = PersonField::name;
    QString message;
    // Where the cursor belongs in that field (the character that cannot be
    // stored), or -1 for the whole field.
    qsizetype position = -1;

    friend bool operator==(const FieldError&, const FieldError&) = default;
};

inline const QString emptyNameMessage = QStringLiteral("Pole se jménem nesmí být prázdné.");
inline const QString invalidEmailMessage = QStringLiteral("Chybná e-mailová adresa.");
inline const QString invalidBirthDateMessage = QStringLiteral("Chybně zadané datum narození.");
inline const QString futureBirthDateMessage = QStringLiteral("Zadané datum narození se vztahuje k budoucnosti.");
inline const QString invalidNameDayMessage = QStringLiteral("Chybně zadané datum svátku.");

// The label of a field as the dialog shows it, without its accelerator: «Jméno».
[[nodiscard]] QString fieldLabel(PersonField field);

// «Pole Jméno obsahuje znak, který nelze uložit.»
[[nodiscard]] QString unstorableCharacterMessage(PersonField field);

// The checks of the dialog's OK button in their order; the first that fails
// is the only one reported. A date of birth must not pass `workingDate`.
[[nodiscard]] std::optional<FieldError> checkDetails(const PersonDetails& details, Day workingDate);
