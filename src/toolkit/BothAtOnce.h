#pragma once

#include <thread>
#include <utility>

// Runs `there` on a thread of its own while `here` runs on this one, and
// returns when both are done, also when `here` throws. The two must not
// touch the same data unless only to read it.
template <typename Here, typename There>
void BothAtOnce(Here&& here, There&& there) {
    const std::jthread helper(std::forward<There>(there));
    std::forward<Here>(here)();
}
