#pragma once

#include <exception>
#include <optional>
#include <utility>

// What work on a worker thread made, or the failure that ended it. The
// failure travels as it was raised and is raised again where the outcome is
// taken, on the window's thread, so the guard there reports it with the very
// message it would have had if the work had run there. Qt's futures would
// instead wrap it as QUnhandledException, whose message is "std::exception",
// and raise it again at every look, the last one in a destructor.
template <typename T>
class TOutcome {
public:
    TOutcome() = default;

    template <typename Work>
    static TOutcome Of(Work&& work) noexcept {
        TOutcome outcome;
        try {
            outcome.Made.emplace(std::forward<Work>(work)());
        } catch (...) {
            outcome.Failure = std::current_exception();
        }
        return outcome;
    }

    // What the work made, or its failure raised; once.
    T Take() {
        if (Failure) std::rethrow_exception(std::exchange(Failure, nullptr));
        return std::move(*Made);
    }

private:
    std::optional<T> Made;
    std::exception_ptr Failure;
};
