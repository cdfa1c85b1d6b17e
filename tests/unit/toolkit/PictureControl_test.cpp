/*
 * Tests how the picture control passes pointer events to its handlers: a left press captures the
 * pointer so moves and the release beyond the picture still arrive, other buttons do not, and a
 * double click is reported first as such and then also as a press. The hint shows as plain text
 * only while switched on. The fixture logs each handler call as a line of text, and the events go
 * straight to the control through SendMouse.h.
 */
#include "toolkit/PictureControl.h"

#include "SendMouse.h"
#include "ShownText.h"

#include <QHelpEvent>
#include <QTemporaryDir>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 100 x 50 picture control that writes down what its handlers receive.
class PictureControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Control.SetPicture(QImage(100, 50, QImage::Format_RGB32));
        Control.resize(100, 50);
        Control.OnMouseDown = [this](QObject*, TMouseButton, TShiftState shift, int x, int y) { Note("down", shift, x, y); };
        Control.OnMouseUp = [this](QObject*, TMouseButton, TShiftState shift, int x, int y) { Note("up", shift, x, y); };
        Control.OnMouseMove = [this](QObject*, TShiftState shift, int x, int y) { Note("move", shift, x, y); };
        Control.OnDblClick = [this](QObject*, TShiftState shift, int x, int y) { Note("dblclick", shift, x, y); };
    }

    // An entry reads like "down 10,10", with " double" added when the shift state holds ssDouble.
    void Note(const char* what, TShiftState shift, int x, int y) {
        std::string entry = std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
        if (shift.testFlag(TShiftFlag::ssDouble)) entry += " double";
        Log.push_back(entry);
    }

    // What Qt sends when the pointer has rested on the control.
    void AskForTooltip() {
        QHelpEvent help(QEvent::ToolTip, {20, 20}, Control.mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(&Control, &help);
    }

    TPictureControl Control;
    std::vector<std::string> Log;
};

using Calls = std::vector<std::string>;

TEST_F(PictureControlTest, OnlyTheLeftButtonKeepsThePointerOutsideThePicture) {
    const struct {
        Qt::MouseButton button;
        Calls seen;
    } cases[] = {{Qt::LeftButton, {"down 10,10", "move -20,80", "up 150,-3"}},
                 {Qt::RightButton, {"down 10,10"}},
                 {Qt::MiddleButton, {"down 10,10"}}};
    // With the left button held, the move to -20,80 and the release at 150,-3, both outside the
    // 100 x 50 picture, still reach the handlers; with the right or middle button only the press
    // does.
    for (const auto& held : cases) {
        SCOPED_TRACE(held.button);
        Log.clear();
        Press(Control, held.button, {10, 10});
        Move(Control, held.button, {-20, 80});
        Release(Control, held.button, {150, -3});
        EXPECT_EQ(Log, held.seen);
    }
}

TEST_F(PictureControlTest, CaptureEndsWithTheLeftRelease) {
    Press(Control, Qt::LeftButton, {10, 10});
    Release(Control, Qt::LeftButton, {20, 20});
    Move(Control, Qt::NoButton, {200, 20});
    Release(Control, Qt::RightButton, {200, 20});
    // After the left release, a move and a right release outside the picture reach no handler, so
    // the capture has ended.
    EXPECT_EQ(Log, Calls({"down 10,10", "up 20,20"}));
}

TEST_F(PictureControlTest, SecondPressOfADoubleClickIsStillAPress) {
    SendMouse(Control, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {30, 40});
    Move(Control, Qt::LeftButton, {-5, 40});
    SendMouse(Control, QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton, {30, 40});
    // A left double click gives a dblclick entry then a down entry, both flagged double; a right
    // double click gives only the down entry.
    EXPECT_EQ(Log, Calls({"dblclick 30,40 double", "down 30,40 double", "move -5,40", "down 30,40 double"}));
}

TEST_F(PictureControlTest, TooltipShowsOnlyWhileTheHintIsSwitchedOn) {
    Control.show();
    const QString hint = QStringLiteral("Kliknite za više");
    Control.SetHint(hint);
    for (const bool on : {false, true}) {
        Control.SetShowHint(on);
        AskForTooltip();
        // Off must show a tooltip other than the hint, and on must show exactly the hint.
        EXPECT_EQ(ShownTooltip() == hint, on);
    }
    QToolTip::hideText();
}

TEST_F(PictureControlTest, HintThatLooksLikeMarkupShowsAsItStands) {
    // A picture that would show in the tooltip, and take the text's place, if the hint were read as markup.
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(picture));
    Control.show();
    Control.SetShowHint(true);
    for (const QString& hint :
         {QStringLiteral("Najbolji editor za <HTML> stranice"), QStringLiteral("<img src=\"%1\">").arg(picture)}) {
        Control.SetHint(hint);
        AskForTooltip();
        // Neither a tag-like word nor an image tag may change the text the tooltip shows.
        EXPECT_EQ(ShownTooltip(), hint);
    }
    // Hides the tooltip so it does not linger into later tests.
    QToolTip::hideText();
}

}  // namespace
