#include "editor/SaveJournal.h"

#include <zlib.h>

#include <charconv>
#include <cstdio>
#include <sstream>

namespace {

constexpr char kNewContentSuffix[] = ".covermenu-new";
constexpr char kFirstLine[] = "covermenu save journal 2";
constexpr char kReplace[] = "replace";
constexpr char kRemove[] = "remove";

}  // namespace

std::string NewContentName(const std::string& fileName) { return fileName + kNewContentSuffix; }

bool IsNewContentName(const std::string& fileName) { return fileName.ends_with(kNewContentSuffix); }

// The journal is written only once every new content is whole on the disk, so
// the print has to catch damage and a cut-short file, not a forgery: a CRC-32
// does, at a twentieth of the cost of a cryptographic hash, which took most of
// a second over a 100 MB index.
void TContentPrint::Add(std::string_view bytes) {
    Crc32 = static_cast<quint32>(crc32_z(Crc32, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
    Size += static_cast<qint64>(bytes.size());
}

// A line a step: "replace SIZE CRC32 NAME", the CRC-32 in eight hexadecimal
// digits, or "remove NAME". The name comes last and runs to the end of the
// line, so that it may hold blanks.
std::string JournalText(const std::vector<TJournalStep>& steps) {
    std::string text = std::string(kFirstLine) + '\n';
    for (const TJournalStep& step : steps) {
        if (step.NewContent) {
            char crc32[9];
            std::snprintf(crc32, sizeof crc32, "%08x", static_cast<unsigned>(step.NewContent->Crc32));
            text += std::string(kReplace) + ' ' + std::to_string(step.NewContent->Size) + ' ' + crc32 + ' ' +
                    step.Name + '\n';
        } else {
            text += std::string(kRemove) + ' ' + step.Name + '\n';
        }
    }
    return text;
}

std::optional<std::vector<TJournalStep>> ParseJournal(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kFirstLine) return std::nullopt;
    std::vector<TJournalStep> steps;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        TJournalStep step;
        if (kind == kReplace) {
            TContentPrint print;
            std::string crc32;
            if (!(fields >> print.Size >> crc32) || crc32.size() != 8) return std::nullopt;
            const auto [end, error] =
                std::from_chars(crc32.data(), crc32.data() + crc32.size(), print.Crc32, 16);
            if (error != std::errc() || end != crc32.data() + crc32.size()) return std::nullopt;
            step.NewContent = print;
        } else if (kind != kRemove) {
            return std::nullopt;
        }
        fields.get();  // the blank before the name
        std::getline(fields, step.Name);
        if (step.Name.empty()) return std::nullopt;
        steps.push_back(std::move(step));
    }
    return steps;
}
