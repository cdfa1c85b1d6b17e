#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <memory>
#include <optional>

#include "editor/DiscFiles.h"
#include "editor/IndexAddition.h"

// "Dodaj disk u indeks...": asks for the disc's number, proposing one more
// than the highest in the index, and for the index it joins: the disc's own,
// or another file for an index several discs share. Before anything changes
// it shows how many records the addition removes and adds, or why it cannot.
class TDiscAdditionDialog : public QDialog {
    Q_OBJECT
public:
    TDiscAdditionDialog(const TDisc& disc, std::shared_ptr<const TIndexData> discIndex, const QString& discIndexFile,
                        QWidget* parent = nullptr);

    int Number() const { return NumberField.value(); }
    QString IndexFile() const { return FileField.text(); }
    // Whether the index chosen is the disc's own, which is edited in the editor.
    bool IsDiscIndex() const;
    // The index with the disc added, once the dialog is accepted.
    const TIndexWithDisc& Addition() const { return *Added; }

    QSpinBox& NumberBox() { return NumberField; }
    QLineEdit& FileBox() { return FileField; }
    QLabel& Counts() { return CountsLabel; }
    QDialogButtonBox& Buttons() { return ButtonBox; }

private:
    // The addition to the index chosen, with what it removes and adds shown.
    void Recount();
    void ChooseFile();

    const TDisc& Disc;
    std::shared_ptr<const TIndexData> DiscIndex;
    QString DiscIndexFile;
    QSpinBox NumberField;
    QLineEdit FileField;
    QLabel CountsLabel;
    QDialogButtonBox ButtonBox;
    // The other index file chosen, read once.
    QString OtherFile;
    std::optional<TIndexData> OtherIndex;
    std::optional<TIndexWithDisc> Added;
};
