/*
 * Drives the main window's title bar through pointer events sent to its banner picture. A left
 * drag that starts inside the bar moves the window, and a left release in one of two corner zones
 * minimizes or closes it. Hovering those zones sets and updates the tooltip, and the bar refuses
 * position and width changes. Each test gets a freshly shown form from the shell fixture.
 */
#include "shell/TitleBar.h"

#include "ShellFixture.h"
#include "toolkit/Errors.h"
#include "toolkit/PictureControl.h"
#include "unit/toolkit/SendMouse.h"
#include "unit/toolkit/ShownText.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

// The title bar on a shown main window, driven through the strip picture's own
// pointer events.
class TitleBarTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CreateForm().show();
        // Taken after show, so every Moved result is relative to where the visible window started.
        Start = Form->pos();
    }

    QPoint Moved() const { return Form->pos() - Start; }
    // Press, Move and Release are aimed here in the picture's own coordinates.
    TPictureControl& Strip() { return *Form->bannerImage; }

    QPoint Start;
};

struct DragCase {
    const char* name;
    Qt::MouseButton button;
    QPoint press;
    QPoint to;
    QPoint moved;
    // Lets gtest print a case by its name rather than as raw bytes.
    friend void PrintTo(const DragCase& test, std::ostream* out) { *out << test.name; }
};

class DragTest : public TitleBarTest, public ::testing::WithParamInterface<DragCase> {};

// A press at (300, 8) and a move to (310, 12) shift the window by (10, 4). Presses in column 0, in
// row 0, in row 17 or below, or with another button leave it in place.
TEST_P(DragTest, WindowFollowsALeftDragThatStartedInsideTheBar) {
    const DragCase& drag = GetParam();
    Press(Strip(), drag.button, drag.press);
    Move(Strip(), drag.button, drag.to);
    EXPECT_EQ(Moved(), drag.moved);
}

