#pragma once

#include <ostream>
#include <string>

// Proofreads the disc in the current directory and prints what it finds, one
// problem a line, files named from `shownDirectory` (the directory as the
// user named it, ending in "/", or empty). Returns the exit status: 0 clean,
// 1 warnings only, 2 errors.
int RunCheck(const std::string& shownDirectory, std::ostream& out);
