#pragma once

#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

// A list of the records of one table with the buttons that change it: add at
// the end, insert before the chosen one, delete, and move up and down (also
// Alt+Up and Alt+Down in the list). Which buttons there are, and what they
// do, is the owner's: the list only shows the rows and says what was asked.
class TRecordList : public QWidget {
    Q_OBJECT
public:
    // What the usual buttons of a list ask of its owner, rows counted in the list.
    struct TRecordEdits {
        std::function<void(int at)> Insert;  // a new record that then stands at `at`
        std::function<void(int row)> Delete;
        std::function<void(int from, int to)> Move;
    };

    TRecordList(const QString& title, QWidget* parent = nullptr);

    QPushButton& AddButton(const QString& text, std::function<void()> pressed);
    // Alt+Up and Alt+Down in the list press these.
    void SetMoves(std::function<void()> up, std::function<void()> down);
    // "Dodaj" (at the end), "Umetni" (before the chosen row), "Obriši", "Gore"
    // and "Dolje", with Alt+Up and Alt+Down; each asks only where it can act.
    void AddRecordButtons(TRecordEdits edits);

    // The rows, keeping the chosen row where it can: at `current` when given.
    void SetRows(const QStringList& rows, const std::vector<QIcon>& icons = {}, int current = -1);
    int Current() const { return List.currentRow(); }
    void SetCurrent(int row);
    int Count() const { return List.count(); }
    QListWidget& ListWidget() { return List; }

    // Lays out `editor` as this list beside the named fields of its chosen
    // record over that record's picture.
    void LayOutBeside(QWidget& editor, const std::vector<std::pair<QString, QWidget*>>& fields, QWidget& picture);

signals:
    void CurrentChanged(int row);

private:
    QListWidget List;
    QWidget Buttons;
};
