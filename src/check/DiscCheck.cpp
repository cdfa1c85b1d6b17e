/*
 * Proofreads a disc by running the menu's own loaders with itself as their watcher. Run goes in
 * the menu's order: the editor's journal, the caption, the banners, the groups with their
 * categories and then each group's program pictures, and finally the index. The loaders call back
 * as they open tables, take records and read pictures. Each table file gets a TTableCheck and each
 * picture file a TPictureCheck, kept by file name in Tables and Pictures, and the later callbacks
 * for that file are forwarded to them. Every problem goes to the shared TCheckReport; table checks
 * are ended only once all loaders have run.
 */
#include "check/DiscCheck.h"

#include <QFile>
#include <vector>

#include "check/CheckReport.h"
#include "check/PictureCheck.h"
#include "check/TableCheck.h"
#include "check/TextCheck.h"
#include "datafiles/BufferedFile.h"
#include "datafiles/FileBytes.h"
#include "editor/SaveJournal.h"
#include "model/BannerLoader.h"
#include "model/Banners.h"
#include "model/Caption.h"
#include "model/DiscIndexLoader.h"
#include "model/GroupLoader.h"
#include "model/Groups.h"
#include "shell/TitleBand.h"
#include "shell/TitleBar.h"
#include "shell/WindowPictures.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/Errors.h"
#include "toolkit/TextCodec.h"

namespace {

constexpr int kCategoryGroup = 0;

}  // namespace

TDiscCheck::TDiscCheck(std::string dataDirectory, TCheckReport& report)
    : DataDirectory(std::move(dataDirectory)), Report(report) {}

TDiscCheck::~TDiscCheck() = default;

// The journal's presence is only warned about; the check goes on to read the files as they are.
void TDiscCheck::Run(TScope scope) {
    // The files of a save cut short are part old and part new until the editor finishes it.
    const std::string journal = DataDirectory + kSaveJournalName;
    if (QFile::exists(QFile::decodeName(journal.c_str())))
        Report.Warning(journal, 0,
                       QStringLiteral("a save of the editor was cut short, so some files may be old and "
                                      "others new: `covermenu --edit` on this folder finishes it"));
    CheckCaption();
    CheckBanners();
    CheckGroups();
    // Ended here, after the last loader, because a table's records may arrive from more than one
    // loader call; the index gets its own table check, ended in CheckIndex.
    for (auto& [fileName, table] : Tables) table->End();
    if (scope == TScope::WholeDisc) CheckIndex();
}

bool TDiscCheck::Readable(const std::string& fileName) {
    // Met before it is opened, so the file takes its place in the report's order even when it has
    // no problems.
    Report.Meet(fileName);
    if (TBufferedFile().Open(fileName)) return true;
    Report.Error(fileName, 0, QStringLiteral("missing, or not a readable file"));
    return false;
}

void TDiscCheck::CheckTableText(const std::string& fileName) {
    TFileBytes file;
    if (file.Open(fileName)) TTextCheck(fileName, Report).Table(file.Bytes());
}

void TDiscCheck::CheckCaption() {
    const std::string fileName = DataDirectory + "caption.txt";
    if (!Readable(fileName)) return;
    const std::optional<std::string> caption = ReadCaption(fileName);
    if (!caption) {
        Report.Warning(fileName, 0,
                       QStringLiteral("no first line: the title band keeps its built-in caption"));
        return;
    }
    TTextCheck(fileName, Report).Caption(*caption);
    if (caption->empty()) {
        Report.Warning(fileName, 1,
                       QStringLiteral("the first line is empty: the title band shows no caption"));
        return;
    }
    // The right edge is one past the last covered pixel. A caption starting at x 10 and 300 wide
    // ends at 310 and is reported as reaching x 309; with the Minimize button from x 300 it warns.
    const int right = TitleBand::CaptionLeft + TitleBand::CaptionWidth(DecodeText(*caption));
    const int minimize =
        TMyTitlebar::MinimizeLeftOn(WindowPictures().BannerStrip.width());
    if (right > minimize)
        Report.Warning(
            fileName, 1,
            QStringLiteral("the caption reaches x %1, over the Minimize button from x %2, which it hides "
                           "and keeps from being pressed")
                .arg(right - 1)
                .arg(minimize));
}

void TDiscCheck::CheckBanners() {
    TBanners banners;
    // A loader's failure is reported and the check goes on to the next file instead of stopping.
    try {
        LoadBanners(banners, DataDirectory, *this);
    } catch (const std::exception& error) {
        LoadingStopped(DataDirectory + "banners.img", error);
    }
}

void TDiscCheck::CheckGroups() {
    TGroups groups;
    try {
        // Pictures are left out here so that the categories can be checked before any group's
        // picture file is read.
        LoadGroupsWithoutPictures(groups, DataDirectory, *this);
    } catch (const std::exception& error) {
        LoadingStopped(DataDirectory + "groups.img", error);
    }
    CheckCategories(groups);
    // Group by group, as the window reads them once its first frame is up.
    for (int n = 0; n < groups.Count(); ++n) {
        // Each group has its own try, so one group's unreadable picture file still lets the later
        // groups be checked.
        try {
            LoadProgramPictures(*groups.Items(n), DataDirectory, n, *this);
        } catch (const std::exception& error) {
            LoadingStopped(ProgramPicturesName(DataDirectory, n), error);
        }
    }
}

