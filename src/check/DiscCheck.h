#pragma once

#include <map>
#include <memory>
#include <string>

#include "model/LoadWatcher.h"

class TCheckReport;
class TGroups;
class TPictureCheck;
class TTableCheck;

// Reads every file the menu reads, through the menu's own readers and
// loaders and in the menu's order, and reports what would go wrong or look
// wrong on the pages: the proofreading a disc otherwise gets only by clicking
// through all of it. It writes nothing and opens no window.
class TDiscCheck : private TLoadWatcher {
public:
    // `dataDirectory` names the disc as the menu's own does: ending in "/".
    TDiscCheck(std::string dataDirectory, TCheckReport& report);
    ~TDiscCheck() override;
    TDiscCheck(const TDiscCheck&) = delete;
    TDiscCheck& operator=(const TDiscCheck&) = delete;

    // The index can be most of a disc's bytes: a caller that does not change
    // it may leave it out.
    enum class TScope { WholeDisc, WithoutIndex };
    void Run(TScope scope = TScope::WholeDisc);

private:
    void CheckCaption();
    void CheckBanners();
    void CheckGroups();
    void CheckCategories(TGroups& groups);
    void CheckIndex();
    // Reports a file the menu cannot open, as the readers open it.
    bool Readable(const std::string& fileName);
    // What the table's reader passes over unseen, from the file's own bytes.
    void CheckTableText(const std::string& fileName);
    // A loader ended in a failure: reported unless its picture check already did.
    void LoadingStopped(const std::string& pictureFile, const std::exception& error);
    TTableCheck& Table(const std::string& fileName);

    void TableOpened(const std::string& fileName, const TStringList& fieldNames) override;
    void RecordTaken(const std::string& fileName, std::span<const std::string_view> values) override;
    void PicturesOpening(const std::string& fileName) override;
    void PictureTaken(const TPictureSpot& spot, const TPictureLayout& layout, const Bitmap& picture) override;
    void PictureFailed(const TPictureSpot& spot, const Exception& error) override;
    void PicturesDone(const std::string& fileName, int count, std::uint64_t offset,
                      std::uint64_t bytesLeft) override;

    std::string DataDirectory;
    TCheckReport& Report;
    std::map<std::string, std::unique_ptr<TTableCheck>> Tables;
    std::map<std::string, std::unique_ptr<TPictureCheck>> Pictures;
};
