#pragma once

#include <string>
#include <string_view>
#include <vector>

// How a table file ends its lines. The reader takes both; a file is written
// back with the ends it came with, so that an untouched file stays the same.
enum class TLineEnd { CrLf, Cr };

// The line end a file's bytes use first; CR LF for a file without any.
TLineEnd LineEndOf(std::string_view bytes);

// One block in the form the reader reads: the lines, then the tab line that
// closes it, each followed by the line end.
std::string BlockBytes(const std::vector<std::string>& lines, TLineEnd lineEnd = TLineEnd::CrLf);

// The header block, then one block per record. No records gives the header
// block alone.
std::string TableBytes(const std::vector<std::string>& fieldNames,
                       const std::vector<std::vector<std::string>>& records, TLineEnd lineEnd = TLineEnd::CrLf);
