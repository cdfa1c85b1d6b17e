#pragma once

#include <functional>
#include <string>

#include "model/LoadWatcher.h"

class TGroup;
class TGroups;
class TProgram;

// Appends the groups of "groups.tbl" with their button pictures from
// "groups.img", then reads every group's category table. A file that fails
// loses only what it holds: the other groups and tables still load, and the
// first failure is raised once everything else is in.
void LoadGroups(TGroups& groups, const std::string& dataDirectory);

// The same without the programs' pictures, which LoadProgramPictures reads
// group by group: the window reads them after its first frame.
void LoadGroupsWithoutPictures(TGroups& groups, const std::string& dataDirectory,
                               TLoadWatcher& watcher = NoWatcher());

// The categories and programs of group n from "n.tbl", with the programs'
// pictures from "n.img" in record order. What loaded before a failure stays.
void LoadCategoryTable(TGroups& groups, const std::string& dataDirectory, int n);

// The pictures of group n's programs from "n.img", in record order. Raises the
// file-open error when that file is missing.
void LoadProgramPictures(TGroup& group, const std::string& dataDirectory, int n,
                         TLoadWatcher& watcher = NoWatcher());

// Hands the group's programs to `take` in the order of their pictures in its
// image list: record order. Raises the list-index error at a program too short
// to be given its category, as reaching that program always does.
void ForEachProgramInPictureOrder(TGroup& group, const std::function<void(TProgram&)>& take);

// Group n's own files: "n.tbl" and "n.img" in `dataDirectory`.
std::string CategoryTableName(const std::string& dataDirectory, int n);
std::string ProgramPicturesName(const std::string& dataDirectory, int n);
