#pragma once

#include <ostream>
#include <string>

#include "model/IndexSearch.h"

// Prints the records of the index file that the index page lists for
// `query`, in the page's order, one a line: disc, category and title,
// tab-separated, in UTF-8. The index's own problem (see LoadDiscIndex) goes
// to `problems`, and the search runs all the same. Returns the exit status.
int RunSearch(const TIndexQuery& query, const std::string& indexFile, std::ostream& out,
              std::ostream& problems);
