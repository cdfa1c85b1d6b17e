#include "toolkit/ErrorReport.h"
#include "toolkit/Errors.h"
#include "toolkit/Guard.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorReportTest, AppendsFullStopOnlyAfterTextThatDoesNotEndInPunctuation) {
    EXPECT_EQ(ErrorReport::FormatMessage("Cannot open file /d/banners.img"), "Cannot open file /d/banners.img.");
    EXPECT_EQ(ErrorReport::FormatMessage("List index out of bounds (3)"), "List index out of bounds (3)");
    EXPECT_EQ(ErrorReport::FormatMessage("Done."), "Done.");
    EXPECT_EQ(ErrorReport::FormatMessage("Really?"), "Really?.");
    EXPECT_EQ(ErrorReport::FormatMessage("dash-"), "dash-");
    EXPECT_EQ(ErrorReport::FormatMessage(""), "");
    EXPECT_EQ(ErrorReport::FormatMessage("\xE8"), "\xE8.");
}

TEST(ErrorReportTest, GuardShowsTheErrorWithTheApplicationTitleAndCarriesOn) {
    QString shownTitle, shownText;
    int shown = 0;
    auto previous = ErrorReport::SetSink([&](const QString& title, const QString& text) {
        shownTitle = title;
        shownText = text;
        ++shown;
    });
    Guarded([] { throw EFOpenError("/disc/banners.img"); });
    bool ranAfter = false;
    Guarded([&] { ranAfter = true; });
    ErrorReport::SetSink(previous);

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shownTitle, ErrorReport::ApplicationTitle());
    EXPECT_EQ(shownText, QStringLiteral("Cannot open file /disc/banners.img."));
    EXPECT_TRUE(ranAfter);
}

TEST(ErrorReportTest, ErrorMessagesAreTheSystemsOwn) {
    EXPECT_STREQ(EListError(18).what(), "List index out of bounds (18)");
    EXPECT_STREQ(EListError(-1).what(), "List index out of bounds (-1)");
    EXPECT_STREQ(EInvalidGraphic().what(), "Bitmap image is not valid");
    EXPECT_STREQ(EReadError().what(), "Stream read error");
}

}  // namespace
