#include <cstddef>
#include <cstdint>

#include "FuzzInputFile.h"
#include "editor/DiscFiles.h"

// What the editor writes back of a file must read as the file read: the same
// header, records and values of a table, the same pictures of an image list.

namespace {

const std::string& Rewritten(FuzzInputFile& file, const std::string& bytes) {
    return file.Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void TableRoundTrip(const std::string& path, FuzzInputFile& again) {
    const auto read = ReadTableData(path);
    const std::string written = read->Bytes();
    const auto reread = ReadTableData(Rewritten(again, written));
    if (reread->FieldNames != read->FieldNames || reread->Records != read->Records || reread->Unread != read->Unread)
        __builtin_trap();
    // What the editor writes is in its own form: written again, it stays byte for byte.
    if (reread->Bytes() != written) __builtin_trap();
}

void PicturesRoundTrip(const std::string& path, const std::uint8_t* data, std::size_t size) {
    // Every picture keeps its own bytes, and what no record reaches is kept
    // after them: the list writes back as it came.
    const auto read = ReadPictureData(path, 16);
    if (read->Bytes() != std::string(reinterpret_cast<const char*>(data), size)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzInputFile file;
    static FuzzInputFile again;
    const std::string& path = file.Write(data, size);
    TableRoundTrip(path, again);
    PicturesRoundTrip(path, data, size);
    return 0;
}
