/*
 * Checks that TClickLabel runs its OnClick callback for a left click, for Return, keypad Enter and
 * Space, and for a screen reader's press action, and that it presents itself as a link named by
 * its text.
 */
#include "toolkit/ClickLabel.h"

#include "SendMouse.h"

#include <QAccessibleInterface>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// An address on a page: a click, its keys and a screen reader's action all open it.
class ClickLabelTest : public ::testing::Test {
protected:
    ClickLabelTest() {
        Label.setText(QStringLiteral("http://igre.example/<b>"));
        Label.resize(150, 14);
        // Every path under test ends in OnClick, so Clicks counts them.
        Label.OnClick = [this] { ++Clicks; };
    }

    TClickLabel Label;
    int Clicks = 0;
};

TEST_F(ClickLabelTest, ScreenReadersSeeALinkNamedByItsAddressThatTheirActionOpens) {
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(&Label);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), QStringLiteral("http://igre.example/<b>"));
    ASSERT_NE(link->actionInterface(), nullptr);
    EXPECT_EQ(link->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ClickLabelTest, EnterAndSpaceAreItsClickAsThePointersIs) {
    Press(Label, Qt::LeftButton, {5, 5});
    Release(Label, Qt::LeftButton, {5, 5});
    QTest::keyClick(&Label, Qt::Key_Return);
    QTest::keyClick(&Label, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&Label, Qt::Key_Space);
    // Return with Control and a plain letter key must not click, leaving four: the mouse click and
    // three keys.
    QTest::keyClick(&Label, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(&Label, Qt::Key_X);
    EXPECT_EQ(Clicks, 4);
}

}  // namespace
