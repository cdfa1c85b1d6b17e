#include "editor/SaveJournal.h"

#include <sstream>

namespace {

constexpr char kNewContentSuffix[] = ".covermenu-new";
constexpr char kFirstLine[] = "covermenu save journal 1";
constexpr char kReplace[] = "replace";
constexpr char kRemove[] = "remove";

}  // namespace

std::string NewContentName(const std::string& fileName) { return fileName + kNewContentSuffix; }

bool IsNewContentName(const std::string& fileName) { return fileName.ends_with(kNewContentSuffix); }

// A line a step: "replace SIZE SHA256 NAME" or "remove NAME". The name comes
// last and runs to the end of the line, so that it may hold blanks.
std::string JournalText(const std::vector<TJournalStep>& steps) {
    std::string text = std::string(kFirstLine) + '\n';
    for (const TJournalStep& step : steps) {
        if (step.NewContent)
            text += std::string(kReplace) + ' ' + std::to_string(step.NewContent->Size) + ' ' +
                    step.NewContent->Sha256.toStdString() + ' ' + step.Name + '\n';
        else
            text += std::string(kRemove) + ' ' + step.Name + '\n';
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
            std::string sha256;
            if (!(fields >> print.Size >> sha256) || sha256.size() != 64) return std::nullopt;
            print.Sha256 = QByteArray::fromStdString(sha256);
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
