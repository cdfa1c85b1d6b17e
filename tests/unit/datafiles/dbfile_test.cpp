#include "datafiles/dbfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "datafiles/BufferedFile.h"
#include "fixtures/DataFileWriter.h"
#include "toolkit/Errors.h"

namespace {

using Lines = std::vector<std::string>;

// Everything a loader sees of a table: its field names and every record that
// First and Next deliver.
struct TableContents {
    Lines FieldNames;
    std::vector<Lines> Records;
    bool operator==(const TableContents&) const = default;
};

void PrintTo(const TableContents& table, std::ostream* os) {
    auto print = [os](const Lines& lines) {
        *os << '[';
        for (const std::string& line : lines) *os << '"' << line.substr(0, 40) << "\" ";
        *os << ']';
    };
    print(table.FieldNames);
    for (const Lines& record : table.Records) print(record);
}

TableContents ReadAll(TTableRecordset& recordset) {
    TableContents table;
    const TStringList* record = recordset.First();
    table.FieldNames = recordset.FieldNames().Lines();
    for (; record != nullptr; record = recordset.Next()) table.Records.push_back(record->Lines());
    return table;
}

class TableTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name = "t.tbl") const { return Dir.Path() + name; }

    std::unique_ptr<TTableRecordset> Open(const std::string& bytes) const {
        Dir.Write("t.tbl", bytes);
        return TTableFile(Path()).OpenRecordset(0);
    }

    TempDataDir Dir;
};

struct LayoutCase {
    std::string Name;
    std::string Bytes;
    TableContents Expected;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.Name; }

class TableLayoutTest : public TableTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TableLayoutTest, DeliversTheBlocksOfTheFile) {
    EXPECT_EQ(ReadAll(*Open(GetParam().Bytes)), GetParam().Expected);
}

const std::string kLongValue(300, 'x');
// Every byte a value can hold: Windows-1250 letters (č ć đ š ž) and 0x80 to 0xFF.
const std::string kCodePageText = [] {
    std::string text = "\xE8\xE6\xF0\x9A\x9E ";
    for (int byte = 0x80; byte <= 0xFF; ++byte) text += static_cast<char>(byte);
    return text;
}();
// Values placed so that a line end, or the end-of-data byte, falls on the
// boundary between two blocks of the reader.
const std::string kHeaderBlock = "a\r\n\t\r\n";
const std::string kFillToBoundary(TBufferedFile::BlockSize - kHeaderBlock.size() - 1, 'y');
const std::string kLongerThanABlock(2 * TBufferedFile::BlockSize + 5, 'z');

INSTANTIATE_TEST_SUITE_P(
    Files, TableLayoutTest,
    ::testing::Values(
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
        LayoutCase{"CodePageBytesUnchanged",
                   TableBytes({"naziv"}, {{kCodePageText}}),
                   {{"naziv"}, {{kCodePageText}}}},
        LayoutCase{"LineEndAcrossBlocks",
                   kHeaderBlock + kFillToBoundary + "\r\nnext\r\n\t\r\n",
                   {{"a"}, {{kFillToBoundary, "next"}}}},
        LayoutCase{"EndOfDataByteStartsABlock",
                   kHeaderBlock + kFillToBoundary + "\r" + "\x1A" + "more",
                   {{"a"}, {{kFillToBoundary}}}},
        LayoutCase{"LineLongerThanABlock",
                   TableBytes({"a"}, {{kLongerThanABlock, "b"}}),
                   {{"a"}, {{kLongerThanABlock, "b"}}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return param.param.Name; });

TEST_F(TableTest, ModeOtherThanReadIsRefused) {
    Dir.Write("t.tbl", TableBytes({"a"}, {{"1"}}));
    for (std::uint16_t mode : {1, 2, 0xFFFF}) {
        try {
            TTableFile(Path()).OpenRecordset(mode);
            ADD_FAILURE() << "mode " << mode << " was accepted";
        } catch (const Exception& error) {
            EXPECT_STREQ(error.what(), "Invalid mode for open. Only fmOpenRead is supported.");
        }
    }
}

TEST_F(TableTest, MissingFileHasNoRecordsAndRefusesEofAndNext) {
    for (const std::string& path : {Path("absent.tbl"), Dir.Path()}) {
        TTableRecordset recordset(path, 0);
        EXPECT_EQ(recordset.First(), nullptr) << path;
        EXPECT_EQ(recordset.FieldNames().Count(), 0);
        EXPECT_EQ(recordset.FieldValue("a"), "");
        for (auto call : {+[](TTableRecordset& r) { r.Eof(); }, +[](TTableRecordset& r) { r.Next(); }}) {
            try {
                call(recordset);
                ADD_FAILURE() << "no input/output error for " << path;
            } catch (const EInOutError& error) {
                EXPECT_STREQ(error.what(), "I/O error 103");
            }
        }
    }
}

TEST_F(TableTest, FileThatAppearsLaterIsReadByFirst) {
    TTableRecordset recordset(Path(), 0);
    Dir.Write("t.tbl", TableBytes({"a"}, {{"1"}}));
    const TStringList* record = recordset.First();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Lines(), Lines{"1"});
}

TEST_F(TableTest, FieldValueFindsTheFirstNameIgnoringCase) {
    auto recordset = Open(TableBytes({"Title", "cd", "title", "price"}, {{"first", "34", "second"}}));
    EXPECT_EQ(recordset->FieldValue("title"), "first");
    EXPECT_EQ(recordset->FieldValue("TITLE"), "first");
    EXPECT_EQ(recordset->FieldValue("CD"), "34");
    EXPECT_EQ(recordset->FieldValue("price"), "");  // the record is shorter than the header
    EXPECT_EQ(recordset->FieldValue("titl"), "");
    EXPECT_EQ(recordset->FieldValue("title "), "");
}

TEST_F(TableTest, ValueAtOutsideTheRecordIsEmpty) {
    auto recordset = Open(TableBytes({"a"}, {{"1", "2", "3"}}));
    EXPECT_EQ(recordset->ValueAt(2), "3");  // beyond the header, reachable by position
    for (int index : {-1, 3, 1000}) EXPECT_EQ(recordset->ValueAt(index), "") << index;
}

TEST_F(TableTest, FirstRestartsAndAnExhaustedSetKeepsItsLastRecord) {
    auto recordset = Open(TableBytes({"a"}, {{"1"}, {"2"}}));
    ASSERT_NE(recordset->First(), nullptr);
    EXPECT_EQ(recordset->First()->Lines(), Lines{"1"});
    EXPECT_FALSE(recordset->Eof());
    EXPECT_EQ(recordset->Next()->Lines(), Lines{"2"});
    EXPECT_TRUE(recordset->Eof());
    EXPECT_EQ(recordset->Next(), nullptr);
    EXPECT_TRUE(recordset->Eof());
    EXPECT_EQ(recordset->FieldValue("a"), "2");
}

}  // namespace
