#pragma once

#include <QString>

#include <string_view>

// Equality of two code-page texts ignoring letter case, as the desktop's own
// locale sees it.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

// Below zero, zero or above as `a` sorts before, with or after `b` in the
// desktop's order, letter case ignored.
int CompareTextIgnoringCase(const QString& a, const QString& b);
