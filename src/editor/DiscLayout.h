#pragma once

#include <QIODevice>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editor/DiscFiles.h"

// The disc in `dataDirectory` (ending in "/") as its files are, read through
// the menu's own readers: every record with every value, every picture with
// its own bytes, and what the readers leave unread. Reads what it can: a file
// that is missing or does not read is taken as far as the readers take it.
TDisc ReadDisc(const std::string& dataDirectory);

// A disc for an empty folder: a caption, no banners, and one category group
// "Programi" with one category and its first program.
TDisc NewDisc();

// Whether the folder holds any of the files the menu reads.
bool HasDiscFiles(const std::string& dataDirectory);

// Reads every image list of the disc not read yet from one of `paths`: before
// a save replaces the files they would be read from.
void ReadPicturesFrom(const TDisc& disc, const std::set<std::string>& paths);

// One file of a disc with its content in a version of the disc.
struct TDiscFile {
    std::string Name;
    // The value that holds the content: the same value, the same content.
    std::shared_ptr<const void> Part;
    std::function<void(QIODevice&)> Write;
};
// Every file a version of the disc has: a part that does not exist is a file
// that is not there, and an index not read yet is not among them.
std::vector<TDiscFile> DiscFilesOf(const TDisc& disc);

// The file names of a disc, as the menu reads them.
extern const char* const kCaptionFile;
extern const char* const kBannersTable;
extern const char* const kBannersPictures;
extern const char* const kGroupsTable;
extern const char* const kGroupsPictures;
extern const char* const kIndexTable;
