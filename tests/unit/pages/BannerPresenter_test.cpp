/*
 * Checks TBannerPresenter, which paints the current banner unscaled into the strip's 640×90
 * picture at the fixed rectangle 167,22 sized 480×60. It moves to the next banner on each Tick,
 * keeps the timer armed for the shown banner's duration in seconds, and stops on a zero or
 * negative duration. Releasing the left button opens the shown banner's action through the shell,
 * and moving inside sets the strip's hint. The fixture builds the form, strip, timer and recording
 * shell before the presenter that refers to them.
 */
#include "pages/BannerPresenter.h"
#include "fixtures/BannerFixture.h"
#include "toolkit/Errors.h"
#include "toolkit/PictureControl.h"
#include "toolkit/ShellExecute.h"
#include "toolkit/WindowTimer.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

// The strip's own colour differs from every banner colour, so a pixel shows whether a banner
// covered it.
constexpr QRgb kStrip = 0xFF808080;
// Shown recognises exactly these four colours, one per banner position.
const QRgb kColours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};

// The default 480×60 size matches the banner rectangle exactly.
std::unique_ptr<Bitmap> SolidPicture(QRgb colour, int width = 480, int height = 60) {
    auto picture = std::make_unique<Bitmap>();
    picture->SetImage(SolidImage(colour, width, height));
    return picture;
}

// The main window's strip and timer as the presenter meets them, with a shell
// that records instead of opening.
class BannerPresenterTest : public ::testing::Test {
protected:
    // The strip gets a 640×90 picture in one colour before any banner is drawn over it.
    BannerPresenterTest() : Strip(&Form) {
        QImage picture(640, 90, QImage::Format_RGB32);
        picture.fill(kStrip);
        Strip.SetPicture(picture);
    }

    // Each banner's action is "action N", where N is its position in the list, and its default
    // picture takes the colour at that index.
    TBanner& AddBanner(std::int32_t duration, std::unique_ptr<Bitmap> picture = nullptr) {
        const auto index = Presenter.Banners().Count();
        TBanner& banner = Presenter.Banners().AddNew();
        banner.SetDuration(duration);
        banner.SetAction("action " + std::to_string(index));
        banner.SetBitmap(picture ? std::move(picture) : SolidPicture(kColours[index]));
        return banner;
    }

    // Reads from the strip's picture, which is where the presenter draws.
    QRgb Pixel(int x, int y) const { return Strip.Picture().pixel(x, y); }

    // Which banner's pixels fill the banner area; -1 for the strip's own picture.
    int Shown() const {
        // (300,50) lies inside the banner rectangle 167..646 × 22..81, so any banner with a
        // picture covers it.
        for (int i = 0; i < 4; ++i)
            if (Pixel(300, 50) == kColours[i]) return i;
        return -1;
    }

    QWidget Form;
    TPictureControl Strip;
    TWindowTimer Timer;
    TRecordingShell Shell;
    // Declared last, so it is built after the objects it refers to and destroyed before them.
    TBannerPresenter Presenter{Form, Strip, Timer, Shell};
};

// The expected banner, timer interval and armed state after one step.
struct Step {
    int shown;
    std::uint32_t interval;
    bool armed;
};

struct Rotation {
    const char* name;
    std::vector<std::int32_t> durations;
    // After Start, then after each Tick.
    std::vector<Step> steps;
};

class BannerRotationTest : public BannerPresenterTest, public ::testing::WithParamInterface<Rotation> {};

// The interval is the duration times 1000 ms, e.g. 5 s gives 5000. A duration of 0 or less leaves
// the timer disarmed and the banner held.
TEST_P(BannerRotationTest, EachBannerStaysForItsDurationAndZeroHoldsForGood) {
    for (auto duration : GetParam().durations) AddBanner(duration);
    Presenter.Start();
    for (size_t i = 0; i < GetParam().steps.size(); ++i) {
        SCOPED_TRACE(i);
        // Step 0 checks the state Start leaves; each later step follows one Tick.
        if (i > 0) Presenter.Tick();
        const Step& step = GetParam().steps[i];
        EXPECT_EQ(Shown(), step.shown);
        EXPECT_EQ(Timer.Interval(), step.interval);
        EXPECT_EQ(Timer.Armed(), step.armed);
    }
}

