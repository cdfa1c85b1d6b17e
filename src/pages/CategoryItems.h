#pragma once

#include "toolkit/PaintedItems.h"

class TCategoryPresenter;

// The category page's tabs as the keyboard's focus frame and screen readers
// read them: one per category of the group, the current category selected.
class TTabStripItems : public TPaintedItems {
public:
    explicit TTabStripItems(const TCategoryPresenter& presenter) : Presenter(presenter) {}

    int Count() const override;
    QString Text(int item, int column) const override;
    int Current() const override;
    QRect Place(int item) const override;

private:
    const TCategoryPresenter& Presenter;
};

// The current category's programs, the scrolled-off ones too, so a screen
// reader can tell the selected one's place among them all.
class TProgramListItems : public TPaintedItems {
public:
    explicit TProgramListItems(const TCategoryPresenter& presenter) : Presenter(presenter) {}

    int Count() const override;
    QString Text(int item, int column) const override;
    int Current() const override;
    QRect Place(int item) const override;

private:
    const TCategoryPresenter& Presenter;
};
