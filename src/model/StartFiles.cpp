/*
 * Reads the caption and the groups on an async thread from construction. The first take waits for
 * that thread, and later takes reuse the stored result.
 */
#include "model/StartFiles.h"

#include "model/Caption.h"
#include "model/GroupLoader.h"

#include <exception>
#include <utility>

namespace {

// Swallows any std::exception, so a file that fails leaves only its own part empty.
template <typename Step>
void Quietly(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception&) {
    }
}

}  // namespace

TStartFiles::TStartFiles(const std::string& dataDirectory)
    : Reading(std::async(std::launch::async, &TStartFiles::ReadFrom, dataDirectory)) {}

TStartFiles::TRead TStartFiles::ReadFrom(const std::string& dataDirectory) {
    TRead read;
    Quietly([&] { read.Caption = ReadCaption(dataDirectory + "caption.txt"); });
    Quietly([&] { LoadGroupsWithoutPictures(read.Groups, dataDirectory); });
    return read;
}

TStartFiles::TRead& TStartFiles::Read() {
    // A future yields its value only once, so the result is kept in Done for later takes.
    if (!Done) Done.emplace(Reading.get());
    return *Done;
}

std::optional<std::string> TStartFiles::TakeCaption() { return std::exchange(Read().Caption, std::nullopt); }

void TStartFiles::TakeGroups(TGroups& into) { into.TakeAll(Read().Groups); }
