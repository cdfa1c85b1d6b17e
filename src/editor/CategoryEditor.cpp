/*
 * Edits the programs of the category groups. A combo box picks a group, leaving index groups out.
 * The category list shows the runs that CategoryRuns finds in that group's table, the program list
 * shows the chosen run's records by title, and a form edits the chosen record. A program is
 * addressed both as a row of its run and as a record of the group table (record = run First +
 * row); Select maps a record back to a category and a row. Each edit builds an edited disc and
 * hands it to the document under a "Kategorije:" label; Change then chooses a nearby category and
 * program, clamped to what is left.
 */
#include "editor/CategoryEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include "editor/LineDialog.h"
#include "editor/DiscDocument.h"
#include "editor/DiscEdits.h"
#include "model/kategorija.h"
#include "toolkit/Guard.h"
#include "toolkit/TextCodec.h"
#include "toolkit/WholeNumber.h"

namespace {

// The position of the title among the program keys gives the text of each program-list row.
int TitlePosition() { return ProgramKeys().IndexOf("title"); }
const QString kCategoryName = QStringLiteral("Naziv kategorije");

}  // namespace

TCategoryEditor::TCategoryEditor(TDiscDocument& document, QWidget* parent)
    : QWidget(parent),
      Document(document),
      CategoryList(QStringLiteral("Kategorije")),
      ProgramList(QStringLiteral("Programi")),
      Form(document.DataDirectory(),
           {[this](int position, std::string value) {
                // A value edit leaves the record where it was, so it is chosen again by record
                // number and not by category and row: Change gets -1 and selects nothing itself.
                const int record = Record();
                TDisc disc = Document.Disc();
                const std::size_t group = static_cast<std::size_t>(Group());
                disc.GroupTables[group] = SetValueAt(disc.GroupTables[group], record, position, std::move(value));
                // The undo label is the decoded key of the edited field.
                Change(DecodeText(ProgramKeys().Strings(position)), std::move(disc), -1, -1);
                Select(Group(), record);
            },
            [this](TPictureRef picture) {
                ChangeGroupTable(QStringLiteral("picture"), ProgramList.Current(), [&](const TTablePair& pair) {
                    return SetPicture(pair, Record(), picture);
                });
            }}) {
    GroupChoice.setAccessibleName(QStringLiteral("Grupa"));
    // Choosing another group redraws its categories with the first one chosen.
    connect(&GroupChoice, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { RefreshCategories(0); }); });

    CategoryList.AddButton(QStringLiteral("Dodaj..."), [this] {
        if (Group() < 0) return;
        const auto name = TLineDialog::Ask(this, QStringLiteral("Nova kategorija"), kCategoryName);
        // The category count before the edit is one past the last category; Change clamps it to
        // the last run, so the last category and its first program are chosen.
        if (name) Change(QStringLiteral("nova kategorija"), AddCategory(Document.Disc(), Group(), *name), CategoryList.Count(), 0);
    });
    CategoryList.AddButton(QStringLiteral("Preimenuj..."), [this] {
        const int category = CategoryList.Current();
        if (category < 0) return;
        const auto runs = CategoryRuns(*Document.Disc().GroupTables[static_cast<std::size_t>(Group())].Table);
        const auto name = TLineDialog::Ask(this, QStringLiteral("Preimenuj kategoriju"), kCategoryName,
                                           runs[static_cast<std::size_t>(category)].Name);
        if (name) Change(QStringLiteral("naziv kategorije"), RenameCategory(Document.Disc(), Group(), category, *name), category, 0);
    });
    CategoryList.AddButton(QStringLiteral("Obriši"), [this] {
        const int category = CategoryList.Current();
        // After a deletion, the same index stays chosen; Change clamps it to the last category
        // left, or chooses nothing when none is left.
        if (category >= 0) Change(QStringLiteral("brisanje kategorije"), DeleteCategory(Document.Disc(), Group(), category), category, 0);
    });
    CategoryList.AddButton(QStringLiteral("Gore"), [this] { MoveCategory(-1); });
    CategoryList.AddButton(QStringLiteral("Dolje"), [this] { MoveCategory(1); });
    CategoryList.SetMoves([this] { MoveCategory(-1); }, [this] { MoveCategory(1); });
    connect(&CategoryList, &TRecordList::CurrentChanged, this, [this] { Guarded([this] { RefreshPrograms(0); }); });

    // Rows of the program list are programs of the chosen category: record
    // First + row of its run.
    ProgramList.AddRecordButtons({
        [this](int at) {
            const int category = CategoryList.Current();
            // With no category chosen, no program is added; otherwise the new program is chosen at
            // row `at`.
            if (category >= 0)
                Change(QStringLiteral("novi program"), AddProgram(Document.Disc(), Group(), category, at), category, at);
        },
        [this](int row) { ChangeGroupTable(QStringLiteral("brisanje programa"), row, [&](const TTablePair& pair) {
                              // Rows count from the run's start, so they are shifted to record
                              // numbers: run First 10, row 2 gives record 12.
                              return DeleteRecords(pair, FirstRecord() + row);
                          }); },
        [this](int from, int to) { ChangeGroupTable(QStringLiteral("premještanje programa"), to, [&](const TTablePair& pair) {
                                       // Both ends of the move are shifted the same way, so the
                                       // program moves only within its own run.
                                       return MoveRecords(pair, FirstRecord() + from, 1, FirstRecord() + to);
                                   }); }});
    connect(&ProgramList, &TRecordList::CurrentChanged, this, [this] { Guarded([this] { ShowProgram(); }); });

    TargetCategory.setAccessibleName(QStringLiteral("Premjesti u kategoriju"));
    auto* moveTo = new QPushButton(QStringLiteral("Premjesti"), this);
    connect(moveTo, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            const int record = Record();
            const int target = TargetCategory.currentIndex();
            // Nothing happens with no program chosen, no target, or the program's own category as
            // the target.
            if (record < 0 || target < 0 || target == CategoryList.Current()) return;
            int movedTo = 0;
            const int group = Group();
            // The edit reports the record's new number through movedTo. That number lies in
            // another category, so it is selected by record and not through Change.
            Document.Edit(QStringLiteral("Kategorije: premještanje u kategoriju"),
                          MoveProgramToCategory(Document.Disc(), group, record, target, movedTo));
            Select(group, movedTo);
        });
    });

    auto* programs = new QVBoxLayout;
    programs->addWidget(&ProgramList, 1);
    auto* moveLabel = new QLabel(QStringLiteral("Premjesti u kategoriju"), this);
    moveLabel->setBuddy(&TargetCategory);
    programs->addWidget(moveLabel);
    auto* moveRow = new QHBoxLayout;
    moveRow->addWidget(&TargetCategory, 1);
    moveRow->addWidget(moveTo);
    programs->addLayout(moveRow);

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(&Form);
    scroll->setWidgetResizable(true);
    // Tab goes from the program list straight to its first field, not to a
    // nameless pane; the pane scrolls to each field that takes the focus.
    scroll->setFocusPolicy(Qt::NoFocus);

    auto* programColumn = new QWidget(this);
    programColumn->setLayout(programs);
    programs->setContentsMargins(0, 0, 0, 0);
    auto* columns = new QSplitter(this);
    columns->setChildrenCollapsible(false);
    columns->addWidget(&CategoryList);
    columns->addWidget(programColumn);
    columns->addWidget(scroll);
    // The three columns share extra width 2 : 3 : 5.
    columns->setStretchFactor(0, 2);
    columns->setStretchFactor(1, 3);
    columns->setStretchFactor(2, 5);
    auto* groupRow = new QHBoxLayout;
    auto* groupLabel = new QLabel(QStringLiteral("Grupa"), this);
    groupLabel->setBuddy(&GroupChoice);
    groupRow->addWidget(groupLabel);
    groupRow->addWidget(&GroupChoice, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groupRow);
    layout->addWidget(columns, 1);
    Refresh();
}

