#pragma once

#include "tools/odpoved.h"

#include <QString>

// One of the two persons compared: the name as the list writes it and the
// date of birth (0 = not given).
struct tporovnavana {
    QString name;
    double date = 0;
};

inline const QString musitevybratdve = QStringLiteral("Musíte vybrat DVĚ osoby!");

// Which of two persons, `a` above `b` in the list, is older and by how much,
// told from the older one's side with `odnejstarsiho`, else from the younger
// one's. A person without a date of birth is not compared; the text says so.
[[nodiscard]] todpoved porovnej(const tporovnavana& a, const tporovnavana& b, bool oldestFirst);
