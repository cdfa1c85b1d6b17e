#include <cstddef>
#include <cstdint>

#include "FuzzInputFile.h"
#include "datafiles/dbfile.h"

// Whatever the bytes, no delivered value may hold a line end or the end-of-data
// byte, nor be a lone tab, and the values together never outgrow the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzInputFile file;
    TTableRecordset recordset(file.Write(data, size), 0);
    std::size_t delivered = 0;
    for (const TStringList* record = recordset.First(); record != nullptr; record = recordset.Next()) {
        for (const std::string& value : record->Lines()) {
            if (value.find_first_of("\r\x1A") != std::string::npos || value == "\t") __builtin_trap();
            delivered += value.size();
        }
        if (delivered > size) __builtin_trap();
        if (recordset.FieldValue("title") != recordset.ValueAt(recordset.FieldNames().IndexOf("title")))
            __builtin_trap();
    }
    return 0;
}
