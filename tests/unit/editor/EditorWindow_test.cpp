/*
 * Drives a real TEditorWindow over a TDiscDocument read from a temporary disc folder, the way a
 * user does: controls are found by their accessible name or visible text, keys go to whatever has
 * the focus, and TAnswer answers the modal dialog an action opens from inside that dialog's own
 * event loop. The look functions turn a tab's state into strings with the chosen row in brackets,
 * so each case can compare what is seen before an operation, after it, after Ctrl+Z and after
 * Ctrl+Shift+Z. The IndexEditorTest cases then check sorting, filtering, saving, linked,
 * unreadable and missing indexes, and adding a disc to an index.
 */
#include "editor/EditorWindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <stdexcept>

#include "DiscFixture.h"
#include "editor/DiscDocument.h"
#include "editor/DiscAdditionDialog.h"
#include "editor/DiscEdits.h"
#include "fixtures/BannerFixture.h"
#include "model/DiscIndex.h"
#include "toolkit/TextCodec.h"

namespace {

using TTexts = std::vector<std::string>;

// An index of three records of two discs, with a field the menu does not read.
const TTexts kIndexFields = {"cd",          "category", "title", "vendor",   "description",
                             "price",       "demo",     "shareware", "freeware", "ostalo"};
// The tests below reach these records by position and by column: a title is column 2 and the demo
// flag column 6 of kIndexFields. Record 1 (Brisac) is the only one with demo "yes", and records 0
// and 2 share disc 35, so reordering them changes the expected rows of several cases.
const std::vector<TTexts> kIndexRecords = {
    {"35", "Igre", "Zvijezda", "Korvan", "Svemirska pucnjava", "", "no", "no", "no", "yes"},
    {"36", "Alati", "Brisac", "Diskovi", "Brise tragove", "9 kn", "yes", "no", "no", "no"},
    {"35", "Alati", "Arhivar", "", "Sazimanje", "", "no", "no", "yes", "no"}};

// Three banners, and two category groups, the first with two categories.
void WriteEditorDisc(const TempDataDir& dir) {
    // Each picture list holds exactly as many pictures as its table holds records: three banners,
    // two groups, three programs in 0.tbl and one in 1.tbl. 0.tbl and 1.tbl go with the first and
    // second group by position, which GroupRows relies on.
    dir.Write("caption.txt", "Korvan 36\r\n");
    dir.Write("banners.tbl",
              TableBytes(kBannerFields,
                         {{"Prvi", "a.txt", "5"}, {"Drugi", "b.txt", "5"}, {"Treci", "c.txt", "5"}}));
    dir.Write("banners.img", ImageListBytes({Picture(8, 2, qRgb(255, 0, 0)), Picture(8, 2, qRgb(0, 255, 0)),
                                             Picture(8, 2, qRgb(0, 0, 255))}));
    // Type "0" marks a category group; the cases that need an index group write type "1" instead.
    dir.Write("groups.tbl", TableBytes({"type", "name"}, {{"0", "Igre"}, {"0", "Alati"}}));
    dir.Write("groups.img", ImageListBytes({Picture(96, 48, qRgb(4, 5, 6)), Picture(96, 48, qRgb(7, 8, 9))}));
    dir.Write("0.tbl", TableBytes(ProgramKeys().Lines(),
                                  {Program("Akcijske", "Zvijezda"), Program("Akcijske", "Gusar"),
                                   Program("Logicke", "Krizaljka")}));
    dir.Write("0.img", ImageListBytes({Picture(4, 3, qRgb(10, 11, 12)), Picture(4, 3, qRgb(13, 14, 15)),
                                       Picture(4, 3, qRgb(16, 17, 18))}));
    dir.Write("1.tbl", TableBytes(ProgramKeys().Lines(), {Program("Diskovi", "Brisac")}));
    dir.Write("1.img", ImageListBytes({Picture(4, 3, qRgb(19, 20, 21))}));
    dir.Write("index.tbl", TableBytes(kIndexFields, kIndexRecords));
}

// The editor window on a disc, shown and active as a user has it.
struct TOpenEditor {
    // The order of these steps matters: the files must exist before the document reads the folder,
    // and the window takes the document by reference. Window is declared after Document, so it is
    // destroyed first, while the document it refers to still exists; Dir, declared first, is
    // removed last.
    explicit TOpenEditor(const std::function<void(const TempDataDir&)>& write = WriteEditorDisc) {
        write(Dir);
        Document = std::make_unique<TDiscDocument>(Dir.Path());
        Window = std::make_unique<TEditorWindow>(*Document);
        Window->show();
        Window->activateWindow();
        // Press and the shortcuts go to the focus widget, so the window must be active before any
        // case begins typing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    TempDataDir Dir;
    std::unique_ptr<TDiscDocument> Document;
    std::unique_ptr<TEditorWindow> Window;
};

// Takes the bytes as UTF-8 with their exact length, so names such as "Obriši" or "Udvostruči"
// match the text the controls show.
QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The control inside `in` that a screen reader (and a test) finds by name.
template <typename T = QWidget>
T& Named(QWidget& in, std::string_view name) {
    // findChildren searches the whole tree under `in`, and the first control whose accessible name
    // matches wins. Throwing rather than returning null makes a missing control fail the test with
    // its name.
    for (T* control : in.findChildren<T*>())
        if (control->accessibleName() == Text(name)) return *control;
    throw std::runtime_error("no control named " + std::string(name));
}

QAbstractButton& Button(QWidget& in, std::string_view text) {
    // Only an exact match of the button's text counts.
    for (QAbstractButton* button : in.findChildren<QAbstractButton*>())
        if (button->text() == Text(text)) return *button;
    throw std::runtime_error("no button " + std::string(text));
}

QAction& MenuAction(QMainWindow& window, std::string_view text) {
    // Searches one level deep only: the items of each menu on the menu bar, each of which is taken
    // to have a menu.
    for (QAction* menu : window.menuBar()->actions())
        for (QAction* action : menu->menu()->actions())
            if (action->text() == Text(text)) return *action;
    throw std::runtime_error("no menu item " + std::string(text));
}

// A key as the user presses it in the window: to whatever has the focus.
void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The offscreen platform gives the activation back to no window when a dialog closes.
    if (QApplication::activeWindow() == nullptr) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // With no focus widget the key goes to the window itself.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &window, key, modifiers);
}

// Undo and redo go through the window's shortcuts, so the menu keys are tested along with the undo
// stack behind them.
void Undo(QWidget& window) { Press(window, Qt::Key_Z, Qt::ControlModifier); }
void Redo(QWidget& window) { Press(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

// Answers the modal dialog that the next action opens; its exec() holds the
// test until then. Destroyed unanswered, it answers nothing later.
class TAnswer {
public:
    // Arm runs in the constructor, so the answer must be built before the action that opens the
    // dialog. The dialog's exec() runs its own event loop, which fires the zero-delay timer; until
    // a modal widget exists the callback re-arms itself on each pass. Context is the timer's
    // receiver, so destroying the TAnswer drops a pending callback before it can run on a dead
    // object.
    explicit TAnswer(std::function<void(QWidget&)> answer) : Answer(std::move(answer)) { Arm(); }
    bool Asked() const { return WasAsked; }

private:
    void Arm() {
        QTimer::singleShot(0, &Context, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // Returns the void result of Arm, which only queues the next try.
            if (modal == nullptr) return Arm();
            WasAsked = true;
            Answer(*modal);
        });
    }

    QObject Context;
    std::function<void(QWidget&)> Answer;
    bool WasAsked = false;
};

// Shows the tab that holds the control, as the user must to reach it.
void ShowTabOf(QWidget& control) {
    // Takes the first tab widget of the control's window; a control on a hidden tab is not
    // visible, so it could not take the focus or the keys sent to it.
    auto& tabs = *control.window()->findChild<QTabWidget*>();
    for (int tab = 0; tab < tabs.count(); ++tab)
        if (tabs.widget(tab)->isAncestorOf(&control)) tabs.setCurrentIndex(tab);
}

// A line typed into a field and confirmed with Return.
void Type(QWidget& in, std::string_view field, std::string_view text) {
    // selectAll makes the typed text replace the old value rather than add to it, and Return
    // confirms it, which is what turns the typing into an edit of the document.
    auto& line = Named<QLineEdit>(in, field);
    ShowTabOf(line);
    line.setFocus();
    line.selectAll();
    QTest::keyClicks(&line, Text(text));
    QTest::keyClick(&line, Qt::Key_Return);
}

// Sets the current row in code; no click is needed to choose a record.
void Choose(TRecordList& list, int row) { list.ListWidget().setCurrentRow(row); }

void Click(TRecordList& list, std::string_view button) { Button(list, button).click(); }

void AltKey(TRecordList& list, Qt::Key key) {
    // Alt+Up and Alt+Down are sent straight to the list after it has the focus, so they reach the
    // list's own key handling.
    ShowTabOf(list);
    list.ListWidget().setFocus();
    QTest::keyClick(&list.ListWidget(), key, Qt::AltModifier);
}

// A list's rows as shown, the chosen one in brackets.
TTexts Rows(QListWidget& list) {
    // For example, with row 1 current, Prvi, Drugi, Treci gives {"Prvi", "[Drugi]", "Treci"}.
    TTexts rows;
    for (int row = 0; row < list.count(); ++row) {
        const std::string text = list.item(row)->text().toStdString();
        rows.push_back(row == list.currentRow() ? "[" + text + "]" : text);
    }
    return rows;
}

TTexts Unmarked(TTexts rows) {
    // Strips every bracket, so after undo or redo a look is compared by content alone, whichever
    // row ends up chosen; "[Nove]: []" becomes "Nove: ".
    for (std::string& row : rows) std::erase_if(row, [](char c) { return c == '[' || c == ']'; });
    return rows;
}

std::string Title(const TTableData& table, int record) {
    // The table holds encoded bytes; DecodeText turns the title back into text before it is
    // compared with UTF-8 strings.
    return DecodeText(ValueOf(table, record, "title")).toStdString();
}

// What the user sees of a tab after an operation.
using TLook = std::function<TTexts(TOpenEditor&)>;

TTexts BannerRows(TOpenEditor& editor) { return Rows(editor.Window->Banners().Banners().ListWidget()); }

// Each group with the first program of its tables, which follow it.
TTexts GroupRows(TOpenEditor& editor) {
    // Pairs each group's row with the group table at the same position, so a move that leaves the
    // tables behind shows as a wrong title; "group moved down" expects {"Alati: Brisac", "[Igre]:
    // Zvijezda"}.
    TTexts rows = Rows(editor.Window->Groups().Groups().ListWidget());
    for (std::size_t group = 0; group < rows.size(); ++group)
        rows[group] += ": " + Title(*editor.Document->Disc().GroupTables[group].Table, 0);
    return rows;
}

// The category groups the Kategorije tab offers, and the type of the chosen group.
TTexts GroupTypes(TOpenEditor& editor) {
    auto& groups = Named<QComboBox>(editor.Window->Categories(), "Grupa");
    TTexts look;
    for (int item = 0; item < groups.count(); ++item) look.push_back(groups.itemText(item).toStdString());
    // The type box shows the chosen group of the Grupe tab, which "group made an index" expects to
    // read "type Index".
    look.push_back("type " + Named<QComboBox>(editor.Window->Groups(), "type").currentText().toStdString());
    return look;
}

// Each category with its programs: the chosen category's as its list shows them.
TTexts CategoryRows(TOpenEditor& editor) {
    // The chosen category's programs come from its list, with their brackets; the others come
    // straight from the table through CategoryRuns, rows First up to First + Count - 1. In the
    // opened disc Akcijske runs from 0 with count 2 (Zvijezda, Gusar) and Logicke from 2 with
    // count 1 (Krizaljka).
    TCategoryEditor& tab = editor.Window->Categories();
    const TTableData& table =
        *editor.Document->Disc().GroupTables[static_cast<std::size_t>(tab.Group())].Table;
    const auto runs = CategoryRuns(table);
    TTexts rows = Rows(tab.Categories().ListWidget());
    for (std::size_t category = 0; category < rows.size(); ++category) {
        TTexts programs;
        if (static_cast<int>(category) == tab.Categories().Current()) {
            programs = Rows(tab.Programs().ListWidget());
        } else {
            for (int record = runs[category].First; record < runs[category].First + runs[category].Count;
                 ++record)
                programs.push_back(Title(table, record));
        }
        // Each row reads "name: first, second", as in "Akcijske: Zvijezda, Gusar".
        rows[category] += ":";
        for (std::size_t program = 0; program < programs.size(); ++program)
            rows[category] += (program == 0 ? " " : ", ") + programs[program];
    }
    return rows;
}

// The first program's win9x box, and its value in the table.
TTexts FirstProgramsWin9x(TOpenEditor& editor) {
    // The box and the stored value are looked at together, so the case fails if only one of them
    // changes.
    const bool on = Named<QCheckBox>(editor.Window->Categories().Program(), "win9x").isChecked();
    return {on ? "on" : "off", ValueOf(*editor.Document->Disc().GroupTables[0].Table, 0, "win9x")};
}

// The index tab's rows as shown: each record's title, "demo" when its box
// is ticked, the chosen one in brackets.
TTexts IndexRows(TOpenEditor& editor) {
    // Columns 2 and 6 are the positions of "title" and "demo" in kIndexFields; the demo flag is
    // read as a check state, not as text.
    TIndexEditor& tab = editor.Window->IndexRecords();
    tab.WaitForSearch();
    const QAbstractItemModel& rows = *tab.Table().model();
    const int title = 2;
    const int demo = 6;
    TTexts look;
    for (int row = 0; row < rows.rowCount(); ++row) {
        std::string text = rows.index(row, title).data().toString().toStdString();
        if (rows.index(row, demo).data(Qt::CheckStateRole).toInt() == Qt::Checked) text += " demo";
        look.push_back(tab.Table().currentIndex().row() == row ? "[" + text + "]" : text);
    }
    return look;
}

// The index is taken from the view's model, so `row` counts rows as they are shown, which after a
// sort or a filter need not be the record's place in the file. Column 2 (the title) is chosen
// unless another is asked for.
void ChooseRecord(TOpenEditor& editor, int row, int column = 2) {
    TIndexEditor& tab = editor.Window->IndexRecords();
    tab.WaitForSearch();
    ShowTabOf(tab.Table());
    tab.Table().setFocus();
    tab.Table().setCurrentIndex(tab.Table().model()->index(row, column));
}

// A button of the Indeks tab pressed with a record chosen.
void PressOnRecord(TOpenEditor& editor, int row, std::string_view button) {
    // Chooses the record first, so the button acts on it.
    ChooseRecord(editor, row);
    Button(editor.Window->IndexRecords(), button).click();
}

// A value typed into the chosen cell of the index, as F2 opens it.
void TypeInCell(TOpenEditor& editor, std::string_view text) {
    QTableView& table = editor.Window->IndexRecords().Table();
    // F2 opens the cell's editor, which is found as a line edit among the table's children; Ctrl+A
    // selects the old value so the typed text replaces it. The ASSERT returns from this helper
    // only, not from the test.
    QTest::keyClick(&table, Qt::Key_F2);
    auto* cell = table.findChild<QLineEdit*>();
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, Text(text));
    QTest::keyClick(cell, Qt::Key_Return);
    // The table takes the value from its cell once the key is dealt with.
    QApplication::processEvents();
}

// The answer is armed before the menu item fires; trigger() does not return until the dialog is
// answered. The dynamic_cast to a reference throws if any other modal dialog opens instead.
void AnswerDiscAddition(TOpenEditor& editor, const std::function<void(TDiscAdditionDialog&)>& answer) {
    const TAnswer answered([&](QWidget& dialog) { answer(dynamic_cast<TDiscAdditionDialog&>(dialog)); });
    MenuAction(*editor.Window, "Dodaj disk u indeks...").trigger();
    EXPECT_TRUE(answered.Asked());
}

TRecordList& BannerList(TOpenEditor& editor) { return editor.Window->Banners().Banners(); }
TRecordList& GroupList(TOpenEditor& editor) { return editor.Window->Groups().Groups(); }
TRecordList& CategoryList(TOpenEditor& editor) { return editor.Window->Categories().Categories(); }
TRecordList& ProgramList(TOpenEditor& editor) { return editor.Window->Categories().Programs(); }

// The category dialog answered with a name.
void NameCategory(TOpenEditor& editor, std::string_view button, std::string_view name) {
    // Types the name into the first line edit of the dialog and confirms it with its "U redu"
    // button.
    const TAnswer answer([&](QWidget& dialog) {
        auto* line = dialog.findChild<QLineEdit*>();
        line->selectAll();
        QTest::keyClicks(line, Text(name));
        Button(dialog, "U redu").click();
    });
    Click(CategoryList(editor), button);
    EXPECT_TRUE(answer.Asked());
}

TEST(EditorWindowTest, TheTitleNamesTheFolderAndMarksUnsavedChanges) {
    TOpenEditor editor;
    // chopped(1) drops the separator that ends the folder's path. The character right after the
    // folder tells the states apart: a space when nothing is unsaved, '*' after an edit, and a
    // space again once undo brings the document back to what is on disc.
    const QString folder = QString::fromStdString(editor.Dir.Path()).chopped(1);
    const QWindow& window = *editor.Window->windowHandle();
    EXPECT_TRUE(window.title().startsWith(folder + QLatin1Char(' '))) << window.title().toStdString();

    Type(editor.Window->Banners(), "hint", "Novi");
    EXPECT_TRUE(window.title().startsWith(folder + QLatin1Char('*'))) << window.title().toStdString();
    Undo(*editor.Window);
    EXPECT_TRUE(window.title().startsWith(folder + QLatin1Char(' '))) << window.title().toStdString();
}

TEST(EditorWindowTest, OpensOnTheFirstCategoryGroupWithEveryListAtItsFirstRecord) {
    struct Case {
        const char* Name;
        std::vector<std::vector<std::string>> Groups;  // type, name
        std::string Group, Category, Program;
    };
    // The second case puts an index group (type "1") first: the Kategorije tab skips it and opens
    // on Alati, while the Grupe list still chooses its first row.
    const Case cases[] = {
        {"a category group first", {{"0", "Igre"}, {"0", "Alati"}}, "Igre", "Akcijske", "Zvijezda"},
        {"the index group first", {{"1", "Indeks"}, {"0", "Alati"}}, "Alati", "Diskovi", "Brisac"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Writes the usual disc and then overwrites groups.tbl with the case's groups.
        TOpenEditor editor([&](const TempDataDir& dir) {
            WriteEditorDisc(dir);
            dir.Write("groups.tbl", TableBytes({"type", "name"}, c.Groups));
        });
        TCategoryEditor& categories = editor.Window->Categories();
        EXPECT_EQ(Named<QComboBox>(categories, "Grupa").currentText().toStdString(), c.Group);
        EXPECT_EQ(Rows(categories.Categories().ListWidget()).at(0), "[" + c.Category + "]");
        EXPECT_EQ(Rows(categories.Programs().ListWidget()).at(0), "[" + c.Program + "]");
        EXPECT_EQ(Named<QLineEdit>(categories.Program(), "title").text().toStdString(), c.Program);
        EXPECT_EQ(BannerRows(editor), (TTexts{"[Prvi]", "Drugi", "Treci"}));
        EXPECT_EQ(Named<QLineEdit>(editor.Window->Banners(), "hint").text().toStdString(), "Prvi");
        EXPECT_EQ(Rows(GroupList(editor).ListWidget()).at(0), "[" + c.Groups[0][1] + "]");
    }
}

// Each operation through the editor's own controls, then undone and redone
// through the window's menu keys.
TEST(EditorWindowTest, EveryOperationIsUndoneAndRedone) {
    // Each case gets a fresh editor and is checked in one pass: the look after the operation, the
    // modified mark, the look after undo (brackets ignored) with the mark cleared, the look after
    // redo, and an undo stack of exactly one entry, so each operation is a single undo step.
    struct Case {
        const char* Name;
        std::function<void(TOpenEditor&)> Act;
        TLook Look;
        TTexts Expected;
    };
    // A new banner is named by its place: "Dodaj" appends "(banner 4)" after three, while "Umetni"
    // with row 1 chosen inserts "(banner 2)" there. Deleting the chosen first banner leaves the
    // next one, Drugi, chosen.
    const Case cases[] = {
        {"banner added",
         [](TOpenEditor& e) { Click(BannerList(e), "Dodaj"); },
         BannerRows,
         {"Prvi", "Drugi", "Treci", "[(banner 4)]"}},
        {"banner inserted",
         [](TOpenEditor& e) {
             Choose(BannerList(e), 1);
             Click(BannerList(e), "Umetni");
         },
         BannerRows,
         {"Prvi", "[(banner 2)]", "Drugi", "Treci"}},
        {"banner deleted",
         [](TOpenEditor& e) { Click(BannerList(e), "Obriši"); },
         BannerRows,
         {"[Drugi]", "Treci"}},
        {"banner moved down",
         [](TOpenEditor& e) { Click(BannerList(e), "Dolje"); },
         BannerRows,
         {"Drugi", "[Prvi]", "Treci"}},
        {"banner moved up by Alt+Up",
         [](TOpenEditor& e) {
             // Treci, chosen at row 2, moves up to row 1 past Drugi and stays chosen.
             Choose(BannerList(e), 2);
             AltKey(BannerList(e), Qt::Key_Up);
         },
         BannerRows,
         {"Prvi", "[Treci]", "Drugi"}},
        {"banner moved down by Alt+Down",
         [](TOpenEditor& e) { AltKey(BannerList(e), Qt::Key_Down); },
         BannerRows,
         {"Drugi", "[Prvi]", "Treci"}},
        {"banner hint typed",
         [](TOpenEditor& e) { Type(e.Window->Banners(), "hint", "Novi broj"); },
         BannerRows,
         {"[Novi broj]", "Drugi", "Treci"}},
        {"group moved down",
         [](TOpenEditor& e) { Click(GroupList(e), "Dolje"); },
         GroupRows,
         {"Alati: Brisac", "[Igre]: Zvijezda"}},
        {"group made an index",
         [](TOpenEditor& e) {
             // One step down in the type box of the second group turns it into an index group; the
             // Kategorije tab then offers only the remaining category group, Igre.
             Choose(GroupList(e), 1);
             auto& type = Named<QComboBox>(e.Window->Groups(), "type");
             type.setFocus();
             QTest::keyClick(&type, Qt::Key_Down);
         },
         GroupTypes,
         {"Igre", "type Index"}},
        {"category added",
         [](TOpenEditor& e) { NameCategory(e, "Dodaj...", "Nove"); },
         CategoryRows,
         {"Akcijske: Zvijezda, Gusar", "Logicke: Krizaljka", "[Nove]: []"}},
        {"category renamed",
         [](TOpenEditor& e) { NameCategory(e, "Preimenuj...", "Pucacke"); },
         CategoryRows,
         {"[Pucacke]: [Zvijezda], Gusar", "Logicke: Krizaljka"}},
        {"category deleted",
         [](TOpenEditor& e) { Click(CategoryList(e), "Obriši"); },
         CategoryRows,
         {"[Logicke]: [Krizaljka]"}},
        {"category moved down",
         [](TOpenEditor& e) { Click(CategoryList(e), "Dolje"); },
         CategoryRows,
         {"Logicke: Krizaljka", "[Akcijske]: [Zvijezda], Gusar"}},
        {"category moved up by Alt+Up",
         [](TOpenEditor& e) {
             Choose(CategoryList(e), 1);
             AltKey(CategoryList(e), Qt::Key_Up);
         },
         CategoryRows,
         {"[Logicke]: [Krizaljka]", "Akcijske: Zvijezda, Gusar"}},
        {"program added",
         [](TOpenEditor& e) { Click(ProgramList(e), "Dodaj"); },
         CategoryRows,
         {"[Akcijske]: Zvijezda, Gusar, []", "Logicke: Krizaljka"}},
        {"program inserted",
         [](TOpenEditor& e) {
             Choose(ProgramList(e), 1);
             Click(ProgramList(e), "Umetni");
         },
         CategoryRows,
         {"[Akcijske]: Zvijezda, [], Gusar", "Logicke: Krizaljka"}},
        {"program deleted",
         [](TOpenEditor& e) { Click(ProgramList(e), "Obriši"); },
         CategoryRows,
         {"[Akcijske]: [Gusar]", "Logicke: Krizaljka"}},
        {"program moved up",
         [](TOpenEditor& e) {
             Choose(ProgramList(e), 1);
             Click(ProgramList(e), "Gore");
         },
         CategoryRows,
         {"[Akcijske]: [Gusar], Zvijezda", "Logicke: Krizaljka"}},
        {"program moved down by Alt+Down",
         [](TOpenEditor& e) { AltKey(ProgramList(e), Qt::Key_Down); },
         CategoryRows,
         {"[Akcijske]: Gusar, [Zvijezda]", "Logicke: Krizaljka"}},
        {"program moved to another category",
         [](TOpenEditor& e) {
             // Item 1 of the target box is Logicke; the moved program lands at the end of that
             // category and both it and its new category become chosen.
             Named<QComboBox>(e.Window->Categories(), "Premjesti u kategoriju").setCurrentIndex(1);
             Button(e.Window->Categories(), "Premjesti").click();
         },
         CategoryRows,
         {"Akcijske: Gusar", "[Logicke]: Krizaljka, [Zvijezda]"}},
        {"program title typed",
         [](TOpenEditor& e) { Type(e.Window->Categories().Program(), "title", "Zvjezdica"); },
         CategoryRows,
         {"[Akcijske]: [Zvjezdica], Gusar", "Logicke: Krizaljka"}},
        {"program flag ticked",
         [](TOpenEditor& e) { Named<QCheckBox>(e.Window->Categories().Program(), "win9x").click(); },
         FirstProgramsWin9x,
         {"on", "yes"}},
        {"index value typed in place",
         [](TOpenEditor& e) {
             // Record 1 keeps its ticked demo box, so the retitled record shows "Gumica demo".
             ChooseRecord(e, 1);
             TypeInCell(e, "Gumica");
         },
         IndexRows,
         {"Zvijezda", "[Gumica demo]", "Arhivar"}},
        {"index flag ticked",
         [](TOpenEditor& e) {
             // Column 6 is the demo flag; Space toggles the check of the chosen cell.
             ChooseRecord(e, 0, 6);
             QTest::keyClick(&e.Window->IndexRecords().Table(), Qt::Key_Space);
         },
         IndexRows,
         {"[Zvijezda demo]", "Brisac demo", "Arhivar"}},
        {"index record added after the chosen one",
         [](TOpenEditor& e) { PressOnRecord(e, 0, "Dodaj zapis"); },
         IndexRows,
         {"Zvijezda", "[]", "Brisac demo", "Arhivar"}},
        {"index record duplicated",
         [](TOpenEditor& e) { PressOnRecord(e, 1, "Udvostruči"); },
         IndexRows,
         {"Zvijezda", "Brisac demo", "[Brisac demo]", "Arhivar"}},
        {"index record deleted",
         [](TOpenEditor& e) { PressOnRecord(e, 0, "Obriši"); },
         IndexRows,
         {"[Brisac demo]", "Arhivar"}},
        {"disc added to the index",
         [](TOpenEditor& e) {
             // With the default number, which is one above the index's highest, nothing is
             // removed: the programs of 0.tbl and then 1.tbl are appended in their order, and the
             // chosen row stays on Zvijezda.
             ChooseRecord(e, 0);
             AnswerDiscAddition(e, [](TDiscAdditionDialog& dialog) { dialog.Buttons().button(QDialogButtonBox::Ok)->click(); });
         },
         IndexRows,
         {"[Zvijezda]", "Brisac demo", "Arhivar", "Zvijezda", "Gusar", "Krizaljka", "Brisac"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TOpenEditor editor;
        const TTexts before = c.Look(editor);
        c.Act(editor);
        EXPECT_EQ(c.Look(editor), c.Expected);
        EXPECT_TRUE(editor.Window->isWindowModified());
        Undo(*editor.Window);
        EXPECT_EQ(Unmarked(c.Look(editor)), Unmarked(before));
        EXPECT_FALSE(editor.Window->isWindowModified());
        Redo(*editor.Window);
        EXPECT_EQ(Unmarked(c.Look(editor)), Unmarked(c.Expected));
        EXPECT_EQ(editor.Document->Undo().count(), 1);
    }
}

// What a field shows, whichever kind of editor it is.
QString Shown(QWidget& field) {
    // Fields are either line edits or plain text edits; any other kind of widget is not expected
    // here.
    if (auto* line = qobject_cast<QLineEdit*>(&field)) return line->text();
    return qobject_cast<QPlainTextEdit*>(&field)->toPlainText();
}

TEST(EditorWindowTest, TextTheFilesCannotHoldIsRefusedWhereItIsTyped) {
    struct Case {
        const char* Name;
        std::function<QWidget&(TEditorWindow&)> Tab;
        std::string Field;
        std::string Pasted;
        std::string Named;  // what the message must name
    };
    // The refusal must name what cannot be written: the offending character itself, or the word
    // "tabulator" for a lone tab.
    const Case cases[] = {
        {"Cyrillic in a hint", [](TEditorWindow& w) -> QWidget& { return w.Banners(); }, "hint", "Привет",
         "П"},
        {"a lone tab as a title", [](TEditorWindow& w) -> QWidget& { return w.Categories(); }, "title", "\t",
         "tabulator"},
        {"Cyrillic in a description", [](TEditorWindow& w) -> QWidget& { return w.Categories(); },
         "description", "Ж", "Ж"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TOpenEditor editor;
        QWidget& tab = c.Tab(*editor.Window);
        editor.Window->Tabs().setCurrentWidget(&tab);
        QWidget& field = Named(tab, c.Field);
        const QString old = Shown(field);

        QString message;
        const TAnswer answer([&](QWidget& box) {
            auto& refusal = dynamic_cast<QMessageBox&>(box);
            message = refusal.text();
            refusal.button(QMessageBox::Ok)->click();
        });
        field.setFocus();
        // The text is put on the clipboard and pasted with the shortcut, the way a user brings in
        // text the keyboard may not type; Ctrl+A first makes the paste replace the old value.
        Press(*editor.Window, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(Text(c.Pasted));
        Press(*editor.Window, Qt::Key_V, Qt::ControlModifier);
        Press(*editor.Window, Qt::Key_Tab);  // leaves the field, which finishes the edit

        EXPECT_TRUE(message.contains(Text(c.Named))) << message.toStdString();
        EXPECT_EQ(Shown(field), old);
        // A refused edit leaves no undo entry and no modified mark, and the field shows its old
        // text again.
        EXPECT_EQ(editor.Document->Undo().count(), 0);
        EXPECT_FALSE(editor.Window->isWindowModified());
    }
}

// The controls Tab reaches from `start`, in order, until it comes back to it.
std::vector<QWidget*> ReachedByTab(QWidget& start) {
    start.setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> reached{&start};
    // 200 presses bound the walk, so a focus chain that never returns to `start` ends the loop
    // instead of hanging the test; a lost focus ends it too.
    for (int presses = 0; presses < 200; ++presses) {
        Press(*start.window(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus == &start || focus == nullptr) break;
        reached.push_back(focus);
    }
    return reached;
}

TEST(EditorWindowTest, EveryFieldIsNamedAfterItsFieldAndEveryControlIsReachedByTab) {
    struct Case {
        const char* Name;
        std::function<QWidget&(TEditorWindow&)> Tab;
        std::function<QWidget&(TEditorWindow&)> FirstList;
        TTexts Fields;
    };
    const Case cases[] = {
        {"Banneri",
         [](TEditorWindow& w) -> QWidget& { return w.Banners(); },
         [](TEditorWindow& w) -> QWidget& { return w.Banners().Banners().ListWidget(); },
         {"hint", "action", "duration"}},
        {"Grupe",
         [](TEditorWindow& w) -> QWidget& { return w.Groups(); },
         [](TEditorWindow& w) -> QWidget& { return w.Groups().Groups().ListWidget(); },
         {"name", "type"}},
        {"Kategorije", [](TEditorWindow& w) -> QWidget& { return w.Categories(); },
         [](TEditorWindow& w) -> QWidget& { return w.Categories().Categories().ListWidget(); },
         ProgramKeys().Lines()},
        {"Indeks", [](TEditorWindow& w) -> QWidget& { return w.IndexRecords(); },
         [](TEditorWindow& w) -> QWidget& { return Named(w.IndexRecords(), "CD Br:"); },
         {"Kategorija:", "Naziv/Opis:", "Licenca:", "Indeks"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TOpenEditor editor;
        QWidget& tab = c.Tab(*editor.Window);
        editor.Window->Tabs().setCurrentWidget(&tab);
        const std::vector<QWidget*> reached = ReachedByTab(c.FirstList(*editor.Window));
        // A control counts as reached when it or one of its descendants took the focus, as a
        // composite control passes the focus to a child.
        const auto isReached = [&](QWidget& control) {
            return std::any_of(reached.begin(), reached.end(), [&](QWidget* focus) {
                return focus == &control || control.isAncestorOf(focus);
            });
        };
        for (const std::string& field : c.Fields) EXPECT_TRUE(isReached(Named(tab, field))) << field;
        for (QWidget* control : tab.findChildren<QWidget*>()) {
            // Only controls that take focus by Tab themselves, hand it to no proxy, can be seen in
            // the window and are enabled must be reached; each of them must also have a non-empty
            // accessible name.
            if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy() != nullptr ||
                !control->isVisibleTo(editor.Window.get()) || !control->isEnabled())
                continue;
            EXPECT_TRUE(isReached(*control))
                << control->metaObject()->className() << " " << control->accessibleName().toStdString();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                << control->metaObject()->className() << " has no name";
        }
    }
}

TEST(EditorWindowTest, ClosingWithUnsavedChangesAsksWhetherToSaveThem) {
    struct Case {
        const char* Name;
        bool Edited;
        std::string Answer;
        bool Open;
        std::string Hint;  // the first banner's, in the file after closing
    };
    // Each case gives the button to click and the first banner's hint expected in banners.tbl
    // afterwards: only "Spremi" writes "Novi" to disc.
    const Case cases[] = {
        {"Odustani keeps the window", true, "Odustani", true, "Prvi"},
        {"Odbaci closes without writing", true, "Odbaci", false, "Prvi"},
        {"Spremi writes and closes", true, "Spremi", false, "Novi"},
        {"nothing to save: no question", false, "", false, "Prvi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TOpenEditor editor;
        if (c.Edited) Type(editor.Window->Banners(), "hint", "Novi");
        std::string question;
        TTexts buttons;
        const TAnswer answer([&](QWidget& box) {
            auto& ask = dynamic_cast<QMessageBox&>(box);
            question = ask.text().toStdString();
            for (QAbstractButton* button : ask.buttons()) buttons.push_back(button->text().toStdString());
            // The answer clicks the button by its text, so the case names the choice as the user
            // reads it.
            Button(box, c.Answer).click();
        });
        // Ctrl+W closes the window; with nothing edited no question is asked, and the armed answer
        // stays unasked.
        Press(*editor.Window, Qt::Key_W, Qt::ControlModifier);

        EXPECT_EQ(answer.Asked(), c.Edited);
        if (c.Edited) {
            EXPECT_EQ(question, "Spremiti promjene?");
            // The buttons are sorted before comparing, since their order in the box may differ by
            // platform.
            std::sort(buttons.begin(), buttons.end());
            EXPECT_EQ(buttons, (TTexts{"Odbaci", "Odustani", "Spremi"}));
        }
        EXPECT_EQ(editor.Window->isVisible(), c.Open);
        // Read back from the file, so the check covers what is on disc and not only what the
        // window shows.
        EXPECT_EQ(ValueOf(*ReadTableData(editor.Dir.Path() + "banners.tbl"), 0, "hint"), c.Hint);
    }
}

TEST(EditorWindowTest, ACheckedProblemOfTheUnsavedDiscLeadsToItsRecordAndField) {
    TOpenEditor editor;
    // Edits the document directly: win9x of record 1 (Gusar) becomes "Yes", while the value the
    // program box writes is "yes", as FirstProgramsWin9x expects.
    TDisc disc = editor.Document->Disc();
    disc.GroupTables[0] = SetValue(disc.GroupTables[0], 1, "win9x", "Yes");
    editor.Document->Edit(QStringLiteral("win9x"), disc);
    QListWidget& problems = editor.Window->Problems();
    const auto flagWarning = [&] {
        for (int row = 0; row < problems.count(); ++row)
            if (problems.item(row)->text().contains(
                    QRegularExpression(QStringLiteral("^0\\.tbl:\\d+: warning: .*win9x"))))
                return row;
        return -1;
    };
    // The problem list holds what was found when the disc was opened, so the new warning must not
    // appear until the check runs again.
    EXPECT_EQ(flagWarning(), -1) << "the disc as it was opened has no such problem";

    // The check runs on the unsaved disc in memory; the regex picks a warning of the form
    // "0.tbl:<number>: warning: ..." that mentions win9x.
    MenuAction(*editor.Window, "Provjeri").trigger();
    const int row = flagWarning();
    ASSERT_GE(row, 0);
    problems.setFocus();
    problems.setCurrentRow(row);
    // Return on the chosen problem must open the Kategorije tab, choose Gusar and put the focus on
    // its win9x box, while 0.tbl on disc still holds no "Yes".
    Press(*editor.Window, Qt::Key_Return);

    TCategoryEditor& categories = editor.Window->Categories();
    EXPECT_EQ(editor.Window->Tabs().currentWidget(), &categories);
    EXPECT_EQ(Rows(categories.Programs().ListWidget()), (TTexts{"Zvijezda", "[Gusar]"}));
    EXPECT_EQ(QApplication::focusWidget(), &Named(categories.Program(), "win9x"));
    EXPECT_EQ(BytesOf(editor.Dir.Path() + "0.tbl").find("Yes"), std::string::npos)
        << "the check wrote nothing";
}

}  // namespace

namespace {

// The index tab's titles as shown, in order.
TTexts IndexTitles(TOpenEditor& editor) {
    // Reads the tab's model in row order, which the sort and the filter in the test below
    // rearrange.
    TIndexEditor& tab = editor.Window->IndexRecords();
    tab.WaitForSearch();
    TTexts titles;
    for (int row = 0; row < tab.Model().rowCount(); ++row)
        titles.push_back(tab.Model().index(row, 2).data().toString().toStdString());
    return titles;
}

TEST(IndexEditorTest, AColumnClickSortsAndTheIndexPagesFiltersFilter) {
    // Titles differ in letter case on purpose: "carobnjak" and "Cesta" must sort by letters alone.
    TOpenEditor editor([](const TempDataDir& dir) {
        WriteEditorDisc(dir);
        // Letter case is ignored.
        dir.Write("index.tbl", TableBytes(kIndexFields, {{"35", "Igre", "zvijezda", "", "", "", "no"},
                                                         {"36", "Alati", "carobnjak", "", "Zvjezdani", "", "yes"},
                                                         {"35", "Alati", "Arhivar", "", "", "", "yes"},
                                                         {"36", "Igre", "Cesta", "", "", "", "no"}}));
    });
    TIndexEditor& tab = editor.Window->IndexRecords();
    EXPECT_EQ(IndexTitles(editor), (TTexts{"zvijezda", "carobnjak", "Arhivar", "Cesta"}));
    ShowTabOf(tab.Table());
    QHeaderView& header = *tab.Table().horizontalHeader();
    const auto clickColumn = [&](int column) {
        // Clicks 5 pixels into the column's header section, halfway down the header.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(column) + 5, header.height() / 2));
    };
    // The first click sorts ascending, ignoring case (Arhivar, carobnjak, Cesta, zvijezda); the
    // second reverses the order.
    clickColumn(2);
    EXPECT_EQ(IndexTitles(editor), (TTexts{"Arhivar", "carobnjak", "Cesta", "zvijezda"}));
    clickColumn(2);
    EXPECT_EQ(IndexTitles(editor), (TTexts{"zvijezda", "Cesta", "carobnjak", "Arhivar"}));

    struct Case {
        const char* Name;
        std::function<void()> Filter;
        TTexts Expected;
        std::string Count;
    };
    // The cases run in order on one editor, each starting from the filter the previous one left.
    // Results keep the descending title order of the second click, and the count label reads the
    // shown records "od" all four.
    const Case cases[] = {
        {"a keyword, found in a title or a description",
         [&] {
             // "zV" matches the title "zvijezda" and the description "Zvjezdani" of carobnjak,
             // whatever their letter case.
             auto& keyword = Named<QLineEdit>(tab, "Naziv/Opis:");
             keyword.setText(QStringLiteral("zV"));
             QTest::keyClick(&keyword, Qt::Key_Return);
         },
         {"zvijezda", "carobnjak"}, "Zapisa: 2 od 4"},
        {"and a licence",
         [&] {
             // Together with the keyword still set, licence item 1 leaves carobnjak alone.
             Named<QComboBox>(tab, "Licenca:").setCurrentIndex(1);
             Button(tab, "Traži").click();
         },
         {"carobnjak"}, "Zapisa: 1 od 4"},
        {"a disc alone",
         [&] {
             Named<QLineEdit>(tab, "Naziv/Opis:").clear();
             Named<QComboBox>(tab, "Licenca:").setCurrentIndex(0);
             // The keyword and licence are cleared first, so disc 36 alone selects Cesta and
             // carobnjak.
             Named<QComboBox>(tab, "CD Br:").setCurrentText(QStringLiteral("36"));
             Button(tab, "Traži").click();
         },
         {"Cesta", "carobnjak"}, "Zapisa: 2 od 4"},
        {"a category", [&] {
             Named<QComboBox>(tab, "CD Br:").setCurrentText(QString());
             Named<QComboBox>(tab, "Kategorija:").setCurrentText(QStringLiteral("Igre"));
             Button(tab, "Traži").click();
         },
         {"zvijezda", "Cesta"}, "Zapisa: 2 od 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Filter();
        EXPECT_EQ(IndexTitles(editor), c.Expected);
        const auto labels = tab.findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                [&](QLabel* label) { return label->text().toStdString() == c.Count; }))
            << c.Count;
    }
}

// Every edit of the index is saved, and only its records change: every
// other record keeps its bytes, however odd, and the disc's other files
// are not written.
TEST(IndexEditorTest, SavedEditsChangeOnlyTheirRecords) {
    // A record with a bare CR inside a value, and bytes after a \x1A, must come back from the save
    // exactly as they were.
    const std::string odd = "35\r\nIgre\r\nStari\rnaslov\r\n\t\r\n";  // a CR alone inside a record
    TOpenEditor editor([&](const TempDataDir& dir) {
        WriteEditorDisc(dir);
        dir.Write("index.tbl", TableBytes(kIndexFields, kIndexRecords) + odd + "\x1A" "kraj");
    });
    const auto before = Files(editor.Dir);
    // Record 1's title is changed first, then record 0 is deleted, so the saved index holds the
    // changed Brisac record, then record 2, then the odd tail unchanged.
    ChooseRecord(editor, 1);
    TypeInCell(editor, "Gumica");
    ChooseRecord(editor, 0);
    Button(editor.Window->IndexRecords(), "Obriši").click();
    ASSERT_TRUE(editor.Window->Save());

    auto after = Files(editor.Dir);
    TTexts changed = kIndexRecords[1];
    changed[2] = "Gumica";
    EXPECT_EQ(after["index.tbl"], TableBytes(kIndexFields, {changed, kIndexRecords[2]}) + odd + "\x1A" "kraj");
    after.erase("index.tbl");
    auto others = before;
    others.erase("index.tbl");
    // Every file but index.tbl must have the same bytes as before the save.
    EXPECT_EQ(after, others);
}

// An index several discs share, linked into the disc, stays one file.
TEST(IndexEditorTest, AnIndexLinkedInFromElsewhereIsChangedWhereItLies) {
    TOpenEditor editor([](const TempDataDir& dir) {
        WriteEditorDisc(dir);
        QFile::remove(QString::fromStdString(dir.Path() + "index.tbl"));
        dir.Write("shared.tbl", TableBytes(kIndexFields, kIndexRecords));
        // The link's target is relative, so it points at shared.tbl in the same folder.
        QFile::link(QStringLiteral("shared.tbl"), QString::fromStdString(dir.Path() + "index.tbl"));
    });
    ChooseRecord(editor, 2);
    TypeInCell(editor, "Sazimac");
    ASSERT_TRUE(editor.Window->Save());
    // After the save index.tbl is still a link and shared.tbl holds the change: the save writes
    // through the link instead of replacing it with a file.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(editor.Dir.Path() + "index.tbl")).isSymLink());
    std::vector<TTexts> records = kIndexRecords;
    records[2][2] = "Sazimac";
    EXPECT_EQ(BytesOf(editor.Dir.Path() + "shared.tbl"), TableBytes(kIndexFields, records));
}

// An index the editor cannot make out is neither shown nor written over:
// the disc's other files are still edited and saved.
TEST(IndexEditorTest, AnIndexWithoutFieldsIsLeftAsItIs) {
    // An index whose fields the editor cannot read: the tab shows no rows, adding a disc only
    // warns, and "Dodaj zapis" leaves the file as it is.
    const std::string unreadable = "\t\r\n35\r\nIgre\r\n\t\r\n";
    TOpenEditor editor([&](const TempDataDir& dir) {
        WriteEditorDisc(dir);
        dir.Write("index.tbl", unreadable);
    });
    EXPECT_EQ(IndexTitles(editor), TTexts{});
    QString warning;
    const TAnswer answer([&](QWidget& box) {
        auto& message = dynamic_cast<QMessageBox&>(box);
        warning = message.text();
        message.button(QMessageBox::Ok)->click();
    });
    MenuAction(*editor.Window, "Dodaj disk u indeks...").trigger();
    EXPECT_EQ(warning.toStdString(), "Indeks se ne može pročitati.");
    Button(editor.Window->IndexRecords(), "Dodaj zapis").click();
    Type(editor.Window->Banners(), "hint", "Novi");
    // The banner edit gives the save something to write, and the index must still keep its bytes.
    ASSERT_TRUE(editor.Window->Save());
    EXPECT_EQ(BytesOf(editor.Dir.Path() + "index.tbl"), unreadable);
}

// A disc without an index begins one with its first addition.
TEST(IndexEditorTest, ADiscWithoutAnIndexBeginsOne) {
    // With no index.tbl the proposed disc number is 1, and the addition writes a new index holding
    // the disc's four programs.
    TOpenEditor editor([](const TempDataDir& dir) {
        WriteEditorDisc(dir);
        QFile::remove(QString::fromStdString(dir.Path() + "index.tbl"));
    });
    AnswerDiscAddition(editor, [](TDiscAdditionDialog& dialog) {
        EXPECT_EQ(dialog.NumberBox().value(), 1);
        dialog.Buttons().button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(IndexTitles(editor), (TTexts{"Zvijezda", "Gusar", "Krizaljka", "Brisac"}));
    ASSERT_TRUE(editor.Window->Save());
    EXPECT_EQ(TDiscIndex::Read(editor.Dir.Path() + "index.tbl").RowCount(), 4);
}

// The disc's own index has discs 35 and 36, so 37 is proposed; choosing 35 counts 2 records to
// remove (Zvijezda, Arhivar) and 4 to add. Switching to shared.tbl, whose only record is disc 7,
// and choosing 7 counts 1 and 4, leaving shared.tbl with 4 rows, the last of them Brisac.
TEST(IndexEditorTest, TheDiscAdditionShowsWhatItRemovesAndAddsAndMayChangeAnotherIndex) {
    TOpenEditor editor;
    const std::string shared = editor.Dir.Path() + "shared.tbl";
    editor.Dir.Write("shared.tbl", TableBytes(kIndexFields, {{"7", "Igre", "Stara"}}));
    // The disc's own index proposes 37: one more than its highest number.
    AnswerDiscAddition(editor, [&](TDiscAdditionDialog& dialog) {
        EXPECT_EQ(dialog.NumberBox().value(), 37);
        dialog.NumberBox().setValue(35);
        EXPECT_EQ(dialog.Counts().text().toStdString(), "Uklonit će se zapisa: 2. Dodat će se zapisa: 4.");
        dialog.FileBox().setText(QString::fromStdString(shared));
        // setText alone does not emit editingFinished, so the signal is sent by hand, as a user
        // leaving the box would cause it.
        emit dialog.FileBox().editingFinished();
        dialog.NumberBox().setValue(7);
        EXPECT_EQ(dialog.Counts().text().toStdString(), "Uklonit će se zapisa: 1. Dodat će se zapisa: 4.");
        dialog.Buttons().button(QDialogButtonBox::Ok)->click();
    });
    // The other index is saved at once; the disc's own is left as it is.
    EXPECT_EQ(IndexTitles(editor), (TTexts{"Zvijezda", "Brisac", "Arhivar"}));
    // Another index is written at once, so the disc's own index keeps its three rows and the
    // window has nothing unsaved.
    EXPECT_FALSE(editor.Window->isWindowModified());
    EXPECT_EQ(TDiscIndex::Read(shared).RowCount(), 4);
    EXPECT_EQ(TDiscIndex::Read(shared).Value(3, 2), "Brisac");

    // An index with only "cd" and "title" fields cannot take a disc's records: the dialog names
    // the missing "category" field and disables OK.
    editor.Dir.Write("shared.tbl", TableBytes({"cd", "title"}, {}));
    AnswerDiscAddition(editor, [&](TDiscAdditionDialog& dialog) {
        dialog.FileBox().setText(QString::fromStdString(shared));
        emit dialog.FileBox().editingFinished();
        EXPECT_EQ(dialog.Counts().text().toStdString(),
                  "the index has no field \"category\", which a disc's records fill");
        EXPECT_FALSE(dialog.Buttons().button(QDialogButtonBox::Ok)->isEnabled());
        dialog.Buttons().button(QDialogButtonBox::Cancel)->click();
    });
}

}  // namespace
