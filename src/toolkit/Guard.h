#pragma once

#include "toolkit/ErrorReport.h"

#include <exception>
#include <utility>

// Qt must never see an exception: every call from Qt into our code goes through
// here, so a failure becomes the standard error report and the event loop goes on.
template <typename Handler>
void Guarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ErrorReport::Show(error);
    } catch (...) {
        ErrorReport::Show(QStringLiteral("Unknown error"));
    }
}
