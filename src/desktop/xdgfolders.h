#pragma once

#include <QString>

// The base folders of the XDG base directory rules, read from the environment
// at each call so that tests can point them at temporary folders. A variable
// that is unset, empty or holds a relative path is ignored, as the rules say.

// $XDG_DATA_HOME, else ~/.local/share.
[[nodiscard]] QString xdgDataHome();
// $XDG_CONFIG_HOME, else ~/.config.
[[nodiscard]] QString xdgConfigHome();
