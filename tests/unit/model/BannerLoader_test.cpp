/*
 * Checks how LoadBanners fills a TBanners list from banners.tbl and banners.img in a data
 * directory. Texts are kept byte for byte, durations are parsed as whole numbers, fields are found
 * by header name, and pictures are paired with banners in order. Each test writes both files into
 * a fresh TempDataDir with the fixtures, loads them, and inspects the items. The error cases show
 * which exception escapes and what is left in the list when loading stops partway.
 */
#include "model/BannerLoader.h"
#include "model/Banners.h"
#include "toolkit/Errors.h"

#include "fixtures/BannerFixture.h"
#include "fixtures/DataFileWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BannerLoaderTest, TakesTextsByteForByteAndReadsDurationsAsWholeNumbers) {
    struct Case {
        const char* duration;
        std::int32_t seconds;
    };
    // Each duration shows one parse rule: leading spaces are skipped, a trailing space makes the
    // whole value read as 0, a minus sign is kept, $1E reads as hexadecimal 30, and text or an
    // empty value gives 0.
    const Case cases[] = {{"15", 15}, {"  15", 15}, {"15 ", 0}, {"-5", -5}, {"$1E", 30}, {"abc", 0}, {"", 0}};
    std::vector<std::vector<std::string>> records;
    // The hint and action have leading and trailing spaces, a backslash and bytes above 0x7F, and
    // the checks below require them unchanged, with no trimming or re-encoding.
    for (const auto& c : cases) records.push_back({" \xC8itaj ", "UPUTE\\\x9A" "ah.txt ", c.duration});
    TempDataDir disc;
    disc.Write("banners.tbl", TableBytes(kBannerFields, records));
    // An empty picture file is enough here, because only the table is under test.
    disc.Write("banners.img", "");

    TBanners banners;
    LoadBanners(banners, disc.Path());
    ASSERT_EQ(banners.Count(), static_cast<std::int32_t>(std::size(cases)));
    for (std::int32_t i = 0; i < banners.Count(); ++i) {
        SCOPED_TRACE(cases[i].duration);
        EXPECT_EQ(banners.Items(i)->Duration(), cases[i].seconds);
        EXPECT_EQ(banners.Items(i)->Hint(), " \xC8itaj ");
        EXPECT_EQ(banners.Items(i)->Action(), "UPUTE\\\x9A" "ah.txt ");
    }
    // Loading adds the banners one by one, and each add moves the cursor, so it ends on the last
    // banner.
    EXPECT_EQ(banners.CurrentIndex(), banners.Count() - 1);
}

TEST(BannerLoaderTest, FindsFieldsByNameInAnyOrderAndReadsMissingOnesAsEmpty) {
    struct Case {
        std::vector<std::string> fields;
        std::vector<std::string> record;
        const char* hint;
        const char* action;
        std::int32_t duration;
    };
    // The cases are a header in another order with an unknown extra field, a header with only the
    // hint, and a header without the hint. A field the header lacks reads as empty text or 0.
    const Case cases[] = {
        {{"duration", "action", "hint", "extra"}, {"7", "a.txt", "Hint", "x"}, "Hint", "a.txt", 7},
        {{"hint"}, {"Hint"}, "Hint", "", 0},
        {{"action", "duration"}, {"a.txt", "3"}, "", "a.txt", 3},
    };
    for (const auto& c : cases) {
        TempDataDir disc;
        disc.Write("banners.tbl", TableBytes(c.fields, {c.record}));
        disc.Write("banners.img", "");
        TBanners banners;
        LoadBanners(banners, disc.Path());
        ASSERT_EQ(banners.Count(), 1);
        EXPECT_EQ(banners.Items(0)->Hint(), c.hint);
        EXPECT_EQ(banners.Items(0)->Action(), c.action);
        EXPECT_EQ(banners.Items(0)->Duration(), c.duration);
    }
}

TEST(BannerLoaderTest, AnEmptyLineAfterTheLastTabLineIsOneMoreBanner) {
    TempDataDir disc;
    // The appended CRLF leaves an empty line after the table's last tab line, and that line loads
    // as a second banner with every value empty.
    disc.Write("banners.tbl", TableBytes(kBannerFields, {{"a", "b", "5"}}) + "\r\n");
    disc.Write("banners.img", ImageListBytes({SolidImage(0xFFFF0000)}));
    TBanners banners;
    LoadBanners(banners, disc.Path());
    ASSERT_EQ(banners.Count(), 2);
    EXPECT_EQ(banners.Items(1)->Hint(), "");
    EXPECT_EQ(banners.Items(1)->Action(), "");
    EXPECT_EQ(banners.Items(1)->Duration(), 0);
}

