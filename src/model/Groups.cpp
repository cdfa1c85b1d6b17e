#include "model/Groups.h"

#include "toolkit/Errors.h"

TGroup::~TGroup() {
    while (!CategoryList.empty()) CategoryList.pop_back();
}

TCategory& TGroup::Categories(int index) {
    if (index < 0 || index >= CategoryCount()) throw EListError(index);
    return *CategoryList[static_cast<size_t>(index)];
}

int TGroup::AddCategory(std::unique_ptr<TCategory> category) {
    CategoryList.push_back(std::move(category));
    return CategoryCount() - 1;
}

int TGroup::AddNewCategory() { return AddCategory(std::make_unique<TCategory>()); }

TGroup& TGroups::AddNew() {
    Add(std::make_unique<TGroup>());
    return *Items_.back();
}

void TGroups::Clear() {
    while (!Items_.empty()) Items_.pop_back();
}

TGroup* TGroups::Items(int index) const {
    if (index < 0) throw EListError(index);
    if (index >= Count()) return nullptr;
    return Items_[static_cast<size_t>(index)].get();
}
