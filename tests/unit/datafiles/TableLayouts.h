#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "datafiles/BufferedFile.h"
#include "fixtures/DataFileWriter.h"

// Table files of every layout the reader must take, with what a loader sees of
// each. Both the record set and the disc index read all of them.

using Lines = std::vector<std::string>;

// Everything a loader sees of a table: its field names and every record that
// First and Next deliver.
struct TableContents {
    Lines FieldNames;
    std::vector<Lines> Records;
    bool operator==(const TableContents&) const = default;
};

inline void PrintTo(const TableContents& table, std::ostream* os) {
    auto print = [os](const Lines& lines) {
        *os << '[';
        for (const std::string& line : lines) *os << '"' << line.substr(0, 40) << "\" ";
        *os << ']';
    };
    print(table.FieldNames);
    for (const Lines& record : table.Records) print(record);
}

struct LayoutCase {
    std::string Name;
    std::string Bytes;
    TableContents Expected;
};

inline void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.Name; }

inline const std::string kLongValue(300, 'x');
// Every byte a value can hold: Windows-1250 letters (č ć đ š ž) and 0x80 to 0xFF.
inline const std::string kCodePageText = [] {
    std::string text = "\xE8\xE6\xF0\x9A\x9E ";
    for (int byte = 0x80; byte <= 0xFF; ++byte) text += static_cast<char>(byte);
    return text;
}();
// Values placed so that a line end, or the end-of-data byte, falls on the
// boundary between two blocks of the reader.
inline const std::string kHeaderBlock = "a\r\n\t\r\n";
inline const std::string kFillToBoundary(TBufferedFile::BlockSize - kHeaderBlock.size() - 1, 'y');
inline const std::string kFillToLineEndAtBoundary(kFillToBoundary.size() - 1, 'w');
inline const std::string kLongerThanABlock(2 * TBufferedFile::BlockSize + 5, 'z');
// More values than a record of the menu's tables ever has, so that the room
// for a block's lines must grow.
inline const Lines kManyValues = [] {
    Lines values;
    for (int i = 0; i < 100; ++i) values.push_back("v" + std::to_string(i));
    return values;
}();

inline const std::vector<LayoutCase> kTableLayouts = {
    LayoutCase{"AsWritten",
               TableBytes({"hint", "action", "duration"}, {{"h1", "a1", "5"}, {"h2", "a2", "7"}}),
               {{"hint", "action", "duration"}, {{"h1", "a1", "5"}, {"h2", "a2", "7"}}}},
    LayoutCase{"Empty", "", {}},
    LayoutCase{"HeaderOnly", TableBytes({"hint", "action"}, {}), {{"hint", "action"}, {}}},
    LayoutCase{"HeaderWithoutTabLine", "a\r\nb\r\nc", {{"a", "b", "c"}, {}}},
    LayoutCase{"LastRecordWithoutTabLine",
               "a\r\nb\r\n\t\r\n1\r\n2\r\n\t\r\n3\r\n4",
               {{"a", "b"}, {{"1", "2"}, {"3", "4"}}}},
    LayoutCase{"OneEmptyLineAfterLastTab", "a\r\n\t\r\n1\r\n\t\r\n\r\n", {{"a"}, {{"1"}, {""}}}},
    LayoutCase{"TwoEmptyLinesAfterLastTab", "a\r\n\t\r\n1\r\n\t\r\n\r\n\r\n", {{"a"}, {{"1"}, {"", ""}}}},
    LayoutCase{"EmptyLineInsideBlock",
               "a\r\nb\r\nc\r\n\t\r\n1\r\n\r\n3\r\n\t\r\n",
               {{"a", "b", "c"}, {{"1", "", "3"}}}},
    LayoutCase{"TabAndSpaceIsAValue", "a\r\nb\r\n\t\r\n\t \r\n2\r\n\t\r\n", {{"a", "b"}, {{"\t ", "2"}}}},
    LayoutCase{"TwoTabLinesInARow", "a\r\n\t\r\n\t\r\n1\r\n\t\r\n", {{"a"}, {{}, {"1"}}}},
    LayoutCase{"StartsWithTabLine", "\t\r\n1\r\n\t\r\n", {{}, {{"1"}}}},
    LayoutCase{"CarriageReturnsAlone", "a\rb\r\t\r1\r2\r\t\r", {{"a", "b"}, {{"1", "2"}}}},
    LayoutCase{"LineFeedsAloneAreText", "a\nb\n\t\n1\n", {{"a\nb\n\t\n1\n"}, {}}},
    LayoutCase{"LineFeedAfterSwallowedOneIsText", "a\r\n\nb\r\n\t\r\n", {{"a", "\nb"}, {}}},
    LayoutCase{
        "EndOfDataByteMidLine", "a\r\n\t\r\n1\r\nxy\x1Azz\r\n\t\r\n3\r\n\t\r\n", {{"a"}, {{"1", "xy"}}}},
    LayoutCase{"EndOfDataByteAfterTabLine",
               "a\r\n\t\r\n1\r\n\t\r\n\x1A"
               "2\r\n\t\r\n",
               {{"a"}, {{"1"}}}},
    LayoutCase{"LongLine", TableBytes({"a"}, {{kLongValue}}), {{"a"}, {{kLongValue}}}},
    LayoutCase{
        "CodePageBytesUnchanged", TableBytes({"naziv"}, {{kCodePageText}}), {{"naziv"}, {{kCodePageText}}}},
    LayoutCase{"LineEndAcrossBlocks",
               kHeaderBlock + kFillToBoundary + "\r\nnext\r\n\t\r\n",
               {{"a"}, {{kFillToBoundary, "next"}}}},
    LayoutCase{"LineEndEndsTheBlock",
               kHeaderBlock + kFillToLineEndAtBoundary + "\r\nnext\r\n\t\r\n",
               {{"a"}, {{kFillToLineEndAtBoundary, "next"}}}},
    LayoutCase{"CarriageReturnAloneEndsTheBlock",
               kHeaderBlock + kFillToBoundary + "\rnext\r\t\r",
               {{"a"}, {{kFillToBoundary, "next"}}}},
    LayoutCase{"SecondLineFeedAfterBoundaryIsText",
               kHeaderBlock + kFillToBoundary + "\r\n\nb\r\n\t\r\n",
               {{"a"}, {{kFillToBoundary, "\nb"}}}},
    LayoutCase{"EndOfDataByteStartsABlock",
               kHeaderBlock + kFillToBoundary + "\r" + "\x1A" + "more",
               {{"a"}, {{kFillToBoundary}}}},
    LayoutCase{"ManyValuesInABlock",
               TableBytes({"a"}, {{"1"}, kManyValues, {"2"}}),
               {{"a"}, {{"1"}, kManyValues, {"2"}}}},
    LayoutCase{"LineLongerThanABlock",
               TableBytes({"a"}, {{kLongerThanABlock, "b"}}),
               {{"a"}, {{kLongerThanABlock, "b"}}}}};