TEST(BannerLoaderTest, BannersPastTheLastPictureGetEmptyPictures) {
    TempDataDir disc;
    disc.Write("banners.tbl", TableBytes(kBannerFields, {{"a", "", "1"}, {"b", "", "1"}, {"c", "", "1"}}));
    // Two pictures for three banners: pictures go to banners by position, so the third banner has
    // none left.
    disc.Write("banners.img", ImageListBytes({SolidImage(0xFFFF0000), SolidImage(0xFF0000FF)}));
    TBanners banners;
    LoadBanners(banners, disc.Path());
    ASSERT_EQ(banners.Count(), 3);
    EXPECT_EQ(banners.Items(0)->Bitmap()->Image().pixel(479, 59), 0xFFFF0000);
    EXPECT_EQ(banners.Items(1)->Bitmap()->Image().pixel(0, 0), 0xFF0000FF);
    // The third banner still gets a Bitmap object, only an empty one. In the error tests below,
    // the banners past the failure get none at all.
    ASSERT_NE(banners.Items(2)->Bitmap(), nullptr);
    EXPECT_TRUE(banners.Items(2)->Bitmap()->Empty());
}

TEST(BannerLoaderTest, NoRecordsGiveNoBannersAndNoError) {
    // These are three tables without records: no table file at all, a header whose field lines end
    // at the tab line, and an empty file.
    const char* tables[] = {nullptr, "hint\r\naction\r\nduration\r\n\t\r\n", ""};
    for (const char* table : tables) {
        TempDataDir disc;
        if (table) disc.Write("banners.tbl", table);
        // A valid picture file is written each time, so only the missing records can explain the
        // empty list.
        disc.Write("banners.img", ImageListBytes({SolidImage(0xFFFF0000)}));
        TBanners banners;
        EXPECT_NO_THROW(LoadBanners(banners, disc.Path()));
        EXPECT_EQ(banners.Count(), 0);
    }
}

TEST(BannerLoaderTest, AMissingPictureFileIsAFileOpenErrorEvenWithoutBanners) {
    // Running with and without a table shows that the picture file is opened even when no banner
    // needs a picture.
    for (bool withTable : {true, false}) {
        TempDataDir disc;
        if (withTable) disc.Write("banners.tbl", TableBytes(kBannerFields, {{"a", "", "1"}, {"b", "", "1"}}));
        TBanners banners;
        try {
            LoadBanners(banners, disc.Path());
            ADD_FAILURE() << "no error";
        } catch (const EFOpenError& error) {
            // The message holds the same path the test gets by appending the file name to Path().
            EXPECT_EQ(error.what(), "Cannot open file " + disc.Path() + "banners.img");
        }
        // The table is read before the picture file is opened, so its banners stay in the list,
        // none with a Bitmap.
        ASSERT_EQ(banners.Count(), withTable ? 2 : 0);
        for (std::int32_t i = 0; i < banners.Count(); ++i) EXPECT_EQ(banners.Items(i)->Bitmap(), nullptr);
    }
}

TEST(BannerLoaderTest, AnUnreadablePictureStopsLoadingWithTheEarlierPicturesInPlace) {
    TempDataDir disc;
    disc.Write("banners.tbl", TableBytes(kBannerFields, {{"a", "", "1"}, {"b", "", "1"}, {"c", "", "1"}}));
    // One good picture is followed by bytes that do not form a picture, so the second picture read
    // fails.
    disc.Write("banners.img", ImageListBytes({SolidImage(0xFFFF0000)}) + "XX" + std::string(60, '\0'));
    TBanners banners;
    EXPECT_THROW(LoadBanners(banners, disc.Path()), EInvalidGraphic);
    // The first banner keeps its picture. Banners from the failing one on have no Bitmap, not an
    // empty one.
    ASSERT_EQ(banners.Count(), 3);
    EXPECT_EQ(banners.Items(0)->Bitmap()->Image().pixel(0, 0), 0xFFFF0000);
    EXPECT_EQ(banners.Items(1)->Bitmap(), nullptr);
    EXPECT_EQ(banners.Items(2)->Bitmap(), nullptr);
}

}  // namespace
