#include "model/GroupLoader.h"

#include "datafiles/ImgListRW.h"
#include "datafiles/dbfile.h"
#include "model/Groups.h"
#include "toolkit/WholeNumber.h"

#include <exception>
#include <optional>

namespace {

void ReadGroupTable(TGroups& groups, const std::string& dataDirectory) {
    const TTableFile table(dataDirectory + "groups.tbl");
    const auto records = table.OpenRecordset(0);
    for (const TStringList* record = records->First(); record != nullptr; record = records->Next()) {
        TGroup& group = groups.AddNew();
        group.SetType(ParseWholeNumber(records->FieldValue("type")).value_or(0));
        group.SetName(records->FieldValue("name"));
    }
}

void ReadButtonPictures(TGroups& groups, const std::string& dataDirectory) {
    TImageListReader pictures(dataDirectory + "groups.img");
    pictures.Open();
    for (int i = 0; i < groups.Count(); ++i) {
        Bitmap picture;
        pictures.ReadBitmap(picture);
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
            if (!Failure) Failure = std::current_exception();
        }
    }
    void RaiseIfAny() const {
        if (Failure) std::rethrow_exception(Failure);
    }

private:
    std::exception_ptr Failure;
};

void ReadCategoryTable(TGroup& group, const std::string& baseName) {
    const TTableFile table(baseName + ".tbl");
    const auto records = table.OpenRecordset(0);
    // A run of neighbouring records with the same value is one category. The
    // first record always opens one, so an empty first value loses nothing.
    std::optional<std::string> previous;
    TCategory* current = nullptr;
    for (const TStringList* record = records->First(); record != nullptr; record = records->Next()) {
        const std::string& value = records->FieldValue("category");
        if (value != previous) {
            previous = value;
            current = &group.Categories(group.AddNewCategory());
            current->SetName(value);
        }
        current->AddNewProgram().Values().Assign(*record);
    }
}

std::string BaseName(const std::string& dataDirectory, int n) { return dataDirectory + std::to_string(n); }

void LoadEveryGroup(TGroups& groups, const std::string& dataDirectory, bool withPictures) {
    ReadGroupTable(groups, dataDirectory);
    FirstFailure failure;
    failure.Run([&] { ReadButtonPictures(groups, dataDirectory); });
    for (int n = 0; n < groups.Count(); ++n)
        failure.Run([&] {
            if (withPictures)
                LoadCategoryTable(groups, dataDirectory, n);
            else
                ReadCategoryTable(*groups.Items(n), BaseName(dataDirectory, n));
        });
    failure.RaiseIfAny();
}

}  // namespace

void LoadGroups(TGroups& groups, const std::string& dataDirectory) { LoadEveryGroup(groups, dataDirectory, true); }

void LoadGroupsWithoutPictures(TGroups& groups, const std::string& dataDirectory) {
    LoadEveryGroup(groups, dataDirectory, false);
}

void LoadCategoryTable(TGroups& groups, const std::string& dataDirectory, int n) {
    TGroup& group = *groups.Items(n);
    ReadCategoryTable(group, BaseName(dataDirectory, n));
    LoadProgramPictures(group, dataDirectory, n);
}

void LoadProgramPictures(TGroup& group, const std::string& dataDirectory, int n) {
    TImageListReader pictures(BaseName(dataDirectory, n) + ".img");
    pictures.Open();
    for (int c = 0; c < group.CategoryCount(); ++c) {
        TCategory& category = group.Categories(c);
        for (int p = 0; TProgram* program = category.Programs(p); ++p) pictures.ReadBitmap(program->Bitmap());
    }
    pictures.Close();
}
