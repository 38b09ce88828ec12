#pragma once

#include <QDate>

#include <functional>

// The system date, behind a seam so that tests can set "today".
[[nodiscard]] QDate systemDate();

// An empty function restores the real clock.
void setSystemDateSource(std::function<QDate()> source);