void TDiscCheck::CheckCategories(TGroups& groups) {
    for (int n = 0; n < groups.Count(); ++n) {
        TGroup& group = *groups.Items(n);
        const std::string fileName = CategoryTableName(DataDirectory, n);
        // An empty group of this type is only warned about; it has no records to walk.
        if (group.Type() == kCategoryGroup && group.CategoryCount() == 0) {
            Report.Warning(fileName, 0, QStringLiteral("no programs: the group's page shows one empty tab"));
            continue;
        }
        // Relies on the loader having announced this table through TableOpened; otherwise Tables
        // has no entry for it.
        const std::vector<int>& lines = Table(fileName).RecordLines();
        // A category's records must lie together: the loader opens a new tab
        // wherever the value changes, so a name that comes back is a second tab.
        std::map<std::string, int> firstLines;
        std::size_t record = 0;
        for (int c = 0; c < group.CategoryCount(); ++c) {
            const TCategory& category = group.Categories(c);
            // Here `record` is the index of the category's first record, found by summing the
            // program counts before it. With categories A of 3, B of 2 and A of 1, the second A
            // starts at record 5 and is warned about with A's first line, taken from record 0.
            const int line = lines.at(record);
            const auto [first, isNew] = firstLines.emplace(category.Name(), line);
            if (!isNew)
                Report.Warning(
                    fileName, line,
                    QStringLiteral("category %1 comes back after other categories: its records here "
                                   "make a second tab of that name (the first begins on line %2)")
                        .arg(Quoted(category.Name()))
                        .arg(first->second));
            record += static_cast<std::size_t>(category.ProgramCount());
        }
    }
}

void TDiscCheck::CheckIndex() {
    const std::string fileName = DataDirectory + "index.tbl";
    if (!Readable(fileName)) return;
    CheckTableText(fileName);
    const TDiscIndexLoad load = LoadDiscIndex(fileName);
    const TDiscIndex& index = load.Index;
    TTableCheck check(IndexTable(), fileName, QFile::decodeName(DataDirectory.c_str()), Report);
    check.Header(index.FieldNames());
    // Only the fields the check uses are fetched; ValueCount tells it how many the row really
    // holds.
    std::vector<std::string_view> values(static_cast<std::size_t>(check.ValuesUsed()));
    for (int row = 0; row < index.RowCount(); ++row) {
        index.RowValues(row, values);
        check.Record(values, index.ValueCount(row));
    }
    check.End();
    // The window's first frame is followed by this report, in the loader's own words.
    if (const std::optional<TIndexProblem> problem = FindIndexProblem(index))
        Report.Error(fileName, check.RecordLines().at(static_cast<std::size_t>(problem->Row)),
                     QStringLiteral("the menu reports %1 at start-up, reading the record's \"%2\"")
                         .arg(u'"' + ErrorReport::FormatMessage(QString::fromStdString(problem->Message())) + u'"',
                              QString::fromLatin1(problem->Field)));
}

void TDiscCheck::LoadingStopped(const std::string& pictureFile, const std::exception& error) {
    const auto found = Pictures.find(pictureFile);
    // Reported once: if the picture check already said why it stopped, the loader's exception says
    // nothing new.
    if (found != Pictures.end() && found->second->FailureReported()) return;
    const auto* failure = dynamic_cast<const Exception*>(&error);
    // The toolkit's own exception carries its message as text; any other exception's what() is
    // decoded in the local encoding.
    const QString message = failure != nullptr ? failure->Message() : QString::fromLocal8Bit(error.what());
    // If the picture file has a check, that check reports the failure; otherwise it goes to the
    // report on the file as a whole.
    if (found != Pictures.end())
        found->second->Stopped(message);
    else
        Report.Error(pictureFile, 0, message);
}

TTableCheck& TDiscCheck::Table(const std::string& fileName) { return *Tables.at(fileName); }

void TDiscCheck::TableOpened(const std::string& fileName, const TStringList& fieldNames) {
    if (Readable(fileName)) CheckTableText(fileName);
    // Any table other than the banners and groups tables is checked as a program table.
    const TTableKind& kind = fileName == DataDirectory + "banners.tbl"  ? BannerTable()
                             : fileName == DataDirectory + "groups.tbl" ? GroupTable()
                                                                        : ProgramTable();
    auto check =
        std::make_unique<TTableCheck>(kind, fileName, QFile::decodeName(DataDirectory.c_str()), Report);
    check->Header(fieldNames);
    // A second opening of the same file replaces its earlier check.
    Tables[fileName] = std::move(check);
}

void TDiscCheck::RecordTaken(const std::string& fileName, std::span<const std::string_view> values) {
    Table(fileName).Record(values, static_cast<int>(values.size()));
}

void TDiscCheck::PicturesOpening(const std::string& fileName) {
    const bool buttons = fileName == DataDirectory + "groups.img";
    // Created before the readability test, so an unreadable file still has a check to mark as
    // unopened and to receive the later callbacks.
    Pictures[fileName] = std::make_unique<TPictureCheck>(fileName, buttons, Report);
    if (!Readable(fileName)) Pictures[fileName]->Unopened();
}

void TDiscCheck::PictureTaken(const TPictureSpot& spot, const TPictureLayout& layout, const Bitmap& picture) {
    // Picture callbacks rely on PicturesOpening having come first for the same file.
    Pictures.at(spot.FileName)->Taken(spot, layout, picture);
}

void TDiscCheck::PictureFailed(const TPictureSpot& spot, const Exception& error) {
    Pictures.at(spot.FileName)->Failed(spot, error.Message());
}

void TDiscCheck::PicturesDone(const std::string& fileName, int count, std::uint64_t offset,
                              std::uint64_t bytesLeft) {
    Pictures.at(fileName)->Done(count, offset, bytesLeft);
}
