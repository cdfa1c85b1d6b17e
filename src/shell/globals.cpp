#include "shell/globals.h"

#include <memory>

namespace {

std::unique_ptr<TVariables>& Instance() {
    static std::unique_ptr<TVariables> variables;
    return variables;
}

}  // namespace

TVariables& Variables() {
    if (!Instance()) Instance() = std::make_unique<TVariables>();
    return *Instance();
}

void ReleaseVariables() { Instance().reset(); }
