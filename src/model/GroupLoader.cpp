/*
 * Loads the groups table, the group buttons' pictures, and each group's category table with its
 * programs and their pictures. LoadEveryGroup reads the groups table first, letting its failure
 * raise at once, then runs the button pictures and each group's category load as separate steps
 * under FirstFailure. A failing file then leaves the other steps to finish, and only the first
 * failure raises at the end. Pictures come one per button or program, in the order
 * ForEachProgramInPictureOrder walks.
 */
#include "model/GroupLoader.h"

#include "datafiles/dbfile.h"
#include "model/Groups.h"
#include "model/PictureList.h"
#include "toolkit/WholeNumber.h"

#include <exception>
#include <optional>

namespace {

void ReadGroupTable(TGroups& groups, const std::string& dataDirectory, TLoadWatcher& watcher) {
    const std::string fileName = dataDirectory + "groups.tbl";
    const TTableFile table(fileName);
    const auto records = table.OpenRecordset(0);
    watcher.TableOpened(fileName, records->FieldNames());
    for (const TTableRecord* record = records->First(); record != nullptr; record = records->Next()) {
        watcher.RecordTaken(fileName, *record);
        TGroup& group = groups.AddNew();
        // A missing or non-numeric type reads as 0.
        group.SetType(ParseWholeNumber(records->FieldValue("type")).value_or(0));
        group.SetName(std::string(records->FieldValue("name")));
    }
}

void ReadButtonPictures(TGroups& groups, const std::string& dataDirectory, TLoadWatcher& watcher) {
    TPictureList pictures(dataDirectory + "groups.img", watcher);
    // One picture per group in list order, including any groups already in the list before this
    // load.
    for (int i = 0; i < groups.Count(); ++i) {
        Bitmap picture;
        pictures.ReadInto(picture);
        groups.Items(i)->SetBitmap(picture);
    }
    pictures.Close();
}

// Keeps the first failure while the rest goes on loading.
class FirstFailure {
public:
    template <typename Step>
    void Run(Step&& step) {
        try {
            step();
        } catch (...) {
            // Only the first exception is kept; later ones are dropped, so every step still runs.
            if (!Failure) Failure = std::current_exception();
        }
    }
    void RaiseIfAny() const {
        if (Failure) std::rethrow_exception(Failure);
    }

private:
    std::exception_ptr Failure;
};

void ReadCategoryTable(TGroup& group, const std::string& fileName, TLoadWatcher& watcher) {
    const TTableFile table(fileName);
    const auto records = table.OpenRecordset(0);
    watcher.TableOpened(fileName, records->FieldNames());
    // A run of neighbouring records with the same value is one category. The
    // first record always opens one, so an empty first value loses nothing.
    std::optional<std::string> previous;
    TCategory* current = nullptr;
    for (const TTableRecord* record = records->First(); record != nullptr; record = records->Next()) {
        watcher.RecordTaken(fileName, *record);
        const std::string_view value = records->FieldValue("category");
        if (value != previous) {
            previous = std::string(value);
            current = &group.Categories(group.AddNewCategory());
            current->SetName(*previous);
        }
        // The program goes into the category that this record's run opened.
        current->AddNewProgram().Values() = CopyOfRecord(*record);
    }
}

void LoadEveryGroup(TGroups& groups, const std::string& dataDirectory, bool withPictures,
                    TLoadWatcher& watcher) {
    ReadGroupTable(groups, dataDirectory, watcher);
    FirstFailure failure;
    failure.Run([&] { ReadButtonPictures(groups, dataDirectory, watcher); });
    // Each group's load is a step of its own, so a failing n.tbl or n.img stops only that group.
    for (int n = 0; n < groups.Count(); ++n)
        failure.Run([&] {
            // Without pictures the watcher sees every category table; with them the loads report
            // to no watcher.
            if (withPictures)
                LoadCategoryTable(groups, dataDirectory, n);
            else
                ReadCategoryTable(*groups.Items(n), CategoryTableName(dataDirectory, n), watcher);
        });
    // Raised only after every group has had its try, so a caller that catches it keeps every group
    // that did load.
    failure.RaiseIfAny();
}

}  // namespace

void LoadGroups(TGroups& groups, const std::string& dataDirectory) {
    LoadEveryGroup(groups, dataDirectory, true, NoWatcher());
}

void LoadGroupsWithoutPictures(TGroups& groups, const std::string& dataDirectory, TLoadWatcher& watcher) {
    LoadEveryGroup(groups, dataDirectory, false, watcher);
}

// The table comes before the pictures, since the pictures go to the programs the table creates;
// its categories are appended to any group n already has.
void LoadCategoryTable(TGroups& groups, const std::string& dataDirectory, int n) {
    TGroup& group = *groups.Items(n);
    ReadCategoryTable(group, CategoryTableName(dataDirectory, n), NoWatcher());
    LoadProgramPictures(group, dataDirectory, n);
}

void LoadProgramPictures(TGroup& group, const std::string& dataDirectory, int n, TLoadWatcher& watcher) {
    TPictureList pictures(ProgramPicturesName(dataDirectory, n), watcher);
    ForEachProgramInPictureOrder(group,
                                 [&pictures](TProgram& program) { pictures.ReadInto(program.Bitmap()); });
    pictures.Close();
}

// Walks the categories in order, and within each its programs until Programs(p) gives none;
// LoadProgramPictures hands out pictures in this order.
void ForEachProgramInPictureOrder(TGroup& group, const std::function<void(TProgram&)>& take) {
    for (int c = 0; c < group.CategoryCount(); ++c) {
        TCategory& category = group.Categories(c);
        for (int p = 0; TProgram* program = category.Programs(p); ++p) take(*program);
    }
}

// Example: "data/" and n = 3 give "data/3.tbl"; nothing is put between the two parts, so the
// directory must end with its separator.
std::string CategoryTableName(const std::string& dataDirectory, int n) {
    return dataDirectory + std::to_string(n) + ".tbl";
}

std::string ProgramPicturesName(const std::string& dataDirectory, int n) {
    return dataDirectory + std::to_string(n) + ".img";
}
