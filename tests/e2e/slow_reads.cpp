// Loaded into the menu with LD_PRELOAD by the test of a close during the
// index read: a mapping's pages come in at 8 MB/s, as from a CD drive, where
// the menu asks for them all at once.
#include <dlfcn.h>
#include <sys/mman.h>

#include <cstddef>
#include <ctime>

extern "C" int madvise(void* address, std::size_t length, int advice) {
    using TMadvise = int (*)(void*, std::size_t, int);
    static const auto real = reinterpret_cast<TMadvise>(dlsym(RTLD_NEXT, "madvise"));
#if defined(MADV_POPULATE_READ)
    if (advice == MADV_POPULATE_READ) {
        constexpr long long kBytesPerSecond = 8LL << 20;
        const auto bytes = static_cast<long long>(length);
        const timespec wait{static_cast<std::time_t>(bytes / kBytesPerSecond),
                            static_cast<long>(bytes % kBytesPerSecond * 1'000'000'000LL / kBytesPerSecond)};
        nanosleep(&wait, nullptr);
    }
#endif
    return real(address, length, advice);
}
