#pragma once

#include <QFile>
#include <memory>
#include <string>
#include <string_view>

// A whole file's bytes in memory for as long as this object lives. A large
// file is mapped: reading 100 MB into fresh memory costs ten times as much,
// and the bytes are held once either way. A file of up to one read block, or
// one the system cannot map, is read. The menu only ever reads the files of
// its disc, so nothing truncates a mapped file under it.
class TFileBytes {
public:
    // False when the file is missing, unreadable or not a regular file. A
    // read that fails part of the way keeps the bytes before the failure.
    bool Open(const std::string& fileName);
    std::string_view Bytes() const { return View; }

private:
    bool Map(const std::string& fileName, std::size_t size);

    QFile Mapped;
    std::unique_ptr<char[]> Copy;
    std::string_view View;
};
