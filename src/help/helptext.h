#pragma once

#include <QString>

// The help file as a page: its lines are wrapped by hand at about 72
// characters, which a window of another width would wrap a second time.
// A paragraph's lines are joined; a line underlined with «===» or «---» is
// a heading; an indented line (a table, a command) keeps its line and its
// blanks. The text is escaped, never taken as markup.
[[nodiscard]] QString helpHtml(const QString& text);
