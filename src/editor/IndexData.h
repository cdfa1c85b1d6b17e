#pragma once

#include <QIODevice>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/IndexSearch.h"
#include "toolkit/StringList.h"

class TDiscIndex;

// The fields a disc's records fill, in the order a new index has them.
const std::vector<std::string>& DiscRecordFields();

// The index of every disc as the editor holds it: the rows of its file as the
// menu reads them, with the records that edits made standing in place of some
// of them. Only those records are held apart; every other row is the file's
// own bytes, so that a million rows cost what the menu's index costs. A
// value, like the disc's other files: an edit makes a new one, sharing all it
// did not change.
class TIndexData {
public:
    using TRecord = std::vector<std::string>;

    // The index as read from its file; a missing file gives an index that does
    // not exist, with no fields.
    TIndexData(std::shared_ptr<const TDiscIndex> file, bool exists);
    // An index without records with the fields a disc's records fill.
    static TIndexData New();

    bool Exists() const { return FileExists || Edited; }
    const TStringList& FieldNames() const;
    int FieldIndex(std::string_view name) const { return FieldNames().IndexOf(name); }
    int RowCount() const { return Starts.empty() ? 0 : Starts.back(); }
    // A value the record lacks reads as empty.
    std::string_view Value(int row, int field) const;
    // Every value the record has, those past the header's fields included.
    TRecord Values(int row) const;
    // The rows as the index's search takes them.
    std::vector<TIndexRun> Runs() const;

    TIndexData WithValue(int row, int field, const std::string& value) const;
    // The records inserted before row `at` (RowCount: after the last).
    TIndexData WithRecords(int at, const std::vector<TRecord>& records) const;
    // `rows` in any order, each once.
    TIndexData WithoutRows(std::vector<int> rows) const;
    // Rows [from, from + count) replaced by `records`.
    TIndexData WithReplaced(int from, int count, const std::vector<TRecord>& records) const;

    // The file's bytes: the rows of the file as it holds them, the records
    // of edits in its form, and whatever it holds after the end of its data.
    void Write(QIODevice& out) const;

private:
    // Rows [First, First + Count) of an index: the file, or records of an edit.
    struct TPiece {
        std::shared_ptr<const TDiscIndex> Records;
        int First;
        int Count;
    };

    void SetPieces(std::vector<TPiece> pieces);
    // The piece that holds `row`, and the row's place in its records.
    std::pair<const TPiece*, int> Locate(int row) const;
    std::shared_ptr<const TDiscIndex> RecordsIndex(const std::vector<TRecord>& records) const;

    std::shared_ptr<const TDiscIndex> File;
    bool FileExists = false;
    bool Edited = false;
    std::vector<TPiece> Pieces;
    std::vector<int> Starts;  // where each piece's rows start, and the row count last
};
