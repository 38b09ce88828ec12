#pragma once

#include <QHBoxLayout>
#include <QPushButton>

#include <initializer_list>

// The dialogs' buttons side by side in the middle of their row, `spacing`
// apart, however wide the dialog grows.
[[nodiscard]] QHBoxLayout* centredButtons(std::initializer_list<QPushButton*> buttons, int spacing = 0);
