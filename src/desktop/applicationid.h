#pragma once

#include <QLatin1StringView>

// The reverse-DNS name under which the desktop knows the program: the desktop
// entry, the icon and the autostart entry are all named after it, and Wayland
// matches the window to the entry by it (QGuiApplication::setDesktopFileName).
inline constexpr QLatin1StringView applicationId("cz.rodokal.Rodokal");

// The names QSettings files the window's state under:
// $XDG_CONFIG_HOME/rodokal/rodokal.conf.
inline constexpr QLatin1StringView organizationName("rodokal");
inline constexpr QLatin1StringView applicationName("rodokal");
