#pragma once

#include <string_view>

// Lets the end-to-end tests make a worker fail where a refused allocation
// would make it fail. Such a refusal cannot be aimed from outside the program
// at one chosen thread, and those tests show that a worker's failure reaches
// the user as the window's own would. The environment variable
// COVERMENU_FAIL_AT names the one point that fails; nothing else sets it, and
// unset it costs a look at a flag read once.
namespace FaultPoint {

// Raises std::bad_alloc when COVERMENU_FAIL_AT is `point`.
void Pass(std::string_view point);

}  // namespace FaultPoint
