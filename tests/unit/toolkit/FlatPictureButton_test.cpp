/*
 * Tests the flat picture button: how it cuts a horizontal strip of square state images into
 * normal, disabled and pressed looks, greys a lone picture when disabled, and honours a
 * transparent colour. It also covers click and key handling, a throwing handler, the hint as a
 * plain-text tooltip and screen-reader name, focus moving up and down a column of buttons, and the
 * focus frame. Picture tests put the button on a coloured panel and read pixels from a grab of
 * that panel.
 */
#include "toolkit/ErrorReport.h"
#include "toolkit/Errors.h"
#include "toolkit/FlatPictureButton.h"

#include "ActiveWindow.h"
#include "ShownText.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The panel colour differs from every slice colour, so a pixel equal to it means the button drew
// nothing there.
const QRgb kBackground = qRgb(10, 20, 30);
// One colour per slice index, so a sampled pixel tells which slice is shown; Strip can therefore
// make at most four slices.
const QRgb kSlices[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};

// A strip of `count` square slices of side 20, each filled with its own colour.
Bitmap Strip(int count) {
    // For count 3 the image is 60 x 20, and slice i covers x from 20 * i to 20 * i + 19.
    QImage image(20 * count, 20, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) image.setPixel(i * 20 + x, y, kSlices[i]);
    Bitmap picture;
    picture.SetImage(image);
    return picture;
}

// The button on a plain coloured parent, as the bar would hold it.
struct ButtonOnPanel {
    // The panel owns the button as its child, so the raw pointer stays valid as long as the panel
    // lives.
    ButtonOnPanel() : Button(new TFlatPictureButton(&Panel)) {
        Panel.resize(60, 60);
        Panel.setAutoFillBackground(true);
        QPalette palette = Panel.palette();
        palette.setColor(QPalette::Window, QColor(kBackground));
        Panel.setPalette(palette);
        // The button sits at the panel's origin, leaving a 12-pixel rim of panel to its right and
        // below it.
        Button->setGeometry(0, 0, 48, 48);
    }
    // The glyph of side 20 sits centred on the 48 x 48 button, from 14 to 33.
    QRgb CentrePixel() { return Panel.grab().toImage().pixel(24, 24); }

    QWidget Panel;
    TFlatPictureButton* Button;
};

// True for any shade from black to white, for checks where the exact grey is not fixed.
bool IsGrey(QRgb colour) { return qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour); }

// One strip size and state, with the slice index expected at the glyph's centre.
struct StateCase {
    int Slices;
    bool Disabled;
    bool Pressed;
    int ShownSlice;
    // Shown greyed, as a disabled icon: a picture without a disabled image.
    bool Greyed = false;
};

class FlatPictureButtonStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(FlatPictureButtonStateTest, ShowsTheStateImageTheStripHolds) {
    const StateCase c = GetParam();
    ButtonOnPanel on;
    on.Button->SetGlyph(Strip(c.Slices));
    on.Button->setEnabled(!c.Disabled);
    on.Button->setDown(c.Pressed);
    EXPECT_EQ(on.Button->NumGlyphs(), c.Slices);
    const QRgb shown = on.CentrePixel();
    // A greyed case can only check that the pixel is grey and no longer the slice's own colour.
    if (c.Greyed) {
        EXPECT_TRUE(IsGrey(shown)) << std::hex << shown;
        EXPECT_NE(shown, kSlices[c.ShownSlice]);
    } else {
        EXPECT_EQ(shown, kSlices[c.ShownSlice]);
    }
    // Pixels 14 and 33 are the glyph's edge pixels; 12 and 35 lie just outside it, where the panel
    // must show through.
    const QImage shot = on.Panel.grab().toImage();
    EXPECT_EQ(shot.pixel(14, 14), shown);
    EXPECT_EQ(shot.pixel(33, 33), shown);
    EXPECT_EQ(shot.pixel(12, 24), kBackground);
    EXPECT_EQ(shot.pixel(35, 24), kBackground);
}

// With 2 slices, disabled shows slice 1 and pressed slice 0; with 3, disabled shows 1 and pressed
// 2; with 4, pressed shows 2. A single slice has no disabled image, so that case expects grey.
INSTANTIATE_TEST_SUITE_P(Strips, FlatPictureButtonStateTest,
                         testing::Values(StateCase{1, false, false, 0}, StateCase{1, true, false, 0, true},
                                         StateCase{2, false, false, 0}, StateCase{2, true, false, 1},
                                         StateCase{2, false, true, 0}, StateCase{3, false, true, 2},
                                         StateCase{3, true, false, 1}, StateCase{4, false, false, 0},
                                         StateCase{4, false, true, 2}),
                         [](const testing::TestParamInfo<StateCase>& testCase) {
                             const StateCase& c = testCase.param;
                             // Names read like 2ImagesDisabled; disabled is named first when both
                             // flags are set.
                             return std::to_string(c.Slices) + "Images" +
                                    (c.Disabled ? "Disabled" : c.Pressed ? "Pressed" : "Normal");
                         });

