#include <cstdio>
#include <string>
#include <vector>

#include "datafiles/dbfile.h"

// The table reader alone, in a process that loads no more than the reader
// needs: scripts/bench times it against wc -l from process start to end, and
// the graphical libraries the menu links would take a fifth of that to load.

namespace {

// The records of the index that bench_readers makes.
constexpr int kRecords = 1'000'000;

// What a walk does with each record the reader delivers.
enum class TRecordUse {
    Look,      // reads the length of every value: the reader's own work
    Copy,      // copies it into one list, as the loaders copy a program's values
    CopyKeep,  // keeps a copy of every record, as a loader of lists of strings would
};

int WalkTable(const std::string& path, TRecordUse use) {
    TTableFile table(path);
    const auto recordset = table.OpenRecordset(0);
    std::vector<TStringList> rows;
    rows.reserve(use == TRecordUse::CopyKeep ? kRecords : 0);
    TStringList copy;
    std::size_t bytes = 0;
    int count = 0;
    for (const TTableRecord* record = recordset->First(); record != nullptr;
         record = recordset->Next(), ++count) {
        switch (use) {
            case TRecordUse::Look:
                for (const std::string_view value : *record) bytes += value.size();
                break;
            case TRecordUse::Copy:
                copy = CopyOfRecord(*record);
                break;
            case TRecordUse::CopyKeep:
                rows.push_back(CopyOfRecord(*record));
                break;
        }
    }
    std::printf("%d records, %zu bytes of values\n", count, bytes);
    return count == kRecords ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "look") return WalkTable(argv[2], TRecordUse::Look);
    if (command == "copy") return WalkTable(argv[2], TRecordUse::Copy);
    if (command == "copy-keep") return WalkTable(argv[2], TRecordUse::CopyKeep);
    std::fprintf(stderr, "usage: bench_table_walk look|copy|copy-keep FILE\n");
    return 2;
}
