/*
 * Maps a TDisc to and from the folder's fixed file names. Reading pairs each table with an image
 * list sized to its record count, with one category pair per groups record, and leaves Index null.
 * NewDisc builds a starter disc through the editing functions. DiscFilesOf lists each existing
 * part as a TDiscFile whose Write makes the bytes only when it is called. Pictures not yet read
 * must be pulled in with ReadPicturesFrom before a save replaces the files they come from.
 */
#include "editor/DiscLayout.h"

#include "editor/DiscEdits.h"
#include "model/GroupLoader.h"

const char* const kCaptionFile = "caption.txt";
const char* const kBannersTable = "banners.tbl";
const char* const kBannersPictures = "banners.img";
const char* const kGroupsTable = "groups.tbl";
const char* const kGroupsPictures = "groups.img";
const char* const kIndexTable = "index.tbl";

namespace {

// The image list expects as many pictures as the table has records; a missing table gives zero
// records.
TTablePair ReadPair(const std::string& dataDirectory, const std::string& table, const std::string& pictures) {
    TTablePair pair;
    pair.Table = ReadTableData(dataDirectory + table);
    pair.Pictures = ReadPictureData(dataDirectory + pictures, pair.Table->Records.size());
    return pair;
}

}  // namespace

TDisc ReadDisc(const std::string& dataDirectory) {
    TDisc disc;
    disc.Caption = ReadCaptionData(dataDirectory + kCaptionFile);
    disc.Banners = ReadPair(dataDirectory, kBannersTable, kBannersPictures);
    disc.Groups = ReadPair(dataDirectory, kGroupsTable, kGroupsPictures);
    // One pair for each groups record, named by its position n.
    for (int n = 0; n < static_cast<int>(disc.Groups.Table->Records.size()); ++n)
        disc.GroupTables.push_back(ReadPair(dataDirectory, CategoryTableName("", n), ProgramPicturesName("", n)));
    return disc;
}

void ReadPicturesFrom(const TDisc& disc, const std::set<std::string>& paths) {
    const auto read = [&paths](const TPictureData& pictures) {
        for (const std::string& path : paths)
            if (pictures.WaitsFor(path)) pictures.List();
    };
    read(*disc.Banners.Pictures);
    read(*disc.Groups.Pictures);
    for (const TTablePair& pair : disc.GroupTables) read(*pair.Pictures);
}

bool HasDiscFiles(const std::string& dataDirectory) {
    for (const char* name : {kCaptionFile, kBannersTable, kBannersPictures, kGroupsTable, kGroupsPictures, kIndexTable})
        if (IsFile(dataDirectory + name)) return true;
    return false;
}

TDisc NewDisc() {
    TDisc disc;
    auto caption = std::make_shared<TCaptionData>();
    caption->Exists = true;
    caption->Bytes = "Novi disk\r\n";
    disc.Caption = std::move(caption);
    auto banners = std::make_shared<TTableData>();
    banners->Exists = true;
    banners->FieldNames = {"hint", "action", "duration"};
    auto pictures = std::make_shared<TPictureData>();
    // The banners table and its image list are marked Exists so that they are written even while
    // empty.
    pictures->Exists = true;
    disc.Banners = {std::move(banners), std::move(pictures)};
    auto groups = std::make_shared<TTableData>();
    groups->FieldNames = {"type", "name"};
    disc.Groups = {std::move(groups), std::make_shared<TPictureData>()};
    // Unlike ReadDisc, the index is present from the start, so DiscFilesOf includes it.
    disc.Index = std::make_shared<const TIndexData>(TIndexData::New());
    // The group must exist before AddCategory can put a category into group 0.
    disc = AddGroup(disc, 0, kCategoryGroup, "Programi");
    return AddCategory(disc, 0, "Programi");
}

std::vector<TDiscFile> DiscFilesOf(const TDisc& disc) {
    std::vector<TDiscFile> files;
    // Each part's bytes, made when the file is written.
    const auto add = [&files](const std::string& name, const auto& part, auto bytes) {
        // The lambda holds `part`, so the value outlives any later edit for as long as the
        // TDiscFile lives. The bytes are made only when Write runs.
        files.push_back({name, part, [part, bytes](QIODevice& out) {
                             const std::string content = bytes(*part);
                             out.write(content.data(), static_cast<qint64>(content.size()));
                         }});
    };
    const auto addTable = [&add](const std::string& name, const std::shared_ptr<const TTableData>& table,
                                 bool categories) {
        // A part that does not exist adds no file.
        if (table->Exists)
            add(name, table, [categories](const TTableData& data) {
                // Category tables go through CategoryTableBytes, so one without records writes
                // zero bytes.
                return categories ? CategoryTableBytes(data) : data.Bytes();
            });
    };
    const auto addPictures = [&add](const std::string& name, const std::shared_ptr<const TPictureData>& pictures) {
        if (pictures->Exists) add(name, pictures, [](const TPictureData& data) { return data.Bytes(); });
    };
    if (disc.Caption->Exists) add(kCaptionFile, disc.Caption, [](const TCaptionData& caption) { return caption.Bytes; });
    addTable(kBannersTable, disc.Banners.Table, false);
    addPictures(kBannersPictures, disc.Banners.Pictures);
    addTable(kGroupsTable, disc.Groups.Table, false);
    addPictures(kGroupsPictures, disc.Groups.Pictures);
    for (int n = 0; n < static_cast<int>(disc.GroupTables.size()); ++n) {
        addTable(CategoryTableName("", n), disc.GroupTables[static_cast<std::size_t>(n)].Table, true);
        addPictures(ProgramPicturesName("", n), disc.GroupTables[static_cast<std::size_t>(n)].Pictures);
    }
    // A million records are written as they are read, not made into one string first.
    if (disc.Index && disc.Index->Exists())
        files.push_back({kIndexTable, disc.Index, [index = disc.Index](QIODevice& out) { index->Write(out); }});
    return files;
}
