#pragma once

#include "toolkit/PaintedItems.h"

class TIndexPresenter;

// The index page's result rows as screen readers read them: a table of title,
// category and disc, every result of the search, the scrolled-off ones too.
// Nothing is highlighted; the first row in sight is where the keys act.
class TResultItems : public TPaintedItems {
public:
    explicit TResultItems(const TIndexPresenter& presenter) : Presenter(presenter) {}

    int Count() const override;
    int ColumnCount() const override;
    QString Text(int item, int column) const override;
    QString ColumnName(int column) const override;
    int Current() const override;
    bool Selected(int) const override { return false; }
    QRect Place(int item) const override;

private:
    const TIndexPresenter& Presenter;
};
