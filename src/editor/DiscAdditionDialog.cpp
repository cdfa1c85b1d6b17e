/*
 * Builds the dialog that adds the open disc to an index and keeps its preview current. The
 * constructor wires the number field and the file field to Recount, which rebuilds the addition on
 * each change. When the chosen file is the disc's own index file, Recount works on the index it
 * was given. Otherwise it works on another index, read from disk once per file name and kept in
 * OtherFile and OtherIndex. The OK button is enabled only while Added holds an addition.
 */
#include "editor/DiscAdditionDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <climits>

#include "toolkit/DiscText.h"
#include "toolkit/Errors.h"
#include "toolkit/Guard.h"

TDiscAdditionDialog::TDiscAdditionDialog(const TDisc& disc, std::shared_ptr<const TIndexData> discIndex,
                                         const QString& discIndexFile, QWidget* parent)
    : QDialog(parent),
      Disc(disc),
      DiscIndex(std::move(discIndex)),
      DiscIndexFile(discIndexFile),
      ButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) {
    setWindowTitle(QStringLiteral("Dodaj disk u indeks"));
    setMinimumWidth(520);
    NumberField.setRange(0, INT_MAX);
    // The proposed number comes from the disc's own index, even if another index file is chosen
    // afterwards.
    NumberField.setValue(TIndexWithDisc::NextNumber(*DiscIndex));
    NumberField.setAccessibleName(QStringLiteral("Broj diska"));
    FileField.setText(DiscIndexFile);
    FileField.setAccessibleName(QStringLiteral("Indeks"));
    auto* choose = new QPushButton(QStringLiteral("Odaberi..."));
    auto* file = new QHBoxLayout;
    file->addWidget(&FileField, 1);
    file->addWidget(choose);
    CountsLabel.setWordWrap(true);
    ButtonBox.button(QDialogButtonBox::Ok)->setText(QStringLiteral("Dodaj"));
    ButtonBox.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Odustani"));

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Broj diska:"), &NumberField);
    form->addRow(QStringLiteral("Indeks:"), file);
    form->addRow(&CountsLabel);
    form->addRow(&ButtonBox);

    // Each slot runs inside Guarded; Recount itself catches only Exception, so anything else it
    // throws is left to Guarded.
    const auto recount = [this] { Guarded([this] { Recount(); }); };
    connect(&NumberField, &QSpinBox::valueChanged, this, recount);
    connect(&FileField, &QLineEdit::editingFinished, this, recount);
    connect(choose, &QPushButton::clicked, this, [this] { Guarded([this] { ChooseFile(); }); });
    connect(&ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Run once here so the counts and the OK button's state are right before the user changes
    // anything.
    Recount();
}

bool TDiscAdditionDialog::IsDiscIndex() const {
    // Compares absolute paths, so a relative path typed in the field still matches the disc's own
    // index file.
    return QFileInfo(IndexFile()).absoluteFilePath() == QFileInfo(DiscIndexFile).absoluteFilePath();
}

void TDiscAdditionDialog::ChooseFile() {
    const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Indeks"), IndexFile(),
                                                        QStringLiteral("Indeks (*.tbl);;Sve datoteke (*)"));
    // An empty result means the file dialog was cancelled, and the field keeps its text.
    if (chosen.isEmpty()) return;
    FileField.setText(chosen);
    Recount();
}

void TDiscAdditionDialog::Recount() {
    // Cleared first so that a failure below leaves no stale addition and keeps OK disabled.
    Added.reset();
    try {
        const TIndexData* index = DiscIndex.get();
        if (!IsDiscIndex()) {
            // Re-reads only when the name changed or the last read failed, since a failed read
            // leaves OtherIndex empty; a file changed on disk under the same name is not read
            // again.
            if (OtherFile != IndexFile() || !OtherIndex) {
                OtherIndex.reset();
                OtherFile = IndexFile();
                // A missing path or a folder is refused with a message before ReadIndexFile is
                // tried.
                if (!QFileInfo(OtherFile).isFile())
                    throw Exception("cannot read the index " + QFile::encodeName(OtherFile).toStdString());
                OtherIndex = ReadIndexFile(OtherFile);
            }
            index = &*OtherIndex;
        }
        // Anything in this block that throws Exception, building the addition included, has its
        // message shown in place of the counts.
        Added.emplace(*index, Disc, std::to_string(Number()));
        SetDiscText(CountsLabel, QStringLiteral("Uklonit će se zapisa: %1. Dodat će se zapisa: %2.")
                                     .arg(Added->Removed())
                                     .arg(Added->Added()));
    } catch (const Exception& refusal) {
        SetDiscText(CountsLabel, refusal.Message());
    }
    ButtonBox.button(QDialogButtonBox::Ok)->setEnabled(Added.has_value());
}
