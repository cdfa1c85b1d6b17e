/*
 * Tests how errors become the text shown to the user. FormatMessage may add a closing full stop,
 * Guarded runs a callable and sends whatever it throws to the report, and SetSink swaps where
 * reports go, returning the previous sink so each test can put it back. With no sink swapped in,
 * the report shows a message box, which one test answers from a zero-delay timer. The error types'
 * own what() strings are pinned as well.
 */
#include "toolkit/ErrorReport.h"
#include "toolkit/Errors.h"
#include "toolkit/Guard.h"

#include "ShownText.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(ErrorReportTest, AppendsFullStopOnlyAfterTextThatDoesNotEndInPunctuation) {
    const struct {
        QString message;
        QString shown;
    } cases[] = {{QStringLiteral("Cannot open file /d/a.img"), QStringLiteral("Cannot open file /d/a.img.")},
                 {QStringLiteral("List index out of bounds (3)"), QStringLiteral("List index out of bounds (3)")},
                 {QStringLiteral("Done."), QStringLiteral("Done.")},
                 {QStringLiteral("Really?"), QStringLiteral("Really?.")},
                 {QStringLiteral("dash-"), QStringLiteral("dash-")},
                 {QString(), QString()},
                 {QStringLiteral("č"), QStringLiteral("č.")}};
    // The cases show which endings stay as they are: a full stop, a closing parenthesis, a dash
    // and the empty string. A question mark or a plain letter, even a non-ASCII one, gets a full
    // stop added.
    for (const auto& c : cases) EXPECT_EQ(ErrorReport::FormatMessage(c.message), c.shown);
}

TEST(ErrorReportTest, GuardShowsTheErrorWithTheApplicationTitleAndCarriesOn) {
    QString shownTitle, shownText;
    int shown = 0;
    auto previous = ErrorReport::SetSink([&](const QString& title, const QString& text) {
        shownTitle = title;
        shownText = text;
        ++shown;
    });
    // The first call's open error is reported once; the second call still runs, so one failure
    // does not stop later work.
    Guarded([] { throw EFOpenError("/disc/banners.img"); });
    bool ranAfter = false;
    Guarded([&] { ranAfter = true; });
    ErrorReport::SetSink(previous);

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shownTitle, ErrorReport::ApplicationTitle());
    EXPECT_EQ(shownText, QStringLiteral("Cannot open file /disc/banners.img."));
    EXPECT_TRUE(ranAfter);
}

// Disc text is Windows-1250; a path is a file-system name, UTF-8 here.
TEST(ErrorReportTest, EachPartOfTheMessageKeepsItsOwnEncoding) {
    const struct {
        std::function<void()> fail;
        QString shown;
    } cases[] = {{[] { throw EFOpenError("/disc/\xC4\x8Cten\xC3\xAD/banners.img"); },
                  QStringLiteral("Cannot open file /disc/Čtení/banners.img.")},
                 {[] { throw Exception("\xC8itaj vi\x9A" "e"); }, QStringLiteral("Čitaj više.")},
                 {[] { throw std::runtime_error("\xC8itaj"); }, QStringLiteral("Čitaj.")},
                 {[] { throw 7; }, QStringLiteral("Unknown error.")}};
    for (const auto& c : cases) {
        QString shown;
        // The sink is swapped for each case, so each case's text is caught on its own; a thrown
        // int, which is no exception type, gets a fixed text.
        auto previous = ErrorReport::SetSink([&](const QString&, const QString& text) { shown = text; });
        Guarded(c.fail);
        ErrorReport::SetSink(previous);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(ErrorReportTest, TheBoxShowsMarkupInTheMessageAsItStands) {
    QString title, text;
    // The box is modal, so Guarded waits until it closes; this zero-delay timer runs inside the
    // box's event loop, reads its title and label, then accepts it so Guarded can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = ShownText(*box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
        box->accept();
    });
    Guarded([] { throw Exception("Neispravan zapis <b>7</b>"); });
    EXPECT_EQ(title, ErrorReport::ApplicationTitle());
    EXPECT_EQ(text, QStringLiteral("Neispravan zapis <b>7</b>."));
}

// what() holds the bare message with no full stop, which is added only when the report formats it;
// the path bytes pass through unchanged.
TEST(ErrorReportTest, ErrorMessagesAreTheSystemsOwn) {
    EXPECT_STREQ(EListError(18).what(), "List index out of bounds (18)");
    EXPECT_STREQ(EListError(-1).what(), "List index out of bounds (-1)");
    EXPECT_STREQ(EInvalidGraphic().what(), "Bitmap image is not valid");
    EXPECT_STREQ(EReadError().what(), "Stream read error");
    EXPECT_STREQ(EFOpenError("/disc/\xC4\x8Cten\xC3\xAD/banners.img").what(),
                 "Cannot open file /disc/\xC4\x8Cten\xC3\xAD/banners.img");
}

}  // namespace