// 2147483 s gives 2147483000 ms, which still fits under INT_MAX. 2147484 s would give 2147484000,
// which does not, so both it and INT_MAX are clamped to kMaxInterval. In
// "three_hold_on_the_second" the second banner's 0 stops the rotation, so the third is never
// shown.
INSTANTIATE_TEST_SUITE_P(
    Durations, BannerRotationTest,
    ::testing::Values(Rotation{"one_of_5s_returns", {5}, {{0, 5000, true}, {0, 5000, true}}},
                      Rotation{"three_hold_on_the_second", {3, 0, 4}, {{0, 3000, true}, {1, 0, false}}},
                      Rotation{"two_alternate", {2, 7}, {{0, 2000, true}, {1, 7000, true}, {0, 2000, true}}},
                      Rotation{"first_holds", {0, 4}, {{0, 0, false}}},
                      Rotation{"negative_holds", {-5, 4}, {{0, 0, false}}},
                      Rotation{"longest_that_fits", {2147483}, {{0, 2147483000u, true}}},
                      Rotation{"too_long_is_clamped", {2147484}, {{0, TWindowTimer::kMaxInterval, true}}},
                      Rotation{"largest_is_clamped", {INT_MAX}, {{0, TWindowTimer::kMaxInterval, true}}}),
    [](const auto& rotation) { return std::string(rotation.param.name); });

// With no banners, Start sets no timer handler, and mouse events neither open nor hint.
TEST_F(BannerPresenterTest, WithoutBannersTheStripStaysAndNothingAnswers) {
    Presenter.Start();
    Presenter.MouseUp(&Strip, TMouseButton::mbLeft, {}, 300, 50);
    Presenter.MouseMoveInside(&Strip, {}, 300, 50);
    EXPECT_EQ(Shown(), -1);
    EXPECT_FALSE(Timer.HasHandler());
    EXPECT_FALSE(Timer.Armed());
    EXPECT_TRUE(Shell.Opened.empty());
    EXPECT_TRUE(Strip.Hint().isEmpty());
}

// Each pixel records its source column in red (x % 256) and green (x / 256) and its row in blue.
// So strip (167,22) must be source (0,0), and strip (639,81) source (472,59). The strip's edge at
// 640 cuts off source columns 473 to 479.
TEST_F(BannerPresenterTest, DrawsUnscaledAt167By22CutAtTheStripsEdge) {
    QImage gradient(480, 60, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 480; ++x) gradient.setPixel(x, y, qRgb(x % 256, x / 256, y));
    auto picture = std::make_unique<Bitmap>();
    picture->SetImage(gradient);
    AddBanner(5, std::move(picture));
    Presenter.Start();

    EXPECT_EQ(Strip.Picture().size(), QSize(640, 90));
    EXPECT_EQ(Pixel(167, 22), qRgb(0, 0, 0));
    EXPECT_EQ(Pixel(639, 81), qRgb(472 % 256, 1, 59));  // the last visible column is the banner's 473rd
    EXPECT_EQ(Pixel(166, 22), kStrip);
    EXPECT_EQ(Pixel(167, 21), kStrip);
    EXPECT_EQ(Pixel(300, 82), kStrip);
}

// The second, 300×40 banner covers only 167..466 × 22..61. The strip is not cleared between
// banners, so outside that area the first banner's red remains.
TEST_F(BannerPresenterTest, ASmallerBannerLeavesTheRestOfTheOneBefore) {
    AddBanner(5, SolidPicture(kColours[0]));
    AddBanner(5, SolidPicture(kColours[2], 300, 40));
    Presenter.Start();
    Presenter.Tick();
    EXPECT_EQ(Pixel(167, 22), kColours[2]);
    EXPECT_EQ(Pixel(466, 61), kColours[2]);
    EXPECT_EQ(Pixel(467, 22), kColours[0]);
    EXPECT_EQ(Pixel(167, 62), kColours[0]);
    EXPECT_EQ(Pixel(639, 81), kColours[0]);
}

// The second banner has an empty bitmap, so the first banner's picture stays. Its 8 s interval and
// its action still take effect.
TEST_F(BannerPresenterTest, ABannerWithoutPictureChangesHintActionAndTimingOnly) {
    AddBanner(3);
    AddBanner(8, std::make_unique<Bitmap>());
    Presenter.Start();
    Presenter.Tick();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Timer.Interval(), 8000u);
    Presenter.OpenAction();
    EXPECT_EQ(Shell.Opened, QStringList{QStringLiteral("action 1")});
}

