#include "datafiles/LargeMemory.h"

#include <cstdint>
#include <fstream>
#include <new>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#endif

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
#if defined(MADV_HUGEPAGE)
    if (OfHugePages(bytes)) {
        // A huge page starts on a multiple of its size: one more is mapped,
        // and what lies outside the aligned block is given back.
        const std::size_t size = InHugePages(bytes);
        void* const mapped =
            mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        const auto address = reinterpret_cast<std::uintptr_t>(mapped);
        const std::size_t head = InHugePages(address) - address;
        char* const start = static_cast<char*>(mapped) + head;
        if (head != 0) munmap(mapped, head);
        munmap(start + size, kHugePage - head);
        // Advice the system does not take leaves ordinary pages, which serve as well.
        madvise(start, size, MADV_HUGEPAGE);
        return start;
    }
#endif
    return ::operator new(bytes);
}

void Free(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) return;
#if defined(MADV_HUGEPAGE)
    if (OfHugePages(bytes)) {
        munmap(block, InHugePages(bytes));
        return;
    }
#endif
    ::operator delete(block);
}

}  // namespace LargeMemory