void TCategoryEditor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown again once visible, so the picture that a hidden tab leaves out is read now.
    ShowProgram();
}

// The item data, not the combo index, is the group's record: with group 0 an index group, combo
// item 0 holds group 1.
int TCategoryEditor::Group() const { return GroupChoice.currentIndex() < 0 ? -1 : GroupChoice.currentData().toInt(); }

// Both arguments are read before Select rebuilds the combo box, so the current record survives the
// rebuild.
void TCategoryEditor::Refresh() { Select(Group(), Record()); }

void TCategoryEditor::Select(int group, int record) {
    // Only category groups have categories to edit; the first is taken when
    // none is asked for.
    const TTableData& groups = *Document.Disc().Groups.Table;
    {
        // Without the blocker, clear and addItem would fire currentIndexChanged and redraw the
        // categories midway; Select redraws them once at its end.
        const QSignalBlocker quiet(GroupChoice);
        GroupChoice.clear();
        for (int n = 0; n < static_cast<int>(groups.Records.size()); ++n) {
            if (ParseWholeNumber(ValueOf(groups, n, "type")).value_or(0) == kIndexGroup) continue;
            GroupChoice.addItem(DecodeText(ValueOf(groups, n, "name")), n);
        }
        const int index = GroupChoice.findData(group);
        // A group that is gone falls back to the first listed one, or to -1 when none is listed.
        GroupChoice.setCurrentIndex(index >= 0 ? index : (GroupChoice.count() > 0 ? 0 : -1));
    }
    int category = 0;
    int program = 0;
    // Only a record of the group now shown is looked up; otherwise the first category and program
    // are taken. With runs {0, 3} and {3, 4}, record 5 gives category 1, program 2.
    if (Group() == group && record >= 0) {
        const auto runs = CategoryRuns(*Document.Disc().GroupTables[static_cast<std::size_t>(group)].Table);
        for (int c = 0; c < static_cast<int>(runs.size()); ++c) {
            const TCategoryRun& run = runs[static_cast<std::size_t>(c)];
            if (record >= run.First && record < run.First + run.Count) {
                category = c;
                program = record - run.First;
            }
        }
    }
    // RefreshCategories fills the programs from row 0, and the row found above is chosen
    // afterwards.
    RefreshCategories(category);
    // With an empty program list the minimum is -1, which chooses nothing.
    ProgramList.SetCurrent(std::min(program, ProgramList.Count() - 1));
    ShowProgram();
}

