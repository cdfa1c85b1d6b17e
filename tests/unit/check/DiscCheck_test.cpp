/*
 * Tests RunCheck by writing a small disc that checks clean into a temporary directory, breaking it
 * one way per case, running the check there and comparing the whole report and the exit status.
 * TDisc holds each file's contents as editable fields; WriteTo lays them out, then deletes the
 * names in Missing and writes Written over or beside them. Report lines name the file, often a
 * line or a picture with its byte offset, and a count line ends the report. The expected status is
 * 0 when nothing is found, 1 for warnings alone and 2 once there is any error.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <map>
#include <sstream>

#include "app/CheckCommand.h"
#include "editor/SaveJournal.h"
#include "fixtures/DataFileWriter.h"
#include "model/kategorija.h"
#include "shell/TitleBand.h"
#include "toolkit/TextCodec.h"

namespace {

using Lines = std::vector<std::string>;

// A program record in key order, with only what these discs need set.
Lines Program(const std::string& category, const std::string& title, const std::string& path) {
    // A default TProgram supplies every other value, so the record always has as many values as
    // ProgramKeys names, 19 in the cases below.
    TProgram program;
    program.SetCategory(category);
    program.SetTitle(title);
    program.SetPath(path);
    return program.Values().Lines();
}

// Every picture is one flat colour, so only its size and the bytes written for it matter to the
// check.
QImage Picture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture;
}

// The files of a small disc that checks clean, to be broken one case at a
// time. Line numbers: a header of n names takes lines 1 to n+1 with its tab
// line, and each record its values and a tab line after that.
struct TDisc {
    std::string Caption = "Korvan 36\r\n";
    Lines BannerFields = {"hint", "action", "duration"};
    std::vector<Lines> Banners = {{"Posjetite nas", "http://www.korvan.example", "5"}};  // line 5
    std::string BannerPictures = ImageListBytes({Picture(8, 2)});
    Lines GroupFields = {"type", "name"};
    std::vector<Lines> Groups = {{"0", "Igre"}, {"1", "Indeks"}};  // lines 4 and 7
    // Two button states side by side, then one.
    std::string ButtonPictures = ImageListBytes({Picture(96, 48), Picture(48, 48)});
    Lines ProgramFields = ProgramKeys().Lines();
    std::vector<Lines> Programs = {Program("Akcijske", "Zvijezda", "setup\\zvijezda.exe"),  // line 21
                                   Program("Akcijske", "Munja", "")};                       // line 41
    // The second program has no picture: 0 x 0 pixels say so.
    std::string ProgramPictures = ImageListBytes({Picture(4, 3), QImage()});
    Lines IndexFields = {"cd",   "category",  "title",    "description", "price",
                         "demo", "shareware", "freeware", "ostalo"};
    std::vector<Lines> Index = {
        {"36", "Igre", "Zvijezda", "Svemir", "", "yes", "no", "no", "no"}};  // line 11
    std::vector<std::string> Missing;
    // Files written byte for byte over the ones above, or beside them.
    std::vector<std::pair<std::string, std::string>> Written;

    // The caller owns dir and its lifetime; WriteTo only fills it.
    void WriteTo(const TempDataDir& dir) const {
        dir.Write("caption.txt", Caption);
        dir.Write("banners.tbl", TableBytes(BannerFields, Banners));
        dir.Write("banners.img", BannerPictures);
        dir.Write("groups.tbl", TableBytes(GroupFields, Groups));
        dir.Write("groups.img", ButtonPictures);
        dir.Write("0.tbl", TableBytes(ProgramFields, Programs));
        dir.Write("0.img", ProgramPictures);
        // The index group's own files are read too, and hold nothing.
        dir.Write("1.tbl", "");
        dir.Write("1.img", "");
        dir.Write("index.tbl", TableBytes(IndexFields, Index));
        // The first program's set-up path names this file, so the check can tell a name that
        // matches only in another letter case from a name of no file at all.
        QDir(QFile::decodeName(dir.Path().c_str())).mkpath(QStringLiteral("setup"));
        dir.Write("setup/zvijezda.exe", "MZ");
        // Removal runs after every write, so any file, even one that WriteTo itself makes, can be
        // made missing.
        for (const std::string& name : Missing) QFile::remove(QFile::decodeName((dir.Path() + name).c_str()));
        // Written is applied last, so it replaces a generated file byte for byte.
        for (const auto& [name, bytes] : Written) dir.Write(name, bytes);
    }
};

struct Checked {
    std::string Out;
    int Status;
};

// RunCheck is given an empty path with the disc made the current directory, and the report then
// names the folder as ".". The previous directory is restored before dir, declared first, is
// destroyed on return.
Checked Check(const TDisc& disc) {
    const TempDataDir dir;
    disc.WriteTo(dir);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QFile::decodeName(dir.Path().c_str()));
    std::ostringstream out;
    const int status = RunCheck("", out);
    QDir::setCurrent(previous);
    return {out.str(), status};
}

struct BrokenDisc {
    const char* Name;
    // Break changes a default TDisc in place; an empty lambda leaves the clean disc.
    std::function<void(TDisc&)> Break;
    std::string Expected;
    int Status;
};

// Only the size is set; each caller fills the other fields its case needs.
BitmapFields Header(std::int32_t width, std::int32_t height) {
    BitmapFields fields;
    fields.Width = width;
    fields.Height = height;
    return fields;
}

// count must not be larger than the size of bytes.
std::string WithoutLastBytes(const std::string& bytes, std::size_t count) {
    return bytes.substr(0, bytes.size() - count);
}

// Dropping every CR turns each CR LF ending into LF alone.
std::string WithLineFeedsAlone(std::string bytes) {
    std::string out;
    for (char c : bytes)
        if (c != '\r') out += c;
    return out;
}

// A 4 x 3 picture of 24 bits, whose rows take 12 bytes each, with the pixel
// offset and image size as written: what a case then gets wrong shows.
BitmapFields ProgramPicture() {
    // 36 = 3 rows x 12 bytes, and 54 is the offset right after the headers when there is no colour
    // table; each case then bends one field of this.
    BitmapFields fields = Header(4, 3);
    fields.ImageSize = 36;
    fields.PixelOffset = 54;
    fields.Pixels = std::string(36, '\x40');
    return fields;
}

// The byte offsets in the expected texts follow from 24-bit pictures with 54 header bytes and rows
// padded to four bytes: an 8 x 2 banner takes 54 + 2 x 24 = 102 bytes, so picture 2 is looked for
// at byte 102, and an extra 2 x 2 one takes 54 + 2 x 8 = 70.
const BrokenDisc kBrokenDiscs[] = {
    {"Clean", [](TDisc&) {}, ".: no problems found\n", 0},
    {"MissingFiles",
     [](TDisc& d) {
         // Without 0.tbl there are no program records, so both pictures still in 0.img, 90 + 54 =
         // 144 bytes, are counted as extra.
         d.Missing = {"banners.img", "0.tbl", "index.tbl"};
     },
     "banners.img: error: missing, or not a readable file\n"
     "0.tbl: error: missing, or not a readable file\n"
     "0.tbl: warning: no programs: the group's page shows one empty tab\n"
     "0.img:1: error: picture 1, byte 0: 144 more bytes after the pictures of all 0 records; the menu never "
     "reads them\n"
     "index.tbl: error: missing, or not a readable file\n"
     ".: 4 errors, 1 warning\n",
     2},
    {"CaptionWithoutALine", [](TDisc& d) { d.Caption = std::string("\0Korvan", 7); },
     "caption.txt: warning: no first line: the title band keeps its built-in caption\n.: 0 errors, 1 "
     "warning\n",
     1},
    {"CaptionEmpty", [](TDisc& d) { d.Caption = "\r\nKorvan 36"; },
     "caption.txt:1: warning: the first line is empty: the title band shows no caption\n.: 0 errors, 1 "
     "warning\n",
     1},
    {"BannerValues",
     [](TDisc& d) {
         d.Banners = {{"a", "", "15 "}, {"b", "", "pet"}, {"c", "", ""}, {"d", "", "-1"}, {"e", "", "$1E"}};
         d.BannerPictures = ImageListBytes(std::vector<QImage>(5, Picture(8, 2)));
     },
     "banners.tbl:5: warning: \"duration\" is \"15 \", a number with a blank beside it, so it reads as 0: "
     "the "
     "banner stays for good\n"
     "banners.tbl:9: warning: \"duration\" is \"pet\", not a whole number, so it reads as 0: the banner "
     "stays "
     "for good\n"
     "banners.tbl:13: warning: \"duration\" is empty, so it reads as 0: the banner stays for good\n"
     ".: 0 errors, 3 warnings\n",
     1},
    {"BannerActions",
     [](TDisc& d) {
         d.Banners = {{"a", "SETUP\\Zvijezda.exe", "5"},
                      {"b", "upute.txt", "5"},
                      {"c", "www.korvan.hr", "5"},
                      {"d", "setup/zvijezda.exe", "5"}};
         d.BannerPictures = ImageListBytes(std::vector<QImage>(4, Picture(8, 2)));
     },
     "banners.tbl:5: warning: action \"SETUP\\Zvijezda.exe\" names a file only in another letter case, "
     "\"setup/zvijezda.exe\": it opens only where letter case does not matter\n"
     "banners.tbl:9: warning: action \"upute.txt\" names no file\n"
     ".: 0 errors, 2 warnings\n",
     1},
    {"BannerHeaderAndRecords",
     [](TDisc& d) {
         d.BannerFields = {"hint", "action"};
         d.Banners = {{"a", "", "5"}, {"b"}};
         d.BannerPictures = ImageListBytes(std::vector<QImage>(2, Picture(8, 2)));
     },
     "banners.tbl:1: error: the header names no \"duration\" field, which the menu reads\n"
     "banners.tbl:4: warning: the record has 3 values, the header names 2: the menu never reads the rest\n"
     "banners.tbl:8: error: the record has 1 of the 2 values the header names\n"
     ".: 2 errors, 1 warning\n",
     2},
    {"FewerPicturesThanBanners",
     [](TDisc& d) {
         // Only the default single picture serves three banners, so picture 2 is looked for right
         // after it at byte 102.
         d.Banners = {{"a", "", "5"}, {"b", "", "5"}, {"c", "", "5"}};
     },
     "banners.img:2: error: picture 2, byte 102: the file ends with 1 of the 3 pictures its records need; "
     "the "
     "rest show none\n.: 1 error, 0 warnings\n",
     2},
    {"MorePicturesThanBanners", [](TDisc& d) { d.BannerPictures += BitmapFileBytes(Picture(2, 2)); },
     "banners.img:2: error: picture 2, byte 102: 70 more bytes after the pictures of all 1 records; the menu "
     "never reads them\n.: 1 error, 0 warnings\n",
     2},
    {"BannerPictureNotABitmap", [](TDisc& d) { d.BannerPictures = "GIF89a and some more bytes"; },
     "banners.img:1: error: picture 1, byte 0: Bitmap image is not valid: the menu reads no picture from "
     "here "
     "on\n.: 1 error, 0 warnings\n",
     2},
    {"ButtonPictures",
     [](TDisc& d) {
         // A 50 x 48 row of 150 bytes pads to 152, so the first picture ends at 54 + 152 x 48 =
         // 7350, where the 0 x 0 one begins.
         d.ButtonPictures = ImageListBytes({Picture(50, 48), QImage()});
     },
     "groups.img:1: warning: picture 1, byte 0: 50 x 48 pixels is not 1 to 4 times as wide as high: the "
     "button "
     "takes it whole for every state\n"
     "groups.img:2: warning: picture 2, byte 7350: 0 x 0 pixels: the button shows nothing\n"
     ".: 0 errors, 2 warnings\n",
     1},
    {"PicturesThatDoNotDecode",
     [](TDisc& d) {
         // The huge header holds only four pixel bytes and is refused for its size, not for being
         // short; its 54 header bytes plus those four put the next picture at byte 58.
         BitmapFields huge = Header(30000, 30000);
         huge.ImageSize = 4;
         huge.Pixels = "abcd";
         BitmapFields packed = Header(2, 2);
         packed.BitCount = 8;
         packed.Compression = 1;  // run lengths
         packed.ColorsUsed = 1;
         packed.ColorTable = {qRgb(1, 2, 3)};
         packed.Pixels = std::string(8, '\1');
         d.ButtonPictures = huge.Bytes() + packed.Bytes();
     },
     "groups.img:1: error: picture 1, byte 0: 30000 x 30000 pixels in 4 bytes: the menu refuses to make a "
     "picture this large\n"
     "groups.img:2: error: picture 2, byte 58: 8 bits a pixel with compression 1 do not decode: the menu "
     "shows it "
     "black\n"
     ".: 2 errors, 0 warnings\n",
     2},
    {"ProgramPictureCutShort",
     [](TDisc& d) { d.ProgramPictures = WithoutLastBytes(d.ProgramPictures, 54 + 10); },
     "0.img:1: error: picture 1, byte 0: cut short, the file holds 26 of its 36 pixel bytes\n"
     "0.img:2: error: picture 2, byte 80: the file ends with 1 of the 2 pictures its records need; the rest "
     "show none\n"
     ".: 2 errors, 0 warnings\n",
     2},
    {"GroupTypes",
     [](TDisc& d) {
         // A type with a trailing blank reads as 0, so group 1 becomes a category page and its
         // empty 1.tbl warns; type 2 still makes the check look for 2.tbl and 2.img.
         d.Groups = {{"0", "Igre"}, {"1 ", "Indeks"}, {"2", EncodeText(QStringLiteral("Ništa"))}};
         // A third button picture keeps the picture count equal to the three groups.
         d.ButtonPictures += BitmapFileBytes(Picture(48, 48));
     },
     "groups.tbl:7: warning: \"type\" is \"1 \", a number with a blank beside it, so it reads as 0: the "
     "group "
     "opens the category page\n"
     "groups.tbl:10: warning: \"type\" is 2: the group's button opens no page\n"
     "1.tbl: warning: no programs: the group's page shows one empty tab\n"
     "2.tbl: error: missing, or not a readable file\n"
     "2.img: error: missing, or not a readable file\n"
     ".: 2 errors, 3 warnings\n",
     2},
    {"NoGroups", [](TDisc& d) { d.Groups = {}; },
     "groups.tbl: error: no groups: the bar has no buttons and no page is shown\n"
     "groups.img:1: error: picture 1, byte 0: 20844 more bytes after the pictures of all 0 records; the menu "
     "never reads them\n"
     ".: 2 errors, 0 warnings\n",
     2},
    {"ProgramValues",
     [](TDisc& d) {
         Lines flags = Program(EncodeText(QStringLiteral("Logičke")), EncodeText(QStringLiteral("Šah")),
                               "setup/sah.exe");
         flags[7] = "Yes";
         flags[12] = "da";
         d.Programs = {d.Programs[0], flags, Program("Akcijske", "Munja", "SETUP/ZVIJEZDA.EXE")};
         d.ProgramPictures += BitmapFileBytes(Picture(4, 3));
     },
     "0.tbl:41: warning: \"win9x\" is \"Yes\", neither yes nor no: it counts as off\n"
     "0.tbl:41: warning: \"demo\" is \"da\", neither yes nor no: it counts as off\n"
     "0.tbl:41: warning: set-up path \"setup/sah.exe\" names no file\n"
     "0.tbl:61: warning: set-up path \"SETUP/ZVIJEZDA.EXE\" names a file only in another letter case, "
     "\"setup/zvijezda.exe\": it opens only where letter case does not matter\n"
     "0.tbl:61: warning: category \"Akcijske\" comes back after other categories: its records here make a "
     "second "
     "tab of that name (the first begins on line 21)\n"
     ".: 0 errors, 5 warnings\n",
     1},
    {"ProgramHeaderOutOfOrder", [](TDisc& d) { std::swap(d.ProgramFields[2], d.ProgramFields[3]); },
     "0.tbl:3: error: field 3 of the header is \"vendor\"; the menu takes value 3 of every record as "
     "\"title\"\n"
     ".: 1 error, 0 warnings\n",
     2},
    {"ProgramRecordCutShort", [](TDisc& d) { d.Programs[1].resize(17); },
     "0.tbl:41: error: the record has 17 of the 19 values the header names\n.: 1 error, 0 warnings\n", 2},
    {"IndexRecords",
     [](TDisc& d) {
         d.IndexFields.erase(d.IndexFields.begin() + 4);  // no "price"
         d.Index = {{"", "Igre", "A", "", "no", "no", "no", "no"},
                    {"36", "", "B", "", "no", "no", "YES", "no"},
                    {"36", "Igre"}};
     },
     "index.tbl:1: error: the header names no \"price\" field, which the menu reads\n"
     "index.tbl:10: warning: \"cd\" is empty: a search by cd never finds the record\n"
     "index.tbl:19: warning: \"category\" is empty: a search by category never finds the record\n"
     "index.tbl:19: warning: \"freeware\" is \"YES\", neither yes nor no: it counts as off\n"
     "index.tbl:28: error: the record has 2 of the 8 values the header names\n"
     ".: 2 errors, 3 warnings\n",
     2},
    {"InterruptedSave",
     [](TDisc& d) { d.Written = {{kSaveJournalName, "covermenu save journal 2\nremove 2.img\n"}}; },
     "covermenu-save.journal: warning: a save of the editor was cut short, so some files may be old and "
     "others new: `covermenu --edit` on this folder finishes it\n.: 0 errors, 1 warning\n",
     1},
    {"EndOfDataByteBeforeMoreRecords",
     [](TDisc& d) {
         // Each file gets one more record behind a 0x1A byte; the check counts only the program
         // records before it, so 0.img's second picture, the 54-byte empty one, is left over.
         d.Written = {{"0.tbl", TableBytes(d.ProgramFields, {d.Programs[0]}) + "\x1A" + BlockBytes(d.Programs[1])},
                      {"index.tbl", TableBytes(d.IndexFields, d.Index) + "\x1A" + BlockBytes(d.Index[0])}};
     },
     "0.tbl:41: warning: a 0x1A byte ends the data here: 68 bytes in 20 lines follow it, which the menu "
     "never reads\n"
     "0.img:2: error: picture 2, byte 90: 54 more bytes after the pictures of all 1 records; the menu never "
     "reads them\n"
     "index.tbl:21: warning: a 0x1A byte ends the data here: 50 bytes in 10 lines follow it, which the menu "
     "never reads\n"
     ".: 1 error, 2 warnings\n", 2},
    {"TextInAnotherEncoding",
     [](TDisc& d) {
         d.Caption = "\xEF\xBB\xBFKorvan 36\r\n";
         d.Banners[0][0] = std::string("Posjetite\0nas", 13);
         for (Lines& program : d.Programs) program[1] = "Logi\xC4\x8Dke igre";
     },
     "caption.txt:1: warning: a UTF-8 byte-order mark, where the menu reads Windows-1250: it shows the mark "
     "as \"ď»ż\"\n"
     "banners.tbl:5: warning: a zero byte, which the menu shows as a box wherever it shows this text\n"
     "0.tbl:22: warning: the text is UTF-8, where the menu reads Windows-1250: it shows \"Logičke igre\" as "
     "\"LogiÄŤke igre\"\n"
     ".: 0 errors, 3 warnings\n", 1},
    {"LineFeedsAlone",
     [](TDisc& d) {
         // An LF inside a banner value warns for that line; in 0.tbl every CR is removed, so the
         // whole file reads as one header line, no records are read and both program pictures are
         // extra.
         d.Banners[0][0] = "Posjetite\nnas";
         d.Written = {{"0.tbl", WithLineFeedsAlone(TableBytes(d.ProgramFields, d.Programs))}};
     },
     "banners.tbl:5: warning: the line ends with LF alone, where the menu ends lines only at CR or CR LF: it "
     "reads on to the next CR as one line\n"
     "0.tbl: warning: no programs: the group's page shows one empty tab\n"
     "0.tbl:1: warning: the file's lines end with LF alone, where the menu ends lines only at CR or CR LF: it "
     "reads the whole file as one line\n"
     "0.tbl:1: error: field 1 of the header is \"group…\"; the menu takes value 1 of every record as "
     "\"group\"\n"
     "0.img:1: error: picture 1, byte 0: 144 more bytes after the pictures of all 0 records; the menu never "
     "reads them\n"
     ".: 2 errors, 3 warnings\n", 2},
    // The category is found by its name in the header, here the first value's.
    {"ProgramHeaderWithoutGroup",
     [](TDisc& d) {
         // Removing the first header name makes each record one value shorter, with the category
         // name in first place.
         d.ProgramFields.erase(d.ProgramFields.begin());
         for (Lines& program : d.Programs) program[0] = "Igre";
     },
     "0.tbl:1: error: field 1 of the header is \"category\"; the menu takes value 1 of every record as "
     "\"group\"\n"
     ".: 1 error, 0 warnings\n", 2},
    {"PictureWithGapBeforeItsPixels",
     [](TDisc& d) {
         // Six zero bytes sit between the headers and the pixels; read from byte 54, the picture
         // ends at 90 instead of 96.
         BitmapFields gap = ProgramPicture();
         gap.PixelOffset += 6;
         gap.Pixels = std::string(6, '\0') + gap.Pixels;
         d.ProgramPictures = gap.Bytes() + BitmapFileBytes(Picture(4, 3));
     },
     "0.img:1: error: picture 1, byte 0: its pixel offset field puts 6 gap bytes before the pixels, which "
     "the menu reads right after the colour table: it takes the gap for pixels and ends the picture 6 bytes "
     "early, at byte 90, where picture 2 is looked for and not found: the menu reads no picture from here on\n"
     ".: 1 error, 0 warnings\n", 2},
    {"PictureWithTooLargeImageSize",
     [](TDisc& d) {
         // Forty-four pixel bytes read from byte 54 end the picture at 98, eight bytes past its
         // real end at 90.
         BitmapFields large = ProgramPicture();
         large.ImageSize += 8;
         d.ProgramPictures = large.Bytes() + BitmapFileBytes(Picture(4, 3));
     },
     "0.img:1: error: picture 1, byte 0: its image-size field says 44 pixel bytes, where 4 x 3 pixels of 24 "
     "bits need 36: the menu takes 44 and ends the picture 8 bytes late, at byte 98, where picture 2 is "
     "looked for and not found: the menu reads no picture from here on\n"
     ".: 1 error, 0 warnings\n", 2},
    {"IndexRecordTheMenuReports", [](TDisc& d) { d.Index.push_back({"36"}); },
     "index.tbl:21: error: the record has 1 of the 9 values the header names\n"
     "index.tbl:21: error: the menu reports \"List index out of bounds (1)\" at start-up, reading the "
     "record's \"category\"\n"
     ".: 2 errors, 0 warnings\n", 2},
    {"IndexHeaderWithoutCategoryRecordWithoutCd",
     [](TDisc& d) {
         // cd is the second field, so the one-value record lacks it, and the menu's start-up
         // report names cd.
         d.IndexFields = {"title", "cd", "description", "price", "demo", "shareware", "freeware", "ostalo"};
         d.Index = {{"Zvijezda"}};
     },
     "index.tbl:1: error: the header names no \"category\" field, which the menu reads\n"
     "index.tbl:10: error: the record has 1 of the 8 values the header names\n"
     "index.tbl:10: error: the menu reports \"List index out of bounds (1)\" at start-up, reading the "
     "record's \"cd\"\n"
     ".: 3 errors, 0 warnings\n", 2},
    {"IndexEmpty", [](TDisc& d) { d.Index = {}; },
     "index.tbl: warning: no records: the index page finds nothing\n.: 0 errors, 1 warning\n", 1},
};

class DiscCheckTest : public ::testing::TestWithParam<BrokenDisc> {};

TEST_P(DiscCheckTest, PrintsEachProblemWhereItIsAndEndsWithItsStatus) {
    TDisc disc;
    GetParam().Break(disc);
    const Checked checked = Check(disc);
    EXPECT_EQ(checked.Out, GetParam().Expected);
    EXPECT_EQ(checked.Status, GetParam().Status);
}

// Each test takes its name from the case's Name, so names must be unique and usable in a test
// name.
INSTANTIATE_TEST_SUITE_P(Discs, DiscCheckTest, ::testing::ValuesIn(kBrokenDiscs),
                         [](const auto& test) { return std::string(test.param.Name); });

// The caption label begins at x 40; the Minimize button's zone at x 593.
TEST(DiscCheckCaptionTest, WarnsOfACaptionThatRunsOverTheMinimizeButton) {
    TDisc disc;
    // Sixty copies of one wide letter push the caption's measured width well past the button.
    const QString longCaption = QStringLiteral("Korvan 36 – ožujak: ") + QString(60, u'Š');
    disc.Caption = EncodeText(longCaption) + "\r\n";
    // The caption's last pixel column is its left edge plus its width minus one; the ASSERT makes
    // sure it really passes 593, else the expected warning would not apply.
    const int right = TitleBand::CaptionLeft + TitleBand::CaptionWidth(longCaption) - 1;
    ASSERT_GT(right, 593);
    const Checked checked = Check(disc);
    EXPECT_EQ(checked.Out, "caption.txt:1: warning: the caption reaches x " + std::to_string(right) +
                               ", over the Minimize button from x 593, which it hides and keeps from being "
                               "pressed\n.: 0 errors, 1 warning\n");
    EXPECT_EQ(checked.Status, 1);
}

}  // namespace
