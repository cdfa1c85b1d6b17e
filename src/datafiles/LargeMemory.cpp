#include "datafiles/LargeMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <new>
#include <string>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t InHugePages(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

// Blocks of a huge page and more are the system's own, in huge pages.
bool OfHugePages(std::size_t bytes) { return bytes >= kHugePage && LargeMemory::HugePagesOnOffer(); }

}  // namespace

namespace LargeMemory {

bool HugePagesOnOffer() {
#if defined(MADV_HUGEPAGE)
    // Read once: a block is freed the way it was taken.
    static const bool onOffer = [] {
        std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
        std::string modes;
        std::getline(setting, modes);
        return modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
    }();
    return onOffer;
#else
    return false;
#endif
}

void* Allocate(std::size_t bytes) {
    if (!OfHugePages(bytes)) return ::operator new(bytes);
    // A huge page starts on a multiple of its size: one more is mapped, and
    // what lies outside the aligned block is given back.
    const std::size_t size = InHugePages(bytes);
    void* const mapped =
        mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    char* const mappedStart = static_cast<char*>(mapped);
    char* const start = mappedStart + (InHugePages(reinterpret_cast<std::uintptr_t>(mapped)) -
                                       reinterpret_cast<std::uintptr_t>(mapped));
    char* const mappedEnd = mappedStart + size + kHugePage;
    if (start != mappedStart) munmap(mappedStart, static_cast<std::size_t>(start - mappedStart));
    if (start + size != mappedEnd) munmap(start + size, static_cast<std::size_t>(mappedEnd - (start + size)));
#if defined(MADV_HUGEPAGE)
    // Advice the system does not take leaves ordinary pages, which serve as well.
    madvise(start, size, MADV_HUGEPAGE);
#endif
    return start;
}

void Free(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) return;
    if (OfHugePages(bytes))
        munmap(block, InHugePages(bytes));
    else
        ::operator delete(block);
}

}  // namespace LargeMemory