void TCategoryEditor::RefreshCategories(int category) {
    QStringList names;
    if (Group() >= 0)
        for (const TCategoryRun& run : CategoryRuns(*Document.Disc().GroupTables[static_cast<std::size_t>(Group())].Table))
            names << DecodeText(run.Name);
    CategoryList.SetRows(names, {}, category);
    {
        // The target combo is refilled without signals, in the same order as the category list, so
        // its index is a category number.
        const QSignalBlocker quiet(TargetCategory);
        TargetCategory.clear();
        TargetCategory.addItems(names);
    }
    RefreshPrograms(0);
}

void TCategoryEditor::RefreshPrograms(int program) {
    QStringList titles;
    const int category = CategoryList.Current();
    if (Group() >= 0 && category >= 0) {
        const TTableData& table = *Document.Disc().GroupTables[static_cast<std::size_t>(Group())].Table;
        // The list rows came from the same runs, so the chosen category indexes into them.
        const TCategoryRun run = CategoryRuns(table)[static_cast<std::size_t>(category)];
        for (int record = run.First; record < run.First + run.Count; ++record)
            titles << DecodeText(ValueAt(table, record, TitlePosition()));
    }
    ProgramList.SetRows(titles, {}, program);
    ShowProgram();
}

int TCategoryEditor::Record() const {
    const int category = CategoryList.Current();
    const int program = ProgramList.Current();
    // Any list without a choice means no record.
    if (Group() < 0 || category < 0 || program < 0) return -1;
    const auto runs = CategoryRuns(*Document.Disc().GroupTables[static_cast<std::size_t>(Group())].Table);
    // The category list can be out of step with the table between an edit and its redraw.
    if (category >= static_cast<int>(runs.size())) return -1;
    return runs[static_cast<std::size_t>(category)].First + program;
}

void TCategoryEditor::ShowProgram() {
    const int record = Record();
    Form.setEnabled(record >= 0);
    // With no record, the form is disabled and shows the field keys with empty values.
    if (record < 0) {
        Form.Show(ProgramKeys(), TStringList(), QImage());
        return;
    }
    // A group's pictures are read when the tab first shows them.
    const TTablePair& pair = Document.Disc().GroupTables[static_cast<std::size_t>(Group())];
    // A hidden tab gets an empty image; showEvent calls this again once the tab is visible.
    Form.Show(pair.Table->FieldNames, pair.Table->Records[static_cast<std::size_t>(record)],
              isVisible() ? PictureOf(*pair.Pictures, record)->Image : QImage());
}

void TCategoryEditor::Change(const QString& text, TDisc edited, int category, int program) {
    // The group is read before Edit and used for the selection after it.
    const int group = Group();
    Document.Edit(QStringLiteral("Kategorije: %1").arg(text), std::move(edited));
    // A negative category leaves the selection to the caller.
    if (category < 0) return;
    const auto runs = CategoryRuns(*Document.Disc().GroupTables[static_cast<std::size_t>(group)].Table);
    // A group with no categories left gets nothing chosen.
    if (runs.empty()) {
        Select(group, -1);
        return;
    }
    // Both indexes are clamped to what is left: category 4 with 3 runs takes run 2, and program 7
    // in a run of 5 takes row 4.
    const TCategoryRun& run = runs[static_cast<std::size_t>(std::min<int>(category, static_cast<int>(runs.size()) - 1))];
    Select(group, run.First + std::clamp(program, 0, run.Count - 1));
}

void TCategoryEditor::MoveCategory(int by) {
    const int category = CategoryList.Current();
    const int to = category + by;
    // The move stays within the list: the top category cannot go up, nor the bottom one down.
    if (category < 0 || to < 0 || to >= CategoryList.Count()) return;
    // The global MoveCategory edits the disc; the selection follows the category to `to`.
    Change(QStringLiteral("premještanje kategorije"), ::MoveCategory(Document.Disc(), Group(), category, to), to, 0);
}

// The record of the run's first program: record 12 at row 2 gives 10.
int TCategoryEditor::FirstRecord() const { return Record() - ProgramList.Current(); }

void TCategoryEditor::ChangeGroupTable(const QString& text, int program,
                                       const std::function<TTablePair(const TTablePair&)>& edit) {
    // The chosen group's table pair is edited in a copy of the disc; Change then chooses `program`
    // in the current category.
    TDisc disc = Document.Disc();
    const std::size_t group = static_cast<std::size_t>(Group());
    disc.GroupTables[group] = edit(disc.GroupTables[group]);
    Change(text, std::move(disc), CategoryList.Current(), program);
}
