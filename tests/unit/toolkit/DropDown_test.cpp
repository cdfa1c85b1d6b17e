/*
 * Checks that the drop-down passes Enter, from the main keys or the keypad, to its OnEnter handler
 * while the arrows still pick the entry, and that an exception thrown by that handler reaches the
 * error report's sink as text.
 */
#include "toolkit/DropDown.h"

#include "toolkit/ErrorReport.h"
#include "toolkit/Errors.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(DropDownTest, EnterGoesToItsHandlerAndArrowsStillChooseAnEntry) {
    TDropDown list;
    list.addItems({QStringLiteral("SVE"), QStringLiteral("demo")});
    int entered = 0;
    list.OnEnter = [&] { ++entered; };
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(list.currentText(), QStringLiteral("demo"));
    // Return and keypad Enter each count once, and the single Down moved the choice from the first
    // entry to the second.
    EXPECT_EQ(entered, 2);
    EXPECT_FALSE(list.isEditable());
}

TEST(DropDownTest, AFailingHandlerEndsInTheErrorReport) {
    QStringList shown;
    const auto previous = ErrorReport::SetSink([&](const QString&, const QString& text) { shown << text; });
    TDropDown list;
    list.OnEnter = [] { throw EListError(4); };
    QTest::keyClick(&list, Qt::Key_Return);
    ErrorReport::SetSink(previous);
    EXPECT_EQ(shown, QStringList{QStringLiteral("List index out of bounds (4)")});
}

}  // namespace
