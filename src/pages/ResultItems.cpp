/*
 * Answers the accessibility table's questions about the index results by passing each one to the
 * index presenter, which holds the rows.
 */
#include "pages/ResultItems.h"

#include "pages/IndexPresenter.h"

#include <iterator>

namespace {

// As the page's background writes them over the columns.
const QString kColumnNames[] = {QStringLiteral("Naziv"), QStringLiteral("Kategorija"), QStringLiteral("CD Br")};

}  // namespace

int TResultItems::Count() const { return Presenter.Count(); }

QString TResultItems::Text(int item, int column) const { return Presenter.ResultText(item, column); }

// Three, the number of column names.
int TResultItems::ColumnCount() const { return static_cast<int>(std::size(kColumnNames)); }

QString TResultItems::ColumnName(int column) const {
    return column >= 0 && column < ColumnCount() ? kColumnNames[column] : QString();
}

// With no results there is no current item, so this gives minus one.
int TResultItems::Current() const { return Count() > 0 ? Presenter.TopRow : -1; }

QRect TResultItems::Place(int item) const { return Presenter.ResultPlace(item); }
