#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/TableWriter.h"
#include "editor/IndexData.h"
#include "toolkit/StringList.h"

// The disc as its files are, held by the editor: what the menu's readers took
// from each file, and every byte they did not take, so that a file written
// back loses nothing. Each file's content is an immutable value shared between
// versions of the disc: an edit makes a new value of the files it changes, and
// a file whose value is the one read from the disc is left alone on save.

// One picture of an image list: its own bytes, whatever form of picture file
// they are, and the picture the menu would draw from them.
struct TDiscPicture {
    std::string Bytes;  // empty: the file ended before this picture
    QImage Image;
};
using TPictureRef = std::shared_ptr<const TDiscPicture>;

// A picture taken from a file of any format, in the form the editor writes.
TPictureRef NewPicture(const QImage& image);
// "None": a 0 x 0 picture.
TPictureRef NoPicture();

struct TTableData {
    bool Exists = false;
    TStringList FieldNames;
    std::vector<TStringList> Records;
    TLineEnd LineEnd = TLineEnd::CrLf;
    // From the end-of-data byte on: never read, so written back untouched.
    std::string Unread;

    // The position of a field as the reader finds it by name; -1 when the header lacks it.
    int FieldIndex(std::string_view name) const { return FieldNames.IndexOf(name); }
    std::string Bytes() const;
};

struct TPicturesRead {
    std::vector<TPictureRef> Pictures;  // by record
    // The bytes after the last picture the menu reads: more pictures than
    // records, or whatever follows a picture that does not read.
    std::string Unread;
};

// An image list, read from its file when it is first looked at: a disc's
// programs' pictures are most of its bytes, and the editor shows a group's
// only when it is chosen.
class TPictureData {
public:
    TPictureData() = default;
    // A file's pictures for `count` records, not read yet.
    TPictureData(std::string path, std::size_t count);

    bool Exists = false;
    const TPicturesRead& List() const;
    // Not read yet, and to be read from this file.
    bool WaitsFor(const std::string& path) const { return !Read && Path == path; }
    TPicturesRead& List();
    std::string Bytes() const;

private:
    std::string Path;
    std::size_t Count = 0;
    mutable std::optional<TPicturesRead> Read;
};

// A table with the image list of its records' pictures.
struct TTablePair {
    std::shared_ptr<const TTableData> Table;
    std::shared_ptr<const TPictureData> Pictures;
};

struct TCaptionData {
    bool Exists = false;
    std::string Bytes;  // the whole file: only its first line is the caption
};

// One version of the whole disc.
struct TDisc {
    std::shared_ptr<const TCaptionData> Caption;
    TTablePair Banners;
    TTablePair Groups;
    std::vector<TTablePair> GroupTables;  // by group position: n.tbl and n.img
    // None until the index is read, which is after everything else: then
    // the version that did not have it yet has it as read.
    std::shared_ptr<const TIndexData> Index;
};

// A file as the menu's readers take it, with every byte they leave. A
// missing file is one that does not exist; an image list gives the pictures
// of `count` records.
std::shared_ptr<const TTableData> ReadTableData(const std::string& path);
std::shared_ptr<const TPictureData> ReadPictureData(const std::string& path, std::size_t count);
std::shared_ptr<const TCaptionData> ReadCaptionData(const std::string& path);
bool IsFile(const std::string& path);

// The bytes of a category table: a table without records is an empty file,
// as a group without programs has it.
std::string CategoryTableBytes(const TTableData& table);

// The caption file's first line, as the menu shows it, and the file with its
// first line replaced and everything after it kept.
std::string CaptionLine(const std::string& bytes);
std::string WithCaptionLine(const std::string& bytes, const std::string& line);
