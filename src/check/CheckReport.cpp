/*
 * Collects a disc check's findings and prints them in a compiler's style. Each problem stores its
 * file as a position in Files, given when the file is first met or first has a problem, so Print
 * can group problems in reading order and, within a file, by line. Print puts the user's spelling
 * of the directory in place of the loaders' and ends with a summary line. Status turns the same
 * list into the exit status.
 */
#include "check/CheckReport.h"

#include <QFile>
#include <algorithm>

#include "toolkit/TextCodec.h"

namespace {

constexpr qsizetype kLongestQuote = 60;

// Only the value's first line is quoted, cut short of 60 characters. A 100-letter line becomes its
// first 59 letters plus an ellipsis; any line feed also adds the ellipsis, so a short first line
// followed by more shows that something was left out.
QString QuotedAs(std::string_view value, QString (*decode)(std::string_view)) {
    const std::size_t lineEnd = value.find_first_of("\r\n");
    const std::string_view line = value.substr(0, lineEnd);
    // A letter takes up to four bytes; past that many the piece is cut anyway.
    QString piece = decode(line.substr(0, 4 * static_cast<std::size_t>(kLongestQuote)));
    if (lineEnd != std::string_view::npos || piece.size() > kLongestQuote)
        piece = piece.left(kLongestQuote - 1) + u'\u2026';
    return u'"' + piece + u'"';
}

QString DecodeUtf8(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

QString Quoted(std::string_view value) { return QuotedAs(value, DecodeText); }

QString QuotedUtf8(std::string_view value) { return QuotedAs(value, DecodeUtf8); }

QString Counted(std::size_t count, const char* one, const char* many) {
    // Only a count of exactly 1 takes the singular; 0 gives "0 errors".
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

TCheckReport::TCheckReport(std::string dataDirectory, std::string shownDirectory)
    : DataDirectory(std::move(dataDirectory)), ShownDirectory(std::move(shownDirectory)) {}

// A linear search: a file met again keeps its first position, so the order of first meetings is
// the order of printing.
std::size_t TCheckReport::FileIndex(const std::string& fileName) {
    const auto found = std::find(Files.begin(), Files.end(), fileName);
    if (found != Files.end()) return static_cast<std::size_t>(found - Files.begin());
    Files.push_back(fileName);
    return Files.size() - 1;
}

void TCheckReport::Meet(const std::string& fileName) { FileIndex(fileName); }

void TCheckReport::Error(const std::string& fileName, int line, const QString& text) {
    Add(fileName, line, true, text);
}

void TCheckReport::Warning(const std::string& fileName, int line, const QString& text) {
    Add(fileName, line, false, text);
}

void TCheckReport::Add(const std::string& fileName, int line, bool isError, const QString& text) {
    Problems.push_back({FileIndex(fileName), line, isError, text});
}

void TCheckReport::Print(std::ostream& out) const {
    std::vector<const TProblem*> sorted;
    for (const TProblem& problem : Problems) sorted.push_back(&problem);
    // The stable sort keeps problems on the same file and line in the order they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [](const TProblem* a, const TProblem* b) {
        return a->File != b->File ? a->File < b->File : a->Line < b->Line;
    });
    for (const TProblem* problem : sorted) {
        std::string name = Files[problem->File];
        // Only names under the loaders' directory are rewritten; any other name prints as given.
        if (name.starts_with(DataDirectory)) name = ShownDirectory + name.substr(DataDirectory.size());
        // The name is the file system's, the text the disc's decoded: each in its own encoding.
        QString line = QFile::decodeName(name.c_str());
        if (problem->Line > 0) line += QStringLiteral(":%1").arg(problem->Line);
        line += problem->IsError ? QStringLiteral(": error: ") : QStringLiteral(": warning: ");
        out << (line + problem->Text).toStdString() << '\n';
    }
    const auto errors = static_cast<std::size_t>(
        std::count_if(Problems.begin(), Problems.end(), [](const TProblem& p) { return p.IsError; }));
    const std::size_t warnings = Problems.size() - errors;
    // For example, "disc/: 1 error, 2 warnings", or ".: no problems found" when the directory is
    // the current one.
    const QString where =
        ShownDirectory.empty() ? QStringLiteral(".") : QFile::decodeName(ShownDirectory.c_str());
    if (Problems.empty())
        out << QStringLiteral("%1: no problems found\n").arg(where).toStdString();
    else
        out << QStringLiteral("%1: %2, %3\n")
                   .arg(where, Counted(errors, "error", "errors"), Counted(warnings, "warning", "warnings"))
                   .toStdString();
}

int TCheckReport::Status() const {
    // Any single error outweighs any number of warnings.
    if (std::any_of(Problems.begin(), Problems.end(), [](const TProblem& p) { return p.IsError; })) return 2;
    return Problems.empty() ? 0 : 1;
}
