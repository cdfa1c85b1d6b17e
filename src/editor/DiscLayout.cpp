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
    pictures->Exists = true;
    disc.Banners = {std::move(banners), std::move(pictures)};
    auto groups = std::make_shared<TTableData>();
    groups->FieldNames = {"type", "name"};
    disc.Groups = {std::move(groups), std::make_shared<TPictureData>()};
    auto index = std::make_shared<TTableData>();
    index->Exists = true;
    index->FieldNames = {"cd", "category", "title", "description", "price", "demo", "shareware", "freeware", "ostalo"};
    disc.Index = std::move(index);
    disc = AddGroup(disc, 0, kCategoryGroup, "Programi");
    return AddCategory(disc, 0, "Programi");
}

std::vector<TDiscFile> DiscFilesOf(const TDisc& disc) {
    std::vector<TDiscFile> files;
    if (disc.Caption->Exists) files.push_back({kCaptionFile, disc.Caption, [caption = disc.Caption] { return caption->Bytes; }});
    const auto addTable = [&files](const std::string& name, const std::shared_ptr<const TTableData>& table,
                                   bool categories) {
        if (!table || !table->Exists) return;
        files.push_back({name, table, [table, categories] {
                             return categories ? CategoryTableBytes(*table) : table->Bytes();
                         }});
    };
    const auto addPictures = [&files](const std::string& name, const std::shared_ptr<const TPictureData>& pictures) {
        if (pictures->Exists) files.push_back({name, pictures, [pictures] { return pictures->Bytes(); }});
    };
    addTable(kBannersTable, disc.Banners.Table, false);
    addPictures(kBannersPictures, disc.Banners.Pictures);
    addTable(kGroupsTable, disc.Groups.Table, false);
    addPictures(kGroupsPictures, disc.Groups.Pictures);
    for (int n = 0; n < static_cast<int>(disc.GroupTables.size()); ++n) {
        addTable(CategoryTableName("", n), disc.GroupTables[static_cast<std::size_t>(n)].Table, true);
        addPictures(ProgramPicturesName("", n), disc.GroupTables[static_cast<std::size_t>(n)].Pictures);
    }
    addTable(kIndexTable, disc.Index, false);
    return files;
}
