#pragma once

#include "model/Groups.h"

#include <future>
#include <optional>
#include <string>

// What the window's first activation takes from the disc: the caption and the
// groups with their category tables, without the programs' pictures. They are
// read on a thread of their own from the moment the window is made, so that the
// window's thread finds them ready instead of reading them between its first
// two frames. The activation takes them quietly: what fails to read is missing.
class TStartFiles {
public:
    explicit TStartFiles(const std::string& dataDirectory);

    // Each waits for the reading, and may be taken once.
    std::optional<std::string> TakeCaption();
    void TakeGroups(TGroups& into);

private:
    struct TRead {
        std::optional<std::string> Caption;
        TGroups Groups;
    };
    static TRead ReadFrom(const std::string& dataDirectory);
    TRead& Read();

    std::future<TRead> Reading;
    std::optional<TRead> Done;
};
