#pragma once

#include <memory>

// A process-wide object made on first use and released explicitly at shutdown,
// so the program decides when it goes (before the windows), not static teardown.
template <typename T>
class ProcessWide {
public:
    static T& Instance() {
        if (!Slot()) Slot() = std::make_unique<T>();
        return *Slot();
    }
    static void Release() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> object;
        return object;
    }
};
