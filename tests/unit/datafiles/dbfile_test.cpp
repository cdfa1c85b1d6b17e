/*
 * Tests the reader of table files. Each test writes its bytes into its own temporary folder, opens
 * a recordset over the file, and walks it with First and Next, reading values by field name or by
 * position. One parameterised test compares every record of each layout in kTableLayouts with the
 * contents expected for it. The other tests cover refused open modes, a missing file, a file that
 * appears after the recordset was made, case-blind name lookup, positions outside a record,
 * restart and exhaustion, and records that end exactly on the reader's buffer blocks.
 */
#include "datafiles/dbfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "datafiles/BufferedFile.h"
#include "fixtures/DataFileWriter.h"
#include "toolkit/Errors.h"
#include "unit/datafiles/TableLayouts.h"

namespace {

// Copies the header and every record into plain strings, so the result outlives the recordset's
// buffers. First is called before FieldNames is read because the file may only be read on First,
// as FileThatAppearsLaterIsReadByFirst shows.
TableContents ReadAll(TTableRecordset& recordset) {
    TableContents table;
    const TTableRecord* record = recordset.First();
    table.FieldNames = recordset.FieldNames().Lines();
    for (; record != nullptr; record = recordset.Next()) table.Records.emplace_back(record->begin(), record->end());
    return table;
}

class TableTest : public ::testing::Test {
protected:
    // The name defaults to the one file that Open writes, so Path() with no argument names the
    // table under test.
    std::string Path(const std::string& name = "t.tbl") const { return Dir.Path() + name; }

    // Each call overwrites t.tbl and opens it in mode 0, the only mode that OpenRecordset accepts.
    std::unique_ptr<TTableRecordset> Open(const std::string& bytes) const {
        Dir.Write("t.tbl", bytes);
        return TTableFile(Path()).OpenRecordset(0);
    }

    TempDataDir Dir;
};

class TableLayoutTest : public TableTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TableLayoutTest, DeliversTheBlocksOfTheFile) {
    EXPECT_EQ(ReadAll(*Open(GetParam().Bytes)), GetParam().Expected);
}

// Each instance is named by its case's Name, so a failure names the layout. Google Test requires
// such names to hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, TableLayoutTest, ::testing::ValuesIn(kTableLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& param) { return param.param.Name; });

// Each of the modes 1, 2 and 0xFFFF must throw with this exact message. ADD_FAILURE records a mode
// that was accepted without ending the loop, and an exception of another type escapes and fails
// the test.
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

// Both an absent file and the folder itself are tried. First gives no record and the lookups give
// empty values, yet Eof and Next must throw. The unary plus turns each captureless lambda into a
// plain function pointer, so both share one type in the initializer list.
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

// The recordset is made before the file exists, so the record can only come from a read done by
// First.
TEST_F(TableTest, FileThatAppearsLaterIsReadByFirst) {
    TTableRecordset recordset(Path(), 0);
    Dir.Write("t.tbl", TableBytes({"a"}, {{"1"}}));
    const TTableRecord* record = recordset.First();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(CopyOfRecord(*record).Lines(), Lines{"1"});
}

// "Title" is at index 0 and "title" at index 2, so both lookups must give "first". "price" is
// index 3, but the record holds only three values, so it gives empty. "titl" and "title " show
// that no prefix or trimmed match is made.
TEST_F(TableTest, FieldValueFindsTheFirstNameIgnoringCase) {
    auto recordset = Open(TableBytes({"Title", "cd", "title", "price"}, {{"first", "34", "second"}}));
    EXPECT_EQ(recordset->FieldValue("title"), "first");
    EXPECT_EQ(recordset->FieldValue("TITLE"), "first");
    EXPECT_EQ(recordset->FieldValue("CD"), "34");
    EXPECT_EQ(recordset->FieldValue("price"), "");  // the record is shorter than the header
    EXPECT_EQ(recordset->FieldValue("titl"), "");
    EXPECT_EQ(recordset->FieldValue("title "), "");
}

// Position 2 lies past the one-field header but inside the record, so it still gives "3".
// Positions -1, 3 and 1000 fall outside the record.
TEST_F(TableTest, ValueAtOutsideTheRecordIsEmpty) {
    auto recordset = Open(TableBytes({"a"}, {{"1", "2", "3"}}));
    EXPECT_EQ(recordset->ValueAt(2), "3");  // beyond the header, reachable by position
    for (int index : {-1, 3, 1000}) EXPECT_EQ(recordset->ValueAt(index), "") << index;
}

// Eof is already true on the last record, so it means that no record follows. Next then gives
// null, and the last record's values stay readable.
TEST_F(TableTest, FirstRestartsAndAnExhaustedSetKeepsItsLastRecord) {
    auto recordset = Open(TableBytes({"a"}, {{"1"}, {"2"}}));
    ASSERT_NE(recordset->First(), nullptr);
    EXPECT_EQ(CopyOfRecord(*recordset->First()).Lines(), Lines{"1"});
    EXPECT_FALSE(recordset->Eof());
    EXPECT_EQ(CopyOfRecord(*recordset->Next()).Lines(), Lines{"2"});
    EXPECT_TRUE(recordset->Eof());
    EXPECT_EQ(recordset->Next(), nullptr);
    EXPECT_TRUE(recordset->Eof());
    EXPECT_EQ(recordset->FieldValue("a"), "2");
}

// Values are views into the reader's buffers: looking ahead past the end of
// one must leave the record already delivered as it was.
TEST_F(TableTest, EofLeavesTheCurrentRecordIntact) {
    const std::string header = "a\r\n\t\r\n";
    const std::string recordEnd = "\r\n\t\r\n";
    // The header is 6 bytes and the record end 5, so the value is recordBytes − 11 long. For one
    // block, the first record then ends exactly at the block's end and "next" starts the following
    // block, which Eof must read ahead into.
    for (const std::size_t recordBytes : {TBufferedFile::BlockSize, 3 * TBufferedFile::BlockSize}) {
        const std::string value(recordBytes - header.size() - recordEnd.size(), 'v');
        auto recordset = Open(header + value + recordEnd + "next\r\n\t\r\n");
        const TTableRecord* record = recordset->First();
        ASSERT_NE(record, nullptr);
        EXPECT_FALSE(recordset->Eof());
        EXPECT_EQ(CopyOfRecord(*record).Lines(), Lines{value}) << recordBytes;
        EXPECT_EQ(recordset->FieldValue("a"), value);
        EXPECT_EQ(CopyOfRecord(*recordset->Next()).Lines(), Lines{"next"});
    }
}

}  // namespace
