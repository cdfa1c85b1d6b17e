#pragma once

#include <string>

// The settings every loader reads. DataDirectory ends in the path separator, so a
// data file's path is the directory followed directly by the file name.
class TVariables {
public:
    std::string DataDirectory;
};

// Made on first use; released at shutdown before the windows go.
TVariables& Variables();
void ReleaseVariables();