TEST(FlatPictureButtonTest, PictureOfAnotherWidthServesEveryStateWhole) {
    // A 30 x 20 picture whose left 15 columns take one colour and right 15 another; the test
    // expects it counted as one image, not cut into slices.
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(kSlices[0]);
    for (int y = 0; y < 20; ++y)
        for (int x = 15; x < 30; ++x) image.setPixel(x, y, kSlices[1]);
    Bitmap picture;
    picture.SetImage(image);
    ButtonOnPanel on;
    on.Button->SetGlyph(picture);
    on.Button->setEnabled(false);
    // Centred on the 48-wide button, the picture spans x from 9 to 38, so pixels 9 and 38 fall in
    // its two halves.
    const QImage shot = on.Panel.grab().toImage();
    EXPECT_EQ(on.Button->NumGlyphs(), 1);
    // Disabled, the whole picture is greyed: its two halves stay apart, each a grey of its own.
    for (const QRgb shown : {shot.pixel(9, 24), shot.pixel(38, 24)}) EXPECT_TRUE(IsGrey(shown)) << std::hex << shown;
    EXPECT_NE(shot.pixel(9, 24), shot.pixel(38, 24));
    on.Button->setEnabled(true);
    const QImage enabled = on.Panel.grab().toImage();
    EXPECT_EQ(enabled.pixel(9, 24), kSlices[0]);
    EXPECT_EQ(enabled.pixel(38, 24), kSlices[1]);
}

TEST(FlatPictureButtonTest, TransparentColourShowsWhatLiesBehind) {
    Bitmap picture = Strip(1);
    QImage image = picture.Image();
    // Only this one pixel takes the transparent colour, so only it should let the panel show.
    image.setPixel(5, 5, qRgb(255, 255, 255));
    picture.SetImage(image);
    picture.SetTransparentColor(qRgb(255, 255, 255));
    picture.SetTransparent(true);
    ButtonOnPanel on;
    on.Button->SetGlyph(picture);
    // Later changes to the caller's picture do not reach the button.
    picture.SetTransparent(false);
    const QImage shot = on.Panel.grab().toImage();
    // The glyph starts at 14, so 19,19 is the transparent pixel and 20,19 its opaque neighbour.
    EXPECT_EQ(shot.pixel(14 + 5, 14 + 5), kBackground);
    EXPECT_EQ(shot.pixel(14 + 6, 14 + 5), kSlices[0]);
}

// A press and a release at the same point, sent straight to the widget so no window has to be
// shown.
void Click(QWidget& widget, QPoint at) {
    const QPointF local(at);
    const QPointF global(widget.mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

TEST(FlatPictureButtonTest, ClickCallsTheHandlerWithTheButton) {
    ButtonOnPanel on;
    std::vector<QObject*> senders;
    on.Button->OnClick = [&](QObject* sender) { senders.push_back(sender); };
    // Point 24,24 is the button's centre.
    Click(*on.Button, QPoint(24, 24));
    EXPECT_EQ(senders, std::vector<QObject*>{on.Button});
}

TEST(FlatPictureButtonTest, FailingClickHandlerEndsInTheErrorReport) {
    std::vector<QString> shown;
    const auto previous = ErrorReport::SetSink([&](const QString&, const QString& text) { shown.push_back(text); });
    ButtonOnPanel on;
    // The exception must not leave sendEvent; its text reaches the sink unchanged, since it ends
    // in a parenthesis.
    on.Button->OnClick = [](QObject*) { throw EListError(7); };
    Click(*on.Button, QPoint(24, 24));
    ErrorReport::SetSink(previous);
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("List index out of bounds (7)")});
}

// What Qt sends when the pointer has rested on the button's middle.
void AskForTooltip(TFlatPictureButton& button) {
    // The local point and the global point name the same spot, the button's centre.
    QHelpEvent help(QEvent::ToolTip, QPoint(24, 24), button.mapToGlobal(QPoint(24, 24)));
    QApplication::sendEvent(&button, &help);
}

TEST(FlatPictureButtonTest, HintShowsOnlyWhileItsOwnSwitchIsOn) {
    ButtonOnPanel on;
    // If the button let the help event go on to its parent, "panel" would show; the off case
    // expects no tooltip at all.
    on.Panel.setToolTip(QStringLiteral("panel"));
    on.Panel.show();
    on.Button->SetHint(QStringLiteral("Igre i zabava"));
    // Off first: a hint once shown lingers a moment after it is hidden.
    for (const bool showHint : {false, true}) {
        on.Button->SetShowHint(showHint);
        AskForTooltip(*on.Button);
        EXPECT_EQ(ShownTooltip(), showHint ? QStringLiteral("Igre i zabava") : QString()) << showHint;
    }
}

