#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The readers take a path, so each input becomes a file; this one lives in
// memory and is rewritten in place for every run.
class FuzzInputFile {
public:
    FuzzInputFile();
    // The path under which the file now holds exactly these bytes.
    const std::string& Write(const std::uint8_t* data, std::size_t size);

private:
    int Descriptor;
    std::string Path;
};
