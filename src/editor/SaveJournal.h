#pragma once

#include <QtGlobal>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The journal of a save of several files: written, complete and on the disk,
// before the first file is replaced, and removed after the last, so that a save
// cut short can be told from a finished one and finished the way it was meant.

// Its name in the disc's folder.
inline constexpr char kSaveJournalName[] = "covermenu-save.journal";

// The temporary file that holds a file's new content until it takes the file's
// place. One name for a file, so that what a cut-short save left is found again.
std::string NewContentName(const std::string& fileName);
bool IsNewContentName(const std::string& fileName);

// Enough of a file's content to tell it whole from cut short or damaged: its
// size and its CRC-32, taken piece by piece as the content passes.
struct TContentPrint {
    qint64 Size = 0;
    quint32 Crc32 = 0;
    void Add(std::string_view bytes);
    bool operator==(const TContentPrint&) const = default;
};

// One step of a save: the new content replaces the file, or, without one, the file is removed.
struct TJournalStep {
    std::string Name;
    std::optional<TContentPrint> NewContent;
};

std::string JournalText(const std::vector<TJournalStep>& steps);
// Nothing when the text is not a journal as JournalText writes it.
std::optional<std::vector<TJournalStep>> ParseJournal(const std::string& text);