TEST(FlatPictureButtonTest, GroupNameThatLooksLikeMarkupShowsAsItStands) {
    ButtonOnPanel on;
    on.Panel.show();
    on.Button->SetHint(QStringLiteral("Alati za <b>web</b>"));
    on.Button->SetShowHint(true);
    AskForTooltip(*on.Button);
    EXPECT_EQ(ShownTooltip(), QStringLiteral("Alati za <b>web</b>"));
    EXPECT_EQ(on.Button->Hint(), QStringLiteral("Alati za <b>web</b>"));
    // Hides the tooltip so it does not linger into later tests.
    QToolTip::hideText();
}

// A screen reader sees no picture: the hint is the button's name, as plain text, and nothing else.
TEST(FlatPictureButtonTest, TheHintNamesTheButtonForScreenReaders) {
    ButtonOnPanel on;
    on.Button->SetHint(QStringLiteral("Alati za <b>web</b>"));
    // The interface comes from Qt's accessibility cache and is not deleted by the test.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(on.Button);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Alati za <b>web</b>"));
    // The hint serves as the name only and is not repeated as a description.
    EXPECT_EQ(button->text(QAccessible::Description), QString());
}

// A key with its modifiers, and how many clicks pressing it should give.
struct KeyPress {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Clicks;
};

class FlatPictureButtonKeyTest : public testing::TestWithParam<KeyPress> {};

TEST_P(FlatPictureButtonKeyTest, EnterAndSpacePressIt) {
    ButtonOnPanel on;
    int clicks = 0;
    on.Button->OnClick = [&](QObject*) { ++clicks; };
    // Pressed while enabled it gives the expected clicks; pressed again while disabled it must add
    // none.
    QTest::keyClick(on.Button, GetParam().Key, GetParam().Modifiers);
    EXPECT_EQ(clicks, GetParam().Clicks);
    on.Button->setEnabled(false);
    QTest::keyClick(on.Button, GetParam().Key, GetParam().Modifiers);
    EXPECT_EQ(clicks, GetParam().Clicks);
}

// Control+Return and a letter key give no click.
INSTANTIATE_TEST_SUITE_P(Keys, FlatPictureButtonKeyTest,
                         testing::Values(KeyPress{Qt::Key_Return, Qt::NoModifier, 1},
                                         KeyPress{Qt::Key_Enter, Qt::KeypadModifier, 1},
                                         KeyPress{Qt::Key_Space, Qt::NoModifier, 1},
                                         KeyPress{Qt::Key_Return, Qt::ControlModifier, 0},
                                         KeyPress{Qt::Key_A, Qt::NoModifier, 0}));

// A column of buttons as the left bar holds them, 51 pixels apart; the second one disabled.
TEST(FlatPictureButtonTest, UpAndDownGoToTheNearestButtonAboveOrBelow) {
    QWidget bar;
    bar.resize(58, 300);
    std::vector<TFlatPictureButton*> buttons;
    // Buttons are made out of order, so focus must follow place, not creation: sorted by top, 3,
    // 54, 105 and 156 are buttons 1, 2, 0 and 3.
    for (const int top : {105, 3, 54, 156}) {
        buttons.push_back(new TFlatPictureButton(&bar));
        buttons.back()->setGeometry(5, top, 48, 48);
    }
    // The button at 54, between the top one and button 0, cannot take focus.
    buttons[2]->setEnabled(false);
    // Keyboard focus needs the window shown and active.
    ASSERT_TRUE(ShowActive(bar));
    buttons[1]->setFocus();
    std::vector<TFlatPictureButton*> visited;
    // From the top, Down skips the disabled button to reach button 0, Down again reaches button 3,
    // a third Down stays on the bottom one, and Up goes back to button 0.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        visited.push_back(static_cast<TFlatPictureButton*>(QApplication::focusWidget()));
    }
    EXPECT_EQ(visited, (std::vector<TFlatPictureButton*>{buttons[0], buttons[3], buttons[3], buttons[0]}));
}

TEST(FlatPictureButtonTest, TheFocusFrameShowsOnceTheKeysAreInUse) {
    ButtonOnPanel on;
    on.Button->SetGlyph(Strip(1));
    ASSERT_TRUE(ShowActive(on.Panel));
    on.Button->setFocus(Qt::MouseFocusReason);
    const auto framed = [&] {
        const QImage shot = on.Panel.grab().toImage();
        int dark = 0;
        // Counts frame-coloured pixels on row 2 across 44 columns, x 2 to 45; a dotted line lights
        // every other one, 22.
        for (int x = 2; x < 46; ++x) dark += shot.pixel(x, 2) == qRgb(0x24, 0x57, 0xA6);
        return dark;
    };
    // Focus given by the mouse alone draws no frame.
    EXPECT_EQ(framed(), 0);
    TabInto(*on.Button);
    EXPECT_EQ(framed(), 22);
}

}  // namespace
