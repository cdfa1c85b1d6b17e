#pragma once

#include <exception>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

// Runs `there` on a thread of its own while `here` runs on this one, and
// returns when both are done, also when `here` throws. The two must not
// touch the same data unless only to read it.
//
// A failure of `there` is raised here after the join, so it reaches the
// caller's guard as a failure of `here` would; when both fail, `here`'s is
// the one raised. Where no thread is to be had, `there` runs here after
// `here`: slower, and the same result.
template <typename Here, typename There>
void BothAtOnce(Here&& here, There&& there) {
    std::exception_ptr thereFailed;
    const auto carried = [&] {
        try {
            std::forward<There>(there)();
        } catch (...) {
            thereFailed = std::current_exception();
        }
    };
    {
        std::optional<std::jthread> helper;
        try {
            helper.emplace(carried);
        } catch (const std::system_error&) {
        }
        std::forward<Here>(here)();
        if (!helper) carried();
    }
    if (thereFailed) std::rethrow_exception(thereFailed);
}
