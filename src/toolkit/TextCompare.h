#pragma once

#include <QString>

#include <string_view>

class QCollator;

// Equality of two code-page texts ignoring letter case, as the desktop's own
// locale sees it.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

// Below zero, zero or above as `a` sorts before, with or after `b` in the
// desktop's order, letter case ignored.
int CompareTextIgnoringCase(const QString& a, const QString& b);

// The desktop locale's collator, ignoring case: the order that lists of disc
// text are sorted in, and the equality above for text beyond ASCII.
const QCollator& CaseInsensitiveCollator();
