/*
 * Adding or inserting moves the cursor onto the new banner; First puts it back on 0, and Next
 * advances it only while a later banner exists.
 */
#include "model/Banners.h"

void TBanners::Add(std::unique_ptr<TBanner> banner) {
    Entries.Add(std::move(banner));
    Cursor = Count() - 1;
}

TBanner& TBanners::AddNew() {
    auto banner = std::make_unique<TBanner>();
    TBanner& added = *banner;
    Add(std::move(banner));
    return added;
}

void TBanners::Insert(std::int32_t index, std::unique_ptr<TBanner> banner) {
    Entries.Insert(index, std::move(banner));
    Cursor = index;
}

TBanner& TBanners::InsertNew(std::int32_t index) {
    auto banner = std::make_unique<TBanner>();
    TBanner& inserted = *banner;
    Insert(index, std::move(banner));
    return inserted;
}

TBanner* TBanners::First() {
    Cursor = 0;
    // On an empty list Items(0) is at the end, so First gives none with the cursor on 0.
    return Items(0);
}

TBanner* TBanners::Next() {
    // On an empty list Count() - 1 is -1, so Next gives none there too.
    if (Cursor >= Count() - 1) return nullptr;
    ++Cursor;
    return Items(Cursor);
}

void TBanners::SetCurrentIndex(std::int32_t index) {
    if (Entries.InRange(index)) Cursor = index;
}
