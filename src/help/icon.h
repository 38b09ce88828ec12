#pragma once

#include <QPixmap>

// The program's picture: a 32 × 32 calendar leaf with a heart, drawn here so
// that no image file has to travel with the program.
[[nodiscard]] QPixmap applicationIcon();
