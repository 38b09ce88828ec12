#pragma once

#include <QDate>

#include <functional>

// The system date, behind a seam so that tests can set "today".
[[nodiscard]] QDate systemovedatum();

// An empty function restores the real clock.
void nastavsystemovedatum(std::function<QDate()> zdroj);
