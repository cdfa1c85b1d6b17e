/*
 * Keeps one in-memory file for the object's lifetime and rewrites it for each input, handing the
 * readers its /proc path.
 */
#include "FuzzInputFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

FuzzInputFile::FuzzInputFile()
    : Descriptor(memfd_create("fuzz-input", 0)), Path("/proc/self/fd/" + std::to_string(Descriptor)) {
    if (Descriptor < 0) std::abort();
}

const std::string& FuzzInputFile::Write(const std::uint8_t* data, std::size_t size) {
    // Truncating first drops the tail of a longer earlier input.
    if (ftruncate(Descriptor, 0) != 0) std::abort();
    if (size > 0 && pwrite(Descriptor, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    return Path;
}
