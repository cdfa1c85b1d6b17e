#pragma once

#include "toolkit/Errors.h"

#include <cstddef>
#include <memory>
#include <vector>

// An ordered list that owns its items and disposes of them from the last to the
// first, whether one by one, all at once or with the list itself.
template <typename T>
class TOwnedList {
public:
    TOwnedList() = default;
    TOwnedList(const TOwnedList&) = delete;
    TOwnedList& operator=(const TOwnedList&) = delete;
    TOwnedList(TOwnedList&&) noexcept = default;
    ~TOwnedList() { Clear(); }

    int Count() const { return static_cast<int>(Entries.size()); }
    bool InRange(int index) const { return index >= 0 && index < Count(); }

    // None at or past the end; a negative index is a list-index error.
    T* Items(int index) const {
        if (index < 0) throw EListError(index);
        return index < Count() ? Entries[static_cast<std::size_t>(index)].get() : nullptr;
    }
    // Any index outside the list is a list-index error.
    T& At(int index) const {
        if (!InRange(index)) throw EListError(index);
        return *Entries[static_cast<std::size_t>(index)];
    }

    T& Add(std::unique_ptr<T> item) { return *Entries.emplace_back(std::move(item)); }
    // At any position from 0 to Count; another is a list-index error and inserts nothing.
    T& Insert(int index, std::unique_ptr<T> item) {
        if (index < 0 || index > Count()) throw EListError(index);
        return **Entries.insert(Entries.begin() + index, std::move(item));
    }
    // An index outside the list is a list-index error and disposes of nothing.
    void Delete(int index) {
        if (!InRange(index)) throw EListError(index);
        Entries.erase(Entries.begin() + index);
    }
    // Nothing happens unless both positions lie in the list.
    void Move(int from, int to) {
        if (!InRange(from) || !InRange(to)) return;
        auto item = std::move(Entries[static_cast<std::size_t>(from)]);
        Entries.erase(Entries.begin() + from);
        Entries.insert(Entries.begin() + to, std::move(item));
    }
    // Every item of `other`, in its order, moves to the end of this list.
    void TakeAll(TOwnedList& other) {
        for (auto& entry : other.Entries) Entries.push_back(std::move(entry));
        other.Entries.clear();
    }
    void Clear() {
        while (!Entries.empty()) Entries.pop_back();
    }

private:
    std::vector<std::unique_ptr<T>> Entries;
};
