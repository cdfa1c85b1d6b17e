#pragma once

#include <QString>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A value of the disc as the messages quote it: decoded, in quotes, and never
// more than a short piece of one line, however long the value or however many
// line feeds it holds.
QString Quoted(std::string_view value);
// The same piece read as UTF-8: what its author may have meant.
QString QuotedUtf8(std::string_view value);
// "1 error", "2 errors".
QString Counted(std::size_t count, const char* one, const char* many);

// The problems found on a disc, printed the way compilers print theirs, one a
// line as "FILE:LINE: error: TEXT" or "FILE:LINE: warning: TEXT", so that
// editors and build scripts can jump to them; then one summary line.
class TCheckReport {
public:
    // Files come named as the loaders name them, `dataDirectory` first; they
    // are shown with `shownDirectory` in its place: the directory as the user
    // named it, ending in "/", or empty for the current one.
    TCheckReport(std::string dataDirectory, std::string shownDirectory);

    // The files in the order they are read: problems print grouped by file,
    // in this order, and by line within a file.
    void Meet(const std::string& fileName);
    // Line 0 is the file as a whole. For a picture file the line is the
    // picture's number, counted from 1.
    void Error(const std::string& fileName, int line, const QString& text);
    void Warning(const std::string& fileName, int line, const QString& text);

    void Print(std::ostream& out) const;
    // 0 when nothing was found, 1 for warnings only, 2 when there is an error.
    int Status() const;

private:
    struct TProblem {
        std::size_t File;  // position in Files
        int Line;
        bool IsError;
        QString Text;
    };

    void Add(const std::string& fileName, int line, bool isError, const QString& text);
    std::size_t FileIndex(const std::string& fileName);

    std::string DataDirectory;
    std::string ShownDirectory;
    std::vector<std::string> Files;
    std::vector<TProblem> Problems;
};
