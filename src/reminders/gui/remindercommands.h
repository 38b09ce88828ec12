#pragma once

class MainWindow;

// The birthday reminder switch of the current person: toggles prnarozmenu,
// sets prnaroz by it (switching on also clears a dismissal) and stores aktosoba.
void toggleBirthdayReminder(MainWindow& form);

// The name-day reminder switch of the current person.
//
// From the menu (`zmenu` true) it toggles prsvatmenu and stores aktosoba.
//
// The person commands call it with `zmenu` false as their name-day step: they
// check prsvatmenu first, call this, then read the outcome from
// form.aktosoba (svatek, prsvat, pripomenutosvat) and from the check state of
// form.prsvatmenu, and store the person themselves; this call stores nothing.
//
// With the item checked and no name-day date, the first name is looked up in
// svatky.txt word by word: one date is taken at once, several are offered in
// Form4. When svatky.txt is missing, the name is not found, or Form4 is
// closed without OK, the message (if any) is shown, the check mark is removed
// and aktosoba is left as it was (prsvat unchanged: a caller stores prsvat 0).
// Otherwise prsvat becomes 1 and pripomenutosvat 0. With the item unchecked,
// prsvat becomes 0 and the date and the dismissal stay.
void toggleNameDayReminder(MainWindow& form, bool fromMenu = true);

// The reminder list (F5, "/p", after start-up). Shows Form9 only when there
// is something to remind; otherwise returns at once without a word.
void showReminders(MainWindow& form);
