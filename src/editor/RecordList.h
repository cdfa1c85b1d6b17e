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
    TRecordList(const QString& title, QWidget* parent = nullptr);

    QPushButton& AddButton(const QString& text, std::function<void()> pressed);
    // Alt+Up and Alt+Down in the list press these.
    void SetMoves(std::function<void()> up, std::function<void()> down);

    // The rows, keeping the chosen row where it can: at `current` when given.
    void SetRows(const QStringList& rows, const std::vector<QIcon>& icons = {}, int current = -1);
    int Current() const { return List.currentRow(); }
    void SetCurrent(int row);
    int Count() const { return List.count(); }
    QListWidget& ListWidget() { return List; }

signals:
    void CurrentChanged(int row);

private:
    QListWidget List;
    QWidget Buttons;
};
