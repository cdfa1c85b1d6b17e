#pragma once

#include <QString>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/StringList.h"

class TCheckReport;

// How the menu uses one value of a record.
enum class TValueUse {
    Text,       // shown as it is: anything goes
    Flag,       // on exactly when "yes"
    Duration,   // a banner's seconds, a whole number; 0 or less: for good
    GroupType,  // a whole number: 0 the category page, 1 the index page
    SetupPath,  // a file of the disc, named from the data directory, handed to the desktop
    Action,     // a file or an address, handed to the desktop as it stands
    Searched,   // a value the index page lists and filters by
};

struct TFieldUse {
    const char* Name;
    TValueUse Use;
};

// What the menu reads from one kind of table file.
struct TTableKind {
    std::vector<TFieldUse> Fields;
    // The values are taken by position, in the order of Fields, whatever the
    // header says; otherwise each is found by its name in the header.
    bool ByPosition = false;
    // What a table without records means to a user; empty: nothing wrong.
    const char* NoRecords = "";
    bool NoRecordsIsError = false;
};

const TTableKind& BannerTable();
const TTableKind& GroupTable();
const TTableKind& ProgramTable();
const TTableKind& IndexTable();

// Checks one table file as its loader takes it: the header, then each record
// in file order. It counts the lines as it goes, so every problem names the
// line where its header or record begins.
class TTableCheck {
public:
    // `dataDirectory` is where set-up paths start from, as the menu's own.
    TTableCheck(const TTableKind& kind, std::string fileName, QString dataDirectory, TCheckReport& report);

    void Header(const TStringList& fieldNames);
    // `values` holds at least the first ValuesUsed() values of the record, or
    // all it has; `valueCount` is how many it has in all.
    void Record(std::span<const std::string_view> values, int valueCount);
    // After the last record.
    void End();

    // One past the last position of a value the menu reads.
    int ValuesUsed() const { return Used; }
    // The line on which each record begins, in record order.
    const std::vector<int>& RecordLines() const { return Lines; }

private:
    void CheckHeader();
    void CheckValue(const TFieldUse& field, std::string_view value, int line);
    void CheckTarget(const char* what, std::string_view value, const QString& target, int line);

    const TTableKind& Kind;
    std::string FileName;
    QString DataDirectory;
    TCheckReport& Report;
    TStringList Names;
    std::vector<int> Positions;  // per field of Kind, its position in a record; -1: none
    int Used = 0;
    int NextLine = 1;
    std::vector<int> Lines;
};
