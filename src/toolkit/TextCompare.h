#pragma once

#include <string_view>

// Equality of two code-page texts ignoring letter case, as the desktop's own
// locale sees it.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
