#pragma once

#include <cstddef>

// Memory for arrays of megabytes, such as where each record of the disc
// index starts, taken in the system's huge pages where it offers them. Some
// virtual machines charge about 10 µs for the first write to each 4 KB page
// of fresh memory: 8 MB then cost 20 ms before they hold anything, and the
// same in 2 MB pages well under a millisecond once the system has them to
// give. Blocks under one huge page come from the usual heap.
namespace LargeMemory {

// Whether the system gives huge pages to memory that asks for them.
bool HugePagesOnOffer();
void* Allocate(std::size_t bytes);
void Free(void* block, std::size_t bytes) noexcept;

}  // namespace LargeMemory

// A container's allocator over that memory.
template <typename T>
struct TLargeAllocator {
    using value_type = T;

    TLargeAllocator() = default;
    template <typename U>
    TLargeAllocator(const TLargeAllocator<U>& /*other*/) noexcept {}  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t count) { return static_cast<T*>(LargeMemory::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { LargeMemory::Free(block, count * sizeof(T)); }

    friend bool operator==(const TLargeAllocator& /*a*/, const TLargeAllocator& /*b*/) { return true; }
};
