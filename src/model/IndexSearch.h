#pragma once

#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

class TDiscIndex;

// Whether `needle` occurs in `text` when the letters a to z are taken as A to
// Z. Every other byte, accented letters included, matches only itself.
bool ContainsText(std::string_view needle, std::string_view text);

// One search of the index page. Texts are code-page bytes; an empty filter is
// no filter.
struct TIndexQuery {
    std::string Disc{};            // the "cd" value, same case
    std::string Category{};        // the "category" value, same case
    std::string Keyword{};         // found by ContainsText in "title", or else in "description"; spaces count
    std::string Licence{};         // "demo", "shareware", "freeware" or "ostalo": that field is exactly "yes"
    std::string SortField = "cd";  // "cd", "category", "title" or "price"; none, or one the index lacks, keeps file order
};

// Rows [First, First + Count) of one index, searched as if they followed the
// rows of the runs before them.
struct TIndexRun {
    const TDiscIndex* Index;
    int First;
    int Count;
};

// The rows that pass every filter in use (disc, keyword, category, licence),
// sorted by the sort field's value in the desktop's order with letter case
// ignored; rows whose values that order holds equal keep their file order. A
// value a record lacks reads as empty, so a search always runs to the end,
// unless `stop` is set: then it raises EStopped at its next block.
std::vector<int> SearchIndex(const TDiscIndex& index, const TIndexQuery& query, std::stop_token stop = {});
// The same over runs of rows that all have the same header: a row is its
// place in all of them, the first run's first row 0.
std::vector<int> SearchIndex(std::span<const TIndexRun> runs, const TIndexQuery& query, std::stop_token stop = {});
