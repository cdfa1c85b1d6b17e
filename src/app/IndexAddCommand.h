#pragma once

#include <QString>
#include <ostream>

// `covermenu --index-add N [--index FILE] [DIR]`: the disc of the current
// directory added to the index as disc N, through the editor's own save.
// Prints one line of what it removed and added and returns 0, or returns 2
// with the reason on `error`. `indexFile` is an absolute path, or empty for
// the disc's own index.tbl.
int RunIndexAdd(int number, const QString& indexFile, std::ostream& out, std::ostream& error);
