#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include "datafiles/ImgListRW.h"
#include "editor/DiscFiles.h"
#include "editor/DiscLayout.h"
#include "editor/IndexAddition.h"
#include "fixtures/DataFileWriter.h"

namespace {

std::string FileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

// What the editor writes of every file of a real disc is that file, byte for byte.
TEST(DiscFilesTest, TheDemoDiscWritesBackByteForByte) {
    const TempDataDir dir;
    ASSERT_EQ(QProcess::execute(QStringLiteral(DEMODISC_BINARY), {QString::fromStdString(dir.Path())}), 0);
    TDisc disc = ReadDisc(dir.Path());
    disc.Index = std::make_shared<const TIndexData>(ReadIndexFile(QString::fromStdString(dir.Path() + "index.tbl")));
    const std::vector<TDiscFile> files = DiscFilesOf(disc);
    ASSERT_GE(files.size(), 8u);
    for (const TDiscFile& file : files) {
        SCOPED_TRACE(file.Name);
        QBuffer written;
        written.open(QIODevice::WriteOnly);
        file.Write(written);
        EXPECT_EQ(written.data().toStdString(), FileBytes(QString::fromStdString(dir.Path() + file.Name)));
    }
}

// Any file the readers take writes back as what they took, and what the
// editor writes is in its own form: written again, it is the same bytes.
TEST(DiscFilesTest, EveryFuzzInputReadsBackAsItWasRead) {
    const TempDataDir dir;
    int inputs = 0;
    for (QDirIterator it(QStringLiteral(COVERMENU_FUZZ_CORPUS_DIR), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext(); ++inputs) {
        const std::string input = FileBytes(it.next());
        SCOPED_TRACE(it.filePath().toStdString());
        dir.Write("input", input);

        const auto table = ReadTableData(dir.Path() + "input");
        dir.Write("written.tbl", table->Bytes());
        const auto reread = ReadTableData(dir.Path() + "written.tbl");
        EXPECT_EQ(reread->FieldNames, table->FieldNames);
        EXPECT_EQ(reread->Records, table->Records);
        EXPECT_EQ(reread->Unread, table->Unread);
        EXPECT_EQ(reread->Bytes(), table->Bytes());

        const auto pictures = ReadPictureData(dir.Path() + "input", 16);
        EXPECT_EQ(pictures->Bytes(), input);
    }
    EXPECT_GT(inputs, 300);
}

TEST(DiscFilesTest, ATableKeepsItsLineEndsAndWhatFollowsTheEndOfData) {
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Written;
    };
    const Case cases[] = {
        {"CR LF", "hint\r\n\t\r\nA\r\n\t\r\n", "hint\r\n\t\r\nA\r\n\t\r\n"},
        {"CR alone", "hint\r\t\rA\r\t\r", "hint\r\t\rA\r\t\r"},
        {"unread tail", "hint\r\n\t\r\nA\r\n\t\r\n\x1A garbage\r\n", "hint\r\n\t\r\nA\r\n\t\r\n\x1A garbage\r\n"},
        {"last record unclosed", "hint\r\n\t\r\nA", "hint\r\n\t\r\nA\r\n\t\r\n"},
        // With CR alone, a value that begins with a line feed would become the
        // end of the line before it: such a table is written with CR LF.
        {"LF alone", "hint\nX\n", "hint\nX\n\r\n\t\r\n"},
        {"value opening with LF", "a\r\t\r\n\nb\r\t\r", "a\r\n\t\r\n\nb\r\n\t\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TempDataDir dir;
        dir.Write("t.tbl", c.Bytes);
        const auto table = ReadTableData(dir.Path() + "t.tbl");
        EXPECT_EQ(table->Bytes(), c.Written);
    }
}

TEST(DiscFilesTest, ANewPictureIsA24BitBottomUpBitmapWithItsPixels) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgb(10, 20, 30));
    image.setPixel(0, 0, qRgb(200, 0, 0));
    const TPictureRef picture = NewPicture(image);
    const TempDataDir dir;
    dir.Write("p.img", picture->Bytes);
    TImageListReader reader(dir.Path() + "p.img");
    reader.Open();
    Bitmap read;
    reader.ReadBitmap(read);
    EXPECT_EQ(reader.LastPicture().Format.BitCount, 24);
    EXPECT_GT(reader.LastPicture().Format.Height, 0);
    EXPECT_EQ(read.Image().pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(read.Image().pixel(2, 1), qRgb(10, 20, 30));
    EXPECT_EQ(reader.Remaining(), 0u);
}

// A picture past the end of its file stays so while nothing follows it;
// once a later record has one, it becomes a 0 x 0 picture, or the later
// picture would land on its record.
TEST(DiscFilesTest, PicturesPastTheEndAreWrittenOnlyBeforeAPicture) {
    const TempDataDir dir;
    QImage only(2, 2, QImage::Format_RGB32);
    only.fill(Qt::darkCyan);
    dir.Write("p.img", ImageListBytes({only}));
    const auto read = ReadPictureData(dir.Path() + "p.img", 3);
    ASSERT_EQ(read->List().Pictures.size(), 3u);
    EXPECT_EQ(read->Bytes(), ImageListBytes({only}));

    TPictureData changed = *read;
    changed.List().Pictures[2] = NewPicture(QImage(1, 1, QImage::Format_RGB32));
    dir.Write("changed.img", changed.Bytes());
    const auto reread = ReadPictureData(dir.Path() + "changed.img", 3);
    EXPECT_TRUE(reread->List().Pictures[1]->Image.isNull());
    EXPECT_EQ(reread->List().Pictures[2]->Image.size(), QSize(1, 1));
}

TEST(DiscFilesTest, TheCaptionLineIsReplacedAndTheRestKept) {
    EXPECT_EQ(CaptionLine("Korvan 35\r\nstari\r\n"), "Korvan 35");
    EXPECT_EQ(WithCaptionLine("Korvan 35\r\nstari\r\n", "Korvan 36"), "Korvan 36\r\nstari\r\n");
    EXPECT_EQ(WithCaptionLine("", "Korvan 36"), "Korvan 36");
}

}  // namespace
