#include "toolkit/SortedDropDown.h"

#include "toolkit/TextCompare.h"

void TSortedDropDown::AddItem(const QString& text) {
    int low = 0;
    int high = count();
    // After its equals, so entries that sort alike keep the order they came in.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (CompareTextIgnoringCase(itemText(middle), text) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    insertItem(low, text);
}
