#pragma once

#include "toolkit/Bitmap.h"
#include "toolkit/OwnedList.h"

#include <cstdint>
#include <memory>
#include <string>

// One banner of the strip: its picture, the hint shown over it, what a click
// opens and how many seconds it stays (0 or less: for good).
class TBanner {
public:
    const std::string& Hint() const { return HintText; }
    void SetHint(std::string hint) { HintText = std::move(hint); }
    // None until a picture is given.
    const ::Bitmap* Bitmap() const { return Picture.get(); }
    void SetBitmap(std::unique_ptr<::Bitmap> picture) { Picture = std::move(picture); }
    const std::string& Action() const { return ActionText; }
    void SetAction(std::string action) { ActionText = std::move(action); }
    std::int32_t Duration() const { return DurationSeconds; }
    void SetDuration(std::int32_t seconds) { DurationSeconds = seconds; }

private:
    std::string HintText;
    std::unique_ptr<::Bitmap> Picture;
    std::string ActionText;
    std::int32_t DurationSeconds = 0;
};

// The banners in showing order, owned, with a cursor. The cursor is never forced
// into range: deleting or clearing leaves it where it was, and reading at an
// out-of-range cursor gives none.
class TBanners {
public:
    void Add(std::unique_ptr<TBanner> banner);
    TBanner& AddNew();
    void Insert(std::int32_t index, std::unique_ptr<TBanner> banner);
    TBanner& InsertNew(std::int32_t index);
    void Delete(std::int32_t index) { Entries.Delete(index); }
    void Clear() { Entries.Clear(); }
    std::int32_t Count() const { return Entries.Count(); }

    // None at or past the end; a negative index is a list-index error.
    TBanner* Items(std::int32_t index) const { return Entries.Items(index); }
    TBanner* First();
    // None, with the cursor left alone, once the cursor is on the last banner.
    TBanner* Next();
    TBanner* Current() const { return Items(Cursor); }
    std::int32_t CurrentIndex() const { return Cursor; }
    void SetCurrentIndex(std::int32_t index);
    void Move(std::int32_t from, std::int32_t to) { Entries.Move(from, to); }

private:
    TOwnedList<TBanner> Entries;
    std::int32_t Cursor = 0;
};
