#pragma once

#include <QStringList>

#include <cstdint>
#include <functional>

class AddressBook;

// "/p", which the autostart entry runs at login: the program only reminds
// and ends. It shows the reminder window alone, never the main window, and
// raises one desktop notification with the same lines; with nothing to
// remind it shows nothing at all.

// "/p" counts only as the very first argument, exactly so written.
[[nodiscard]] bool isLoginReminderStart(const QStringList& arguments);

// Sends the lines as a desktop notification; whether it arrived does not matter.
using OccasionNotify = std::function<void(const QStringList& lines)>;

// Reminds in the current directory on the clock's date and returns when the
// window has been closed, or at once when there is nothing to remind. An
// error of the file layer is shown in the error box. Without `notify`, the
// notification goes to the session bus. Gives the id of the person the user
// asked to see («Zobrazit osobu»), for the main window to open on; 0 when none.
std::int32_t remindAtLogin(AddressBook& book, const OccasionNotify& notify = {});
