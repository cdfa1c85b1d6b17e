/*
 * Throws std::bad_alloc when Pass is given the point COVERMENU_FAIL_AT names; the variable is read
 * once, at the first Pass.
 */
#include "toolkit/FaultPoint.h"

#include <cstdlib>
#include <new>
#include <string>

namespace FaultPoint {

void Pass(std::string_view point) {
    static const std::string failing = [] {
        const char* const named = std::getenv("COVERMENU_FAIL_AT");
        return std::string(named != nullptr ? named : "");
    }();
    if (!failing.empty() && failing == point) throw std::bad_alloc();
}

}  // namespace FaultPoint
