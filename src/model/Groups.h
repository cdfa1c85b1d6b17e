#pragma once

#include "model/kategorija.h"
#include "toolkit/Bitmap.h"
#include "toolkit/OwnedList.h"

#include <cstdint>
#include <memory>
#include <string>

// One button of the left bar and the page it opens: type 0 a category page,
// 1 the index page, anything else nothing. Owns its button picture and, for a
// category group, its categories in file order.
class TGroup {
public:
    TGroup() = default;
    TGroup(const TGroup&) = delete;
    TGroup& operator=(const TGroup&) = delete;

    std::int32_t Type() const { return TypeValue; }
    void SetType(std::int32_t type) { TypeValue = type; }
    const std::string& Name() const { return NameText; }
    void SetName(std::string name) { NameText = std::move(name); }
    ::Bitmap& Bitmap() { return Picture; }
    const ::Bitmap& Bitmap() const { return Picture; }
    // Copies: the caller keeps its picture.
    void SetBitmap(const ::Bitmap& picture) { Picture = picture; }

    int CategoryCount() const { return CategoryList.Count(); }
    // An index outside the list is a list-index error.
    TCategory& Categories(int index) { return CategoryList.At(index); }
    int AddCategory(std::unique_ptr<TCategory> category);
    int AddNewCategory();

private:
    std::int32_t TypeValue = 0;
    std::string NameText;
    // Declared before the picture, so the picture is disposed of first.
    TOwnedList<TCategory> CategoryList;
    ::Bitmap Picture;
};

// The groups in button order, owned.
class TGroups : public TOwnedList<TGroup> {
public:
    TGroup& AddNew() { return Add(std::make_unique<TGroup>()); }
};
