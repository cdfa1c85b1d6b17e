/*
 * Answers the painted lists' questions about items from the category presenter's own state. Tab
 * counts and places come from the group and TabPlaces, and program rows come from the current
 * category and the presenter's scroll position, so both lists follow whatever the presenter last
 * drew.
 */
#include "pages/CategoryItems.h"

#include "model/Groups.h"
#include "pages/CategoryPresenter.h"
#include "toolkit/TextCodec.h"

int TTabStripItems::Count() const {
    // Without a group there are no tabs.
    return Presenter.Group != nullptr ? Presenter.Group->CategoryCount() : 0;
}

// Assumes a group and an index in range; the column is ignored.
QString TTabStripItems::Text(int item, int) const { return DecodeText(Presenter.Group->Categories(item).Name()); }

// Gives -1 (none selected) when there are no tabs.
int TTabStripItems::Current() const { return Count() > 0 ? Presenter.CategoryIndex : -1; }

QRect TTabStripItems::Place(int item) const {
    // The places are measured again on each call; an item out of range gets an empty rectangle.
    const std::vector<QRect> places = Presenter.TabPlaces();
    return item >= 0 && item < static_cast<int>(places.size()) ? places[static_cast<std::size_t>(item)] : QRect();
}

int TProgramListItems::Count() const { return Presenter.Count(); }

QString TProgramListItems::Text(int item, int) const {
    return DecodeText(Presenter.CurrentCategory().Programs(item)->Title());
}

// An absolute index: with TopRow 10 and SelectedRow 2 it is program 12.
int TProgramListItems::Current() const { return Count() > 0 ? Presenter.TopRow + Presenter.SelectedRow : -1; }

// Programs scrolled out of sight get an empty rectangle.
QRect TProgramListItems::Place(int item) const { return Presenter.ProgramPlace(item); }
