/*
 * Tests the painted list, which holds no items of its own but reads them through a TPaintedItems
 * source, and offers them to screen readers, to the keyboard and as a focus frame. RowsOfText
 * supplies rows and places that tests change in place, calling ItemsChanged where the list must
 * notice. The fixture puts a picture control and the list on one window; the table fixture reuses
 * it with the Table role and three-column rows.
 */
#include "toolkit/PaintedList.h"

#include "ActiveWindow.h"
#include "toolkit/PaintedItems.h"
#include "toolkit/PictureControl.h"

#include <QAccessibleInterface>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QRgb kPicture = qRgb(0xE0, 0xE3, 0xFF);
const QRgb kFrameDark = qRgb(0x24, 0x57, 0xA6);

// Rows of text drawn 20 pixels high from (10, 10) of the picture, `Shown` of them in sight.
class RowsOfText : public TPaintedItems {
public:
    // One inner vector per item and one string per column; ColumnCount reads the first row, so
    // Rows must not be empty when it is called.
    std::vector<std::vector<QString>> Rows;
    int CurrentRow = 0;
    // Index of the first item in sight; items before it, or at FirstShown + Shown and beyond, have
    // no place.
    int FirstShown = 0;
    int Shown = 3;
    // When false no item reports itself selected, not even the current one.
    bool Highlighted = true;

    int Count() const override { return static_cast<int>(Rows.size()); }
    int ColumnCount() const override { return static_cast<int>(Rows.front().size()); }
    QString Text(int item, int column) const override { return Rows[item][column]; }
    QString ColumnName(int column) const override { return QStringLiteral("column %1").arg(column); }
    int Current() const override { return CurrentRow; }
    bool Selected(int item) const override { return Highlighted && item == CurrentRow; }
    // With FirstShown 1, item 1 gets 10,10 and item 2 gets 10,30; item 0 and, with Shown 3, item 4
    // get an empty rectangle, which the list reports as invisible.
    QRect Place(int item) const override {
        const int row = item - FirstShown;
        if (row < 0 || row >= Shown) return {};
        return {10, 10 + 20 * row, 100, 20};
    }
};

// A picture with a painted list over part of it, as a page holds its rows.
class PaintedListTest : public ::testing::Test {
protected:
    // The role picks a plain list or a table; the name is what screen readers read for the whole
    // control.
    explicit PaintedListTest(QAccessible::Role role = QAccessible::List)
        : Picture(new TPictureControl(&Window)), List(new TPaintedList(&Window, role, QStringLiteral("Programi"))) {
        Window.resize(200, 120);
        QImage picture(200, 120, QImage::Format_RGB32);
        picture.fill(kPicture);
        Picture->SetPicture(picture);
        Picture->setGeometry(0, 0, 200, 120);
        // Covers 100 x 60 of the picture, room for three 20-pixel rows, where Place puts them.
        List->setGeometry(10, 10, 100, 60);
        Items.Rows = {{QStringLiteral("Šah")}, {QStringLiteral("Dama")}, {QStringLiteral("Go")},
                      {QStringLiteral("Mlin")}};
        // The list keeps only a pointer; the items belong to the fixture and tests change them in
        // place.
        List->SetItems(&Items);
    }

    QAccessibleInterface* Accessible() const { return QAccessible::queryAccessibleInterface(List); }

    QWidget Window;
    TPictureControl* Picture;
    TPaintedList* List;
    RowsOfText Items;
};

TEST_F(PaintedListTest, ScreenReadersSeeEveryItemWithTheSelectedOneMarked) {
    Items.CurrentRow = 1;
    Items.FirstShown = 1;
    QAccessibleInterface* list = Accessible();
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Programi"));
    // Four children, one for each item, whether in sight or scrolled off.
    ASSERT_EQ(list->childCount(), 4);
    EXPECT_EQ(list->tableInterface(), nullptr);
    QStringList names;
    for (int i = 0; i < 4; ++i) names << list->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Šah"), QStringLiteral("Dama"), QStringLiteral("Go"),
                                  QStringLiteral("Mlin")}));
    QAccessibleInterface* selected = list->child(1);
    EXPECT_EQ(selected->role(), QAccessible::ListItem);
    EXPECT_TRUE(selected->state().selected);
    EXPECT_FALSE(list->child(2)->state().selected);
    // Its place among them all, the scrolled-off first one included.
    EXPECT_EQ(list->indexOfChild(selected), 1);
    // Item 1 is first in sight, at Place's 10,10, which is the list's own top left, so its screen
    // rectangle starts where the list does.
    EXPECT_EQ(selected->rect(), QRect(List->mapToGlobal(QPoint(0, 0)), QSize(100, 20)));
    EXPECT_TRUE(list->child(0)->state().invisible);
    EXPECT_FALSE(list->child(3)->state().invisible);
    EXPECT_EQ(selected->parent(), list);
}

TEST_F(PaintedListTest, ItemsWhoseOwnerIsGoneLeaveAnEmptyList) {
    auto items = std::make_unique<RowsOfText>();
    items->Rows = {{QStringLiteral("Šah")}};
    List->SetItems(items.get());
    QAccessibleInterface* item = Accessible()->child(0);
    ASSERT_NE(item, nullptr);
    // Once the items are destroyed, the list must report no children and no places.
    items.reset();
    EXPECT_EQ(Accessible()->childCount(), 0);
    EXPECT_EQ(List->ShownPlace(0), QRect());
}

