#pragma once

#include <QObject>
#include <QRect>
#include <QString>

// What a tab strip, list or table painted into a picture shows, item by item.
// The picture itself tells the keyboard's focus frame and screen readers
// nothing, so they read it here. A QObject, so a list that refers to it lets
// go of it when its owner goes first.
class TPaintedItems : public QObject {
public:
    // Items are rows; a table's rows have more than one column.
    virtual int Count() const = 0;
    virtual int ColumnCount() const { return 1; }
    virtual QString Text(int item, int column) const = 0;
    virtual QString ColumnName(int column) const {
        (void)column;
        return {};
    }
    // The item the keys act on; -1 when there is none.
    virtual int Current() const = 0;
    // Whether the item shows as chosen: the selected tab, the highlighted row.
    virtual bool Selected(int item) const { return item == Current(); }
    // Where the item is drawn, in the coordinates of the picture the list
    // stands over; empty while it is scrolled out of sight.
    virtual QRect Place(int item) const = 0;
};
