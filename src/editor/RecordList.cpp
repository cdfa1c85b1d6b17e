/*
 * A list of records whose buttons and Alt+Up/Alt+Down shortcuts only call the owner's functions
 * with row numbers. The list changes no data itself, and new rows come in through SetRows. A row
 * the user chooses goes out through CurrentChanged.
 */
#include "editor/RecordList.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include "toolkit/Guard.h"

TRecordList::TRecordList(const QString& title, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title, this);
    label->setBuddy(&List);
    List.setAccessibleName(title);
    layout->addWidget(label);
    layout->addWidget(&List, 1);
    auto* buttons = new QGridLayout(&Buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&Buttons);
    connect(&List, &QListWidget::currentRowChanged, this, &TRecordList::CurrentChanged);
}

QPushButton& TRecordList::AddButton(const QString& text, std::function<void()> pressed) {
    // Three to a row, so that a list beside others stays narrow.
    auto* button = new QPushButton(text, &Buttons);
    auto* grid = static_cast<QGridLayout*>(Buttons.layout());
    const int placed = grid->count();
    // Buttons fill the grid in order: with 3 already placed, the fourth goes to row 1, column 0.
    grid->addWidget(button, placed / 3, placed % 3);
    connect(button, &QPushButton::clicked, this, [pressed = std::move(pressed)] { Guarded(pressed); });
    return *button;
}

void TRecordList::SetMoves(std::function<void()> up, std::function<void()> down) {
    const auto bind = [this](const QKeySequence& keys, std::function<void()> move) {
        auto* shortcut = new QShortcut(keys, &List);
        // WidgetShortcut makes the keys act only while the list itself has the focus.
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [move = std::move(move)] { Guarded(move); });
    };
    bind(QKeySequence(Qt::ALT | Qt::Key_Up), std::move(up));
    bind(QKeySequence(Qt::ALT | Qt::Key_Down), std::move(down));
}

void TRecordList::AddRecordButtons(TRecordEdits edits) {
    AddButton(QStringLiteral("Dodaj"), [this, insert = edits.Insert] { insert(Count()); });
    // With no row chosen, Umetni inserts at the top.
    AddButton(QStringLiteral("Umetni"), [this, insert = edits.Insert] { insert(std::max(0, Current())); });
    AddButton(QStringLiteral("Obriši"), [this, remove = edits.Delete] {
        if (Current() >= 0) remove(Current());
    });
    // Moves past either end are never asked for: Gore does nothing on row 0, and Dolje does
    // nothing on the last row.
    const auto move = [this, move = edits.Move](int by) {
        const int row = Current();
        if (row >= 0 && row + by >= 0 && row + by < Count()) move(row, row + by);
    };
    AddButton(QStringLiteral("Gore"), [move] { move(-1); });
    AddButton(QStringLiteral("Dolje"), [move] { move(1); });
    SetMoves([move] { move(-1); }, [move] { move(1); });
}

void TRecordList::LayOutBeside(QWidget& editor, const std::vector<std::pair<QString, QWidget*>>& fields,
                               QWidget& picture) {
    auto* form = new QFormLayout;
    for (const auto& [name, field] : fields) form->addRow(name, field);
    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addWidget(&picture);
    right->addStretch();
    // The new layout becomes `editor`'s own, so `editor` must not have one yet. The list takes a
    // third of the width, and the fields over the picture take two thirds.
    auto* layout = new QHBoxLayout(&editor);
    layout->addWidget(this, 1);
    layout->addLayout(right, 2);
}

void TRecordList::SetRows(const QStringList& rows, const std::vector<QIcon>& icons, int current) {
    const int keep = current >= 0 ? current : List.currentRow();
    // The blocker lasts to the end of the method, so neither the clearing nor the choosing of the
    // row here emits CurrentChanged.
    const QSignalBlocker quiet(List);
    List.clear();
    for (int i = 0; i < rows.size(); ++i) {
        auto* item = new QListWidgetItem(rows[i], &List);
        if (static_cast<std::size_t>(i) < icons.size()) item->setIcon(icons[static_cast<std::size_t>(i)]);
    }
    // The kept row is clamped to the new rows: with 5 rows, a kept 7 becomes 4 and no chosen row
    // (-1) becomes 0. An empty list chooses none. Rows beyond the end of `icons` have no icon.
    List.setCurrentRow(rows.isEmpty() ? -1 : std::clamp(keep, 0, static_cast<int>(rows.size()) - 1));
}

void TRecordList::SetCurrent(int row) { List.setCurrentRow(row); }
