/*
 * Tests for the banner strip at the top of the main window. banners.tbl and banners.img in the
 * data folder feed a banner presenter that the form adds as its second component. It draws the
 * pictures on the strip, shows hints on mouse moves and arms the banner timer. When the pictures
 * can't be read, one error is reported and the form keeps its built-in strip, with no presenter
 * and no timer handler.
 */
#include "ShellFixture.h"
#include "fixtures/BannerFixture.h"
#include "pages/BannerPresenter.h"
#include "toolkit/PictureControl.h"
#include "toolkit/WindowTimer.h"

#include <sys/stat.h>

namespace {

TEST_F(ShellTest, CreationStartsTheBannersOnTheStrip) {
    Disc.Write("banners.tbl", TableBytes(kBannerFields, {{"Prvi \xE8lanak", "a.txt", "2"}, {"Drugi", "b.txt", "0"}}));
    Disc.Write("banners.img", ImageListBytes({SolidImage(0xFFFF0000), SolidImage(0xFF0000FF)}));
    TMainForm& form = CreateForm();

    EXPECT_TRUE(Reports.isEmpty());
    ASSERT_EQ(form.ComponentCount(), 2);
    EXPECT_EQ(form.GetComponent(1), form.BannerPresenter);
    EXPECT_EQ(form.bannerImage->Picture().pixel(167, 22), 0xFFFF0000);
    // The first banner's third field is 2, and the interval is 2000.
    EXPECT_EQ(form.bannerTimer->Interval(), 2000u);
    EXPECT_TRUE(form.bannerTimer->Armed());

    form.bannerImageMouseMove(form.bannerImage, {}, 647, 82);
    EXPECT_TRUE(form.bannerImage->ShowHint());
    EXPECT_EQ(form.bannerImage->Hint(), QStringLiteral("Prvi članak"));
    form.bannerImageMouseMove(form.bannerImage, {}, 166, 50);
    EXPECT_FALSE(form.bannerImage->ShowHint());

    form.bannerTimer->Fire();
    EXPECT_EQ(form.bannerImage->Picture().pixel(639, 81), 0xFF0000FF);
    // The second banner's third field is 0, and once it shows the timer stays unarmed.
    EXPECT_FALSE(form.bannerTimer->Armed());
}

TEST_F(ShellTest, MissingBannerPicturesAreReportedOnceAndTheStripKeepsItsPicture) {
    Disc.Write("banners.tbl", TableBytes(kBannerFields, {{"Prvi", "a.txt", "2"}}));
    QFile::remove(QFile::decodeName((Disc.Path() + "banners.img").c_str()));
    TMainForm& form = CreateForm();

    // The report gives the full path under the data folder and ends in a full stop.
    EXPECT_EQ(Reports, QStringList{QString::fromStdString("Cannot open file " + Disc.Path() + "banners.img.")});
    EXPECT_EQ(form.ComponentCount(), 1);
    EXPECT_EQ(form.BannerPresenter, nullptr);
    EXPECT_EQ(form.bannerImage->Picture(),
              QImage(QStringLiteral(COVERMENU_ASSETS_DIR "/bannerstrip.png")).convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(form.bannerTimer->HasHandler());
    EXPECT_FALSE(form.bannerTimer->Armed());
    form.bannerImageMouseMove(form.bannerImage, {}, 300, 50);
    EXPECT_FALSE(form.bannerImage->ShowHint());
}

TEST_F(ShellTest, MissingBannerPicturesAreNamedWithTheFoldersOwnLetters) {
    const std::string folder = Disc.Path() + "\xC4\x8Cten\xC3\xAD/";  // "Čtení/" as the file system names it
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    WriteBytes(folder + "banners.tbl", TableBytes(kBannerFields, {{"Prvi", "a.txt", "2"}}));
    // The data folder is the current directory, so the report's path carries the folder's own name
    // as decoded from the file system.
    QDir::setCurrent(QFile::decodeName(folder.c_str()));
    CreateForm();
    EXPECT_EQ(Reports, QStringList{QStringLiteral("Cannot open file ") + QFile::decodeName(Disc.Path().c_str()) +
                                   QStringLiteral("Čtení/banners.img.")});
}

}  // namespace