class PaintedTableTest : public PaintedListTest {
protected:
    PaintedTableTest() : PaintedListTest(QAccessible::Table) {
        // The base constructor has already set the four one-column rows; these two three-column
        // rows replace them before any test body runs.
        Items.Rows = {{QStringLiteral("Šah"), QStringLiteral("Igre"), QStringLiteral("3")},
                      {QStringLiteral("Zip"), QStringLiteral("Alati"), QStringLiteral("7")}};
    }
};

TEST_F(PaintedTableTest, ATableHasRowsColumnsAndTheirHeadings) {
    Items.Highlighted = false;
    QAccessibleInterface* table = Accessible();
    EXPECT_EQ(table->role(), QAccessible::Table);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 2);
    EXPECT_EQ(table->tableInterface()->columnCount(), 3);
    EXPECT_EQ(table->tableInterface()->columnDescription(2), QStringLiteral("column 2"));
    EXPECT_EQ(table->tableInterface()->selectedRowCount(), 0);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Alati"));
    // Children count cell by cell, row after row: row 1, column 1 of a three-column table is child
    // 3 + 1 = 4.
    EXPECT_EQ(table->indexOfChild(cell), 4);
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 1);
    EXPECT_FALSE(cell->state().selected);
}

TEST_F(PaintedListTest, ThePointerPassesThroughToThePicture) {
    // Point 30,25 lies over the list, yet the window finds the picture there, so the list lets the
    // pointer through; it takes focus by Tab but not by click.
    EXPECT_EQ(Window.childAt(30, 25), Picture);
    EXPECT_FALSE(List->focusPolicy() & Qt::ClickFocus);
    EXPECT_TRUE(List->focusPolicy() & Qt::TabFocus);
}

TEST_F(PaintedListTest, KeysGoToTheHandlerAndThoseItLeavesGoOn) {
    std::vector<int> keys;
    List->OnKeyDown = [&](int key, Qt::KeyboardModifiers modifiers) {
        keys.push_back(key);
        // Returns true only for a bare Down, which marks that key as handled; any other key is
        // left to go on.
        return key == Qt::Key_Down && modifiers == Qt::NoModifier;
    };
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(List, &down);
    EXPECT_TRUE(down.isAccepted());
    // From the keypad, Enter is the same key as beside the letters.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QCoreApplication::sendEvent(List, &enter);
    // Keypad Enter reaches the handler as Key_Enter and, with false returned, stays unaccepted.
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Down, Qt::Key_Enter}));
    // The key press marks the window as in keyboard use, which the focus frame waits for.
    EXPECT_TRUE(Window.testAttribute(Qt::WA_KeyboardFocusChange));
}

// The frame runs along the current item's edge, dotted, only while the keys are in use.
TEST_F(PaintedListTest, TheFocusFrameFollowsTheCurrentItemOnceTheKeysAreInUse) {
    ASSERT_TRUE(ShowActive(Window));
    List->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(List->hasFocus());
    // Counts frame-coloured pixels on one row across the list's 100 columns; a dotted edge lights
    // half of them, 50.
    const auto frameAt = [this](int top) {
        const QImage shot = Window.grab().toImage();
        int dark = 0;
        for (int x = 10; x < 110; ++x) dark += shot.pixel(x, top) == kFrameDark;
        return dark;
    };
    // Focus given without any key press draws no frame yet.
    EXPECT_EQ(frameAt(10), 0);
    List->OnKeyDown = [this](int, Qt::KeyboardModifiers) {
        Items.CurrentRow = 1;
        // ItemsChanged tells the list the current row moved, so the frame follows item 1, whose
        // top and bottom edges are rows 30 and 49.
        List->ItemsChanged();
        return true;
    };
    QTest::keyClick(List, Qt::Key_Down);
    EXPECT_EQ(frameAt(10), 0);
    EXPECT_EQ(frameAt(30), 50);
    EXPECT_EQ(frameAt(49), 50);
    List->clearFocus();
    // Without focus the frame is gone.
    EXPECT_EQ(frameAt(30), 0);
}

// Where a screen reader looks when the focus arrives: the current item, itself marked focused.
TEST_F(PaintedListTest, WithTheFocusTheCurrentItemIsTheFocusedOne) {
    ASSERT_TRUE(ShowActive(Window));
    List->clearFocus();
    // With no focus there is no focused child.
    EXPECT_EQ(Accessible()->focusChild(), nullptr);
    List->setFocus(Qt::OtherFocusReason);
    Items.CurrentRow = 2;
    // The current row moves to item 2 while focused; the list reports it as the focus child,
    // marked focused, while item 1 is not and the list itself is.
    List->ItemsChanged();
    QAccessibleInterface* focused = Accessible()->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Go"));
    EXPECT_TRUE(focused->state().focused);
    EXPECT_FALSE(Accessible()->child(1)->state().focused);
    EXPECT_TRUE(Accessible()->state().focused);
}

}  // namespace
