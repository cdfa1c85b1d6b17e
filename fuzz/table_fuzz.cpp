#include <cstddef>
#include <cstdint>
#include <limits>

#include "FuzzInputFile.h"
#include "datafiles/dbfile.h"
#include "model/DiscIndex.h"

// Whatever the bytes, no delivered value may hold a line end or the end-of-data
// byte, nor be a lone tab, and the values together never outgrow the file. The
// disc index, which reads the whole file at once, must hold exactly the names
// and records that the record set delivers one by one, and know from its read
// which record is the first with fewer values than any count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzInputFile file;
    const std::string& path = file.Write(data, size);
    TTableRecordset recordset(path, 0);
    const TDiscIndex index = TDiscIndex::Read(path);
    std::size_t delivered = 0;
    int fewest = std::numeric_limits<int>::max();  // the fewest values of a record so far
    int row = 0;
    for (const TTableRecord* record = recordset.First(); record != nullptr;
         record = recordset.Next(), ++row) {
        if (row == 0 && index.FieldNames() != recordset.FieldNames()) __builtin_trap();
        const int count = static_cast<int>(record->size());
        if (row >= index.RowCount() || index.ValueCount(row) != count) __builtin_trap();
        if (count < fewest) {
            if (index.FirstRowShorterThan(fewest) != row) __builtin_trap();
            fewest = count;
        }
        for (int field = 0; field < count; ++field) {
            const std::string_view value = (*record)[static_cast<std::size_t>(field)];
            if (value.find_first_of("\r\x1A") != std::string_view::npos || value == "\t") __builtin_trap();
            if (index.Value(row, field) != value) __builtin_trap();
            delivered += value.size();
        }
        if (delivered > size) __builtin_trap();
        if (recordset.FieldValue("title") != recordset.ValueAt(recordset.FieldNames().IndexOf("title")))
            __builtin_trap();
    }
    if (row != index.RowCount() || index.FirstRowShorterThan(fewest) != -1) __builtin_trap();
    return 0;
}
