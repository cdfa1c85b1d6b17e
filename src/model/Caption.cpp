/*
 * Reads the file window by window through a buffer, appending each window's bytes to the line
 * until a window holds a line end.
 */
#include "model/Caption.h"

#include <string_view>

#include "datafiles/BufferedFile.h"
#include "toolkit/Errors.h"

std::optional<std::string> ReadCaption(const std::string& fileName) {
    TBufferedFile file;
    if (!file.Open(fileName)) throw EFOpenError(fileName);
    // The explicit length keeps the leading zero byte in the set; a plain literal would end at it
    // and give an empty set.
    constexpr std::string_view kLineEnds("\0\r\n", 3);
    std::string line;
    while (file.Fill()) {
        const std::string_view window = file.Window();
        const size_t stop = window.find_first_of(kLineEnds);
        line.append(window.substr(0, stop));
        if (stop != std::string_view::npos) {
            // A zero byte ends the text, so with nothing before it there is no line.
            if (line.empty() && window[stop] == '\0') return std::nullopt;
            return line;
        }
        // No line end in this window: all of it is already in line, so the whole window is
        // consumed and the next Fill goes on.
        file.Consume(window.size());
    }
    // End of file without a line end: the bytes gathered so far are the line.
    if (line.empty()) return std::nullopt;
    return line;
}
