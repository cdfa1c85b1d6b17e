#pragma once

#include <optional>
#include <string>

// The caption file's first line: its bytes up to the first carriage return,
// line feed or zero byte. None when the file has no line at all (it is empty,
// or starts with a zero byte). Raises the file-open error when the file is
// missing, unreadable or not a regular file: a pipe or a device of that name
// would hold the caller for as long as it cares to.
std::optional<std::string> ReadCaption(const std::string& fileName);
