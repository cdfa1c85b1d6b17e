#pragma once

#include <string>
#include <string_view>

class TCheckReport;

// Checks the bytes of one text file for what its reader passes over without
// a word: data after the end-of-data byte, lines ended by LF alone, text
// saved in another encoding than Windows-1250, zero bytes. The loaders see
// only the values these leave, so the table checks cannot tell; each is said
// once a file, on the line where it first shows.
class TTextCheck {
public:
    TTextCheck(std::string fileName, TCheckReport& report);

    // A table file, whole: what follows its end-of-data byte included.
    void Table(std::string_view bytes);
    // The caption, the one line of its file the menu shows.
    void Caption(std::string_view line);

private:
    void Encoding(std::string_view data);
    void EndOfData(std::string_view bytes, std::string_view data);
    void LineEnds(std::string_view data);
    void ZeroBytes(std::string_view data);
    // The line of `data` where the byte at `offset` stands, as the reader counts lines.
    static int LineOf(std::string_view data, std::size_t offset);

    std::string FileName;
    TCheckReport& Report;
};