// MouseDown, a right release and a middle release open nothing. Each left release opens the action
// of the banner shown at that moment. A banner with an empty action opens nothing, so the count
// stays at 2.
TEST_F(BannerPresenterTest, LeftReleaseOpensTheShownBannersActionAndNothingElseDoes) {
    AddBanner(3);
    AddBanner(3).SetAction("https://www.korvan.hr/\xE8lanak");
    Presenter.Start();
    Presenter.MouseDown(&Strip, TMouseButton::mbLeft, {}, 300, 50);
    Presenter.MouseUp(&Strip, TMouseButton::mbRight, {}, 300, 50);
    Presenter.MouseUp(&Strip, TMouseButton::mbMiddle, {}, 300, 50);
    EXPECT_TRUE(Shell.Opened.empty());
    Presenter.MouseUp(&Strip, TMouseButton::mbLeft, {}, 300, 50);
    Presenter.Tick();
    Presenter.MouseUp(&Strip, TMouseButton::mbLeft, {}, 300, 50);
    EXPECT_EQ(Shell.Opened, (QStringList{QStringLiteral("action 0"), QStringLiteral("https://www.korvan.hr/članak")}));
    AddBanner(3).SetAction("");
    Presenter.ShowAt(2);
    Presenter.MouseUp(&Strip, TMouseButton::mbLeft, {}, 300, 50);
    EXPECT_EQ(Shell.Opened.size(), 2u);
}

// The hint is taken when the mouse moves. A Tick does not refresh it, so it keeps the first
// banner's text until the next move inside. A move outside turns the hint off.
TEST_F(BannerPresenterTest, HoverShowsTheHintTakenAtTheLastMove) {
    AddBanner(3).SetHint("\xC8itaj vi\x9A" "e");  // "Čitaj više"
    AddBanner(3).SetHint("Drugi");
    Presenter.Start();
    Presenter.MouseMoveInside(&Strip, {}, 300, 50);
    EXPECT_TRUE(Strip.ShowHint());
    EXPECT_EQ(Strip.Hint(), QStringLiteral("Čitaj više"));
    Presenter.Tick();
    EXPECT_EQ(Strip.Hint(), QStringLiteral("Čitaj više"));
    Strip.SetShowHint(false);
    Presenter.MouseMoveOutside(&Strip, {}, 10, 5);
    EXPECT_FALSE(Strip.ShowHint());
    Presenter.MouseMoveInside(&Strip, {}, 300, 50);
    EXPECT_EQ(Strip.Hint(), QStringLiteral("Drugi"));
}

// With three banners, ShowAt(3) is ignored, and both the picture and CurrentIndex stay at 2.
TEST_F(BannerPresenterTest, ShowAtIgnoresPositionsOutsideTheList) {
    for (int i = 0; i < 3; ++i) AddBanner(0);
    Presenter.Start();
    Presenter.ShowAt(2);
    EXPECT_EQ(Shown(), 2);
    Presenter.ShowAt(3);
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(Presenter.Banners().CurrentIndex(), 2);
}

// Each setter throws Exception with its own message, and the rectangle stays 167, 22, 480, 60
// after every attempt.
TEST_F(BannerPresenterTest, RectangleIsFixed) {
    struct Case {
        void (TBannerPresenter::*write)(std::int32_t);
        const char* message;
    };
    const Case cases[] = {{&TBannerPresenter::SetTop, "Can't move titlebar"},
                          {&TBannerPresenter::SetLeft, "Can't move titlebar"},
                          {&TBannerPresenter::SetHeight, "Can't resize titlebar"},
                          {&TBannerPresenter::SetWidth, "Can't resize titlebar"}};
    for (const auto& c : cases) {
        try {
            (Presenter.*c.write)(5);
            ADD_FAILURE() << c.message;
        } catch (const Exception& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(Presenter.GetLeft(), 167);
    EXPECT_EQ(Presenter.GetTop(), 22);
    EXPECT_EQ(Presenter.GetWidth(), 480);
    EXPECT_EQ(Presenter.GetHeight(), 60);
}

// Leaving the scope destroys the presenter, which must disarm the timer and remove its handler.
TEST(BannerPresenterLifetimeTest, DisposingOfThePresenterStopsTheTimer) {
    QWidget form;
    TPictureControl strip(&form);
    TWindowTimer timer;
    TRecordingShell shell;
    {
        TBannerPresenter presenter(form, strip, timer, shell);
        presenter.Banners().AddNew().SetDuration(5);
        presenter.Start();
        ASSERT_TRUE(timer.Armed());
    }
    EXPECT_FALSE(timer.Armed());
    EXPECT_FALSE(timer.HasHandler());
}

}  // namespace
