#include "model/Banners.h"

#include "toolkit/Errors.h"

void TBanners::Add(std::unique_ptr<TBanner> banner) {
    Entries.push_back(std::move(banner));
    Cursor = Count() - 1;
}

TBanner& TBanners::AddNew() {
    auto banner = std::make_unique<TBanner>();
    TBanner& added = *banner;
    Add(std::move(banner));
    return added;
}

void TBanners::Insert(std::int32_t index, std::unique_ptr<TBanner> banner) {
    if (index < 0 || index > Count()) throw EListError(index);
    Entries.insert(Entries.begin() + index, std::move(banner));
    Cursor = index;
}

TBanner& TBanners::InsertNew(std::int32_t index) {
    auto banner = std::make_unique<TBanner>();
    TBanner& inserted = *banner;
    Insert(index, std::move(banner));
    return inserted;
}

void TBanners::Delete(std::int32_t index) {
    if (!InRange(index)) throw EListError(index);
    Entries.erase(Entries.begin() + index);
}

void TBanners::Clear() {
    while (!Entries.empty()) Entries.pop_back();
}

TBanner* TBanners::Items(std::int32_t index) const {
    if (index < 0) throw EListError(index);
    return index < Count() ? Entries[static_cast<size_t>(index)].get() : nullptr;
}

TBanner* TBanners::First() {
    Cursor = 0;
    return Items(0);
}

TBanner* TBanners::Next() {
    if (Cursor >= Count() - 1) return nullptr;
    ++Cursor;
    return Items(Cursor);
}

void TBanners::SetCurrentIndex(std::int32_t index) {
    if (InRange(index)) Cursor = index;
}

void TBanners::Move(std::int32_t from, std::int32_t to) {
    if (!InRange(from) || !InRange(to)) return;
    auto banner = std::move(Entries[static_cast<size_t>(from)]);
    Entries.erase(Entries.begin() + from);
    Entries.insert(Entries.begin() + to, std::move(banner));
}
