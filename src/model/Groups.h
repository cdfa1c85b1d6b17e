#pragma once

#include "model/kategorija.h"
#include "toolkit/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One button of the left bar and the page it opens: type 0 a category page,
// 1 the index page, anything else nothing. Owns its button picture and, for a
// category group, its categories in file order.
class TGroup {
public:
    TGroup() = default;
    TGroup(const TGroup&) = delete;
    TGroup& operator=(const TGroup&) = delete;
    ~TGroup();

    std::int32_t Type() const { return TypeValue; }
    void SetType(std::int32_t type) { TypeValue = type; }
    const std::string& Name() const { return NameText; }
    void SetName(std::string name) { NameText = std::move(name); }
    ::Bitmap& Bitmap() { return Picture; }
    const ::Bitmap& Bitmap() const { return Picture; }
    // Copies: the caller keeps its picture.
    void SetBitmap(const ::Bitmap& picture) { Picture = picture; }

    int CategoryCount() const { return static_cast<int>(CategoryList.size()); }
    // An index outside the list is a list-index error.
    TCategory& Categories(int index);
    int AddCategory(std::unique_ptr<TCategory> category);
    int AddNewCategory();

private:
    std::int32_t TypeValue = 0;
    std::string NameText;
    ::Bitmap Picture;
    std::vector<std::unique_ptr<TCategory>> CategoryList;
};

// The groups in button order, owned.
class TGroups {
public:
    TGroups() = default;
    TGroups(const TGroups&) = delete;
    TGroups& operator=(const TGroups&) = delete;
    ~TGroups() { Clear(); }

    void Add(std::unique_ptr<TGroup> group) { Items_.push_back(std::move(group)); }
    TGroup& AddNew();
    void Clear();
    int Count() const { return static_cast<int>(Items_.size()); }
    // None at or past the end; a negative index is a list-index error.
    TGroup* Items(int index) const;

private:
    std::vector<std::unique_ptr<TGroup>> Items_;
};
