#pragma once

#include <QComboBox>
#include <QWidget>

#include "editor/ProgramForm.h"
#include "editor/RecordList.h"

class TDiscDocument;
struct TDisc;
struct TTablePair;

// The "Kategorije" tab: a category group's categories in order, the programs
// of the chosen category, and every field of the chosen program.
class TCategoryEditor : public QWidget {
    Q_OBJECT
public:
    explicit TCategoryEditor(TDiscDocument& document, QWidget* parent = nullptr);

    void Refresh();
    // Chooses the group (by position among all groups), its category and its
    // program (by record).
    void Select(int group, int record);

    TRecordList& Categories() { return CategoryList; }
    TRecordList& Programs() { return ProgramList; }
    TProgramForm& Program() { return Form; }
    int Group() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshCategories(int category);
    void RefreshPrograms(int program);
    void ShowProgram();
    // The record of the chosen program; -1 when none.
    int Record() const;
    void Change(const QString& text, TDisc edited, int category, int program);
    void MoveCategory(int by);
    // The record of the chosen category's first program.
    int FirstRecord() const;
    // One edit of the chosen group's table; `program` is the row chosen after it.
    void ChangeGroupTable(const QString& text, int program, const std::function<TTablePair(const TTablePair&)>& edit);

    TDiscDocument& Document;
    QComboBox GroupChoice;
    TRecordList CategoryList;
    TRecordList ProgramList;
    QComboBox TargetCategory;
    TProgramForm Form;
};
