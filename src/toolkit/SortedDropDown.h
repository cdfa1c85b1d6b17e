#pragma once

#include "toolkit/DropDown.h"

// A drop-down list that keeps its entries in the desktop's order, letter case
// ignored, wherever they are added.
class TSortedDropDown : public TDropDown {
    Q_OBJECT
public:
    using TDropDown::TDropDown;

    void AddItem(const QString& text);
};