// Once armed, the window keeps following off the strip: (-50, 200) minus (300, 8) gives (-350,
// 192).
INSTANTIATE_TEST_SUITE_P(
    Presses, DragTest,
    ::testing::Values(DragCase{"TenRightFourDown", Qt::LeftButton, {300, 8}, {310, 12}, {10, 4}},
                      DragCase{"BottomEdgeOfTheBar", Qt::LeftButton, {300, 16}, {310, 20}, {10, 4}},
                      DragCase{"OffTheStripWhileCaptured", Qt::LeftButton, {300, 8}, {-50, 200}, {-350, 192}},
                      DragCase{"LeftColumnDoesNotArm", Qt::LeftButton, {0, 8}, {10, 12}, {0, 0}},
                      DragCase{"TopRowDoesNotArm", Qt::LeftButton, {300, 0}, {310, 4}, {0, 0}},
                      DragCase{"BelowTheBar", Qt::LeftButton, {300, 17}, {310, 21}, {0, 0}},
                      DragCase{"BannerArea", Qt::LeftButton, {100, 50}, {110, 54}, {0, 0}},
                      DragCase{"RightButton", Qt::RightButton, {300, 8}, {310, 12}, {0, 0}},
                      DragCase{"MiddleButton", Qt::MiddleButton, {300, 8}, {310, 12}, {0, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

// A move reported with no button held does not drag, and after the release a left-button move no
// longer does either.
TEST_F(TitleBarTest, ReleaseDisarmsTheDragAndAMoveWithoutTheButtonDoesNothing) {
    Press(Strip(), Qt::LeftButton, {300, 8});
    Move(Strip(), Qt::NoButton, {310, 12});
    EXPECT_EQ(Moved(), QPoint(0, 0));
    Release(Strip(), Qt::LeftButton, {300, 8});
    Move(Strip(), Qt::LeftButton, {310, 12});
    EXPECT_EQ(Moved(), QPoint(0, 0));
}

enum class Outcome { Nothing, Minimized, Closed };

struct ReleaseCase {
    const char* name;
    Qt::MouseButton button;
    QPoint at;
    Outcome outcome;
    friend void PrintTo(const ReleaseCase& test, std::ostream* out) { *out << test.name; }
};

class ZoneTest : public TitleBarTest, public ::testing::WithParamInterface<ReleaseCase> {};

// The press is made away from the zones: only where the button comes up counts.
TEST_P(ZoneTest, ReleaseActsOnTheZoneUnderThePointer) {
    const ReleaseCase& release = GetParam();
    // This press also arms a drag, so the Moved check shows that a release without motion moves
    // nothing.
    Press(Strip(), release.button, {300, 8});
    Release(Strip(), release.button, release.at);
    EXPECT_EQ(Form->isMinimized(), release.outcome == Outcome::Minimized);
    EXPECT_EQ(Form->isVisible(), release.outcome != Outcome::Closed);
    EXPECT_EQ(Moved(), QPoint(0, 0));
}

// Minimize answers on x 593 to 608 and close on x 625 to 640, both only for rows 0 to 14 and only
// for the left button; x 640 closes although it lies just right of the strip.
INSTANTIATE_TEST_SUITE_P(
    Releases, ZoneTest,
    ::testing::Values(ReleaseCase{"MinimizeLowerLeft", Qt::LeftButton, {593, 14}, Outcome::Minimized},
                      ReleaseCase{"MinimizeUpperRight", Qt::LeftButton, {608, 0}, Outcome::Minimized},
                      ReleaseCase{"LeftOfMinimize", Qt::LeftButton, {592, 14}, Outcome::Nothing},
                      ReleaseCase{"BelowMinimize", Qt::LeftButton, {593, 15}, Outcome::Nothing},
                      ReleaseCase{"BetweenTheZones", Qt::LeftButton, {615, 5}, Outcome::Nothing},
                      ReleaseCase{"CloseTopLeft", Qt::LeftButton, {625, 0}, Outcome::Closed},
                      ReleaseCase{"CloseJustRightOfTheStrip", Qt::LeftButton, {640, 14}, Outcome::Closed},
                      ReleaseCase{"LeftOfClose", Qt::LeftButton, {624, 0}, Outcome::Nothing},
                      ReleaseCase{"BelowClose", Qt::LeftButton, {630, 15}, Outcome::Nothing},
                      ReleaseCase{"RightButtonInClose", Qt::RightButton, {630, 5}, Outcome::Nothing},
                      ReleaseCase{"MiddleButtonInMinimize", Qt::MiddleButton, {600, 5}, Outcome::Nothing}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TitleBarTest, HotZonesShowTheirTooltips) {
    const struct {
        QPoint at;
        bool shown;
        const char* hint;
    } cases[] = {{{593, 14}, true, "Minimize"}, {{608, 0}, true, "Minimize"}, {{615, 5}, false, ""},
                 {{625, 0}, true, "Close"},     {{639, 14}, true, "Close"},   {{630, 15}, false, ""},
                 {{300, 8}, false, ""},         {{630, 16}, false, ""},       {{100, 40}, false, ""}};
    for (const auto& hover : cases) {
        SCOPED_TRACE(testing::Message() << hover.at.x() << "," << hover.at.y());
        Move(Strip(), Qt::NoButton, hover.at);
        // Outside the zones, including the drag band at (300, 8), ShowHint is false and the hint
        // text is not compared.
        EXPECT_EQ(Strip().ShowHint(), hover.shown);
        if (hover.shown) {
            EXPECT_EQ(Strip().Hint(), QString::fromLatin1(hover.hint));
        }
    }
}

TEST_F(TitleBarTest, TooltipOnScreenFollowsThePointerFromZoneToZone) {
    Move(Strip(), Qt::NoButton, {600, 5});
    // The help event is what puts the tooltip on screen; the next move into the close zone must
    // change that shown text by itself.
    QHelpEvent help(QEvent::ToolTip, {600, 5}, Strip().mapToGlobal(QPoint(600, 5)));
    QCoreApplication::sendEvent(&Strip(), &help);
    EXPECT_EQ(ShownTooltip(), QStringLiteral("Minimize"));
    Move(Strip(), Qt::NoButton, {630, 5});
    EXPECT_EQ(ShownTooltip(), QStringLiteral("Close"));
    // Hides it so no tooltip lingers into later tests.
    QToolTip::hideText();
}

TEST_F(TitleBarTest, OnlyTheHeightMayBeWritten) {
    TMyComponent& titlebar = *Form->GetComponent(0);
    const struct {
        void (TMyComponent::*write)(std::int32_t);
        const char* message;
    } refused[] = {{&TMyComponent::SetTop, "Can't move titlebar"},
                   {&TMyComponent::SetLeft, "Can't move titlebar"},
                   {&TMyComponent::SetWidth, "Can't resize titlebar"}};
    for (const auto& write : refused) {
        try {
            (titlebar.*write.write)(5);
            // Reached only when the setter returned without throwing Exception.
            ADD_FAILURE() << "accepted a write that changes " << write.message;
        } catch (const Exception& error) {
            EXPECT_STREQ(error.what(), write.message);
        }
    }
    // Height is the one write accepted, and afterwards the bar still sits at (0, 0) with width
    // 640.
    titlebar.SetHeight(20);
    EXPECT_EQ(QRect(titlebar.GetLeft(), titlebar.GetTop(), titlebar.GetWidth(), titlebar.GetHeight()), QRect(0, 0, 640, 20));
}

}  // namespace
