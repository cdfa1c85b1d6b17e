#pragma once

#include <string>

class TGroups;

// Appends the groups of "groups.tbl" with their button pictures from
// "groups.img", then reads every group's category table. A file that fails
// loses only what it holds: the other groups and tables still load, and the
// first failure is raised once everything else is in.
void LoadGroups(TGroups& groups, const std::string& dataDirectory);

// The categories and programs of group n from "n.tbl", with the programs'
// pictures from "n.img" in record order. What loaded before a failure stays.
void LoadCategoryTable(TGroups& groups, const std::string& dataDirectory, int n);
