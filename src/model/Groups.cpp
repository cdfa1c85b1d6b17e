/*
 * Adds categories to a group and gives back each new category's index.
 */
#include "model/Groups.h"

int TGroup::AddCategory(std::unique_ptr<TCategory> category) {
    CategoryList.Add(std::move(category));
    return CategoryCount() - 1;
}

int TGroup::AddNewCategory() { return AddCategory(std::make_unique<TCategory>()); }
