#pragma once

#include "editing/udaje.h"

#include <QString>

#include <optional>

// The edits of the person dialog, so that a failed check can name the one
// that must take the focus.
enum class tpoleudaju { name, lastName, date, nameDay, street, town, postCode, phone, mobile, email };

struct tchybaudaju {
    tpoleudaju field = tpoleudaju::name;
    QString message;
    // Where the cursor belongs in that field (the character that cannot be
    // stored), or -1 for the whole field.
    qsizetype position = -1;

    friend bool operator==(const tchybaudaju&, const tchybaudaju&) = default;
};

inline const QString prazdnejmeno = QStringLiteral("Pole se jménem nesmí být prázdné.");
inline const QString chybnyemail = QStringLiteral("Chybná e-mailová adresa.");
inline const QString chybnenarozeni = QStringLiteral("Chybně zadané datum narození.");
inline const QString budoucinarozeni = QStringLiteral("Zadané datum narození se vztahuje k budoucnosti.");
inline const QString chybnysvatek = QStringLiteral("Chybně zadané datum svátku.");

// The label of a field as the dialog shows it, without its accelerator: «Jméno».
[[nodiscard]] QString nazevpole(tpoleudaju field);

// «Pole Jméno obsahuje znak, který nelze uložit.»
[[nodiscard]] QString neulozitelnyznak(tpoleudaju field);

// The checks of the dialog's OK button in their order; the first that fails
// is the only one reported. `aktualnidatum` is the working date, which a date
// of birth must not pass.
[[nodiscard]] std::optional<tchybaudaju> zkontrolujudaje(const tudajeosoby& udaje, double workingDate);
