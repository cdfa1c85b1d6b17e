#pragma once

#include <cstddef>
#include <new>
#include <utility>

// Memory for arrays of megabytes, such as the disc index's bytes and its list
// of records, taken in the system's huge pages where it offers them. Some
// virtual machines charge about 10 µs for the first write to each 4 KB page
// of fresh memory: 100 MB then cost a quarter of a second before they hold
// anything, and the same in 2 MB pages a few milliseconds, as on most
// machines. Blocks under one huge page come from the usual heap.
namespace LargeMemory {

// Whether the system gives huge pages to memory that asks for them.
bool HugePagesOnOffer();
void* Allocate(std::size_t bytes);
void Free(void* block, std::size_t bytes) noexcept;

}  // namespace LargeMemory

// A container's allocator over that memory. Elements the container makes
// without a value (resize) are left unwritten, as for bytes a read fills.
template <typename T>
struct TLargeAllocator {
    using value_type = T;

    TLargeAllocator() = default;
    template <typename U>
    TLargeAllocator(const TLargeAllocator<U>& /*other*/) noexcept {}  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t count) { return static_cast<T*>(LargeMemory::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { LargeMemory::Free(block, count * sizeof(T)); }

    template <typename U>
    void construct(U* place) {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }

    friend bool operator==(const TLargeAllocator& /*a*/, const TLargeAllocator& /*b*/) { return true; }
};
