/*
 * Builds one editor for each key of ProgramKeys, in that order. Every editor and its label are
 * kept at the key's position, which Show and the change callbacks rely on. Each edit goes straight
 * out through TChanges as a position and its new bytes. The form keeps no copy of the record, and
 * its editors are filled only by Show.
 */
#include "editor/ProgramForm.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/FieldText.h"
#include "editor/TextFields.h"
#include "editor/Warning.h"
#include "model/kategorija.h"
#include "toolkit/DiscText.h"
#include "toolkit/Guard.h"
#include "toolkit/TextCodec.h"

namespace {

int KeyPosition(const char* key) { return ProgramKeys().IndexOf(key); }

// The flags are the keys from win9x to uninstall inclusive, so they must stay next to each other
// in ProgramKeys' order.
bool IsFlag(int position) { return position >= KeyPosition("win9x") && position <= KeyPosition("uninstall"); }

}  // namespace

TProgramForm::TProgramForm(std::string dataDirectory, TChanges changes, QWidget* parent)
    : QWidget(parent),
      DataDirectory(std::move(dataDirectory)),
      Changes(std::move(changes)),
      Picture(QStringLiteral("picture"), [](const QImage& image) { return image; },
              [this](TPictureRef picture) { Changes.Picture(std::move(picture)); }) {
    auto* form = new QFormLayout;
    for (int position = 0; position < ProgramKeys().Count(); ++position) {
        const QString key = DecodeText(ProgramKeys().Strings(position));
        const auto commit = [this, position](std::string value) { Changes.Value(position, std::move(value)); };
        QWidget* field = nullptr;
        if (IsFlag(position)) {
            auto* box = new QCheckBox(this);
            // A check box commits on each click, as "yes" or "no". The text editors commit through
            // `commit` only when an edit finishes.
            connect(box, &QCheckBox::clicked, this, [this, position](bool on) {
                Guarded([&] { Changes.Value(position, on ? "yes" : "no"); });
            });
            field = box;
        } else if (position == KeyPosition("description")) {
            field = new TWrappedTextField(key, commit, this);
        } else {
            field = new TTextField(key, commit, this);
        }
        auto* label = new QLabel(key, this);
        label->setBuddy(field);
        if (position == KeyPosition("path")) {
            auto* row = new QHBoxLayout;
            row->addWidget(field, 1);
            auto* choose = new QPushButton(QStringLiteral("Odaberi..."), this);
            connect(choose, &QPushButton::clicked, this, [this] { Guarded([this] { ChoosePath(); }); });
            row->addWidget(choose);
            form->addRow(label, row);
        } else {
            form->addRow(label, field);
        }
        // Fields and Labels grow in step with `position`, so index i holds key i's editor and
        // label.
        Fields.push_back(field);
        Labels.push_back(label);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // The picture field shows the program's picture unchanged and sends a new one straight to
    // Changes.Picture.
    layout->addWidget(&Picture);
    layout->addStretch();
}

TProgramForm::~TProgramForm() = default;

void TProgramForm::Show(const TStringList& fieldNames, const TStringList& values, const QImage& picture) {
    for (int position = 0; position < static_cast<int>(Fields.size()); ++position) {
        // Where the header is shorter than the keys, the remaining fields keep their ProgramKeys
        // names. Where the record is shorter, the remaining fields show empty values, so a missing
        // flag shows unchecked: only the exact value "yes" checks a box.
        const std::string& name =
            position < fieldNames.Count() ? fieldNames.Strings(position) : ProgramKeys().Strings(position);
        const QString shownName = DecodeText(name);
        const std::string value = position < values.Count() ? values.Strings(position) : std::string();
        QWidget* field = Fields[static_cast<std::size_t>(position)];
        SetDiscText(*Labels[static_cast<std::size_t>(position)], shownName);
        field->setAccessibleName(shownName);
        // The editor's kind, chosen in the constructor, decides how the value is put into it.
        if (auto* box = qobject_cast<QCheckBox*>(field))
            box->setChecked(value == "yes");
        else if (auto* line = qobject_cast<TTextField*>(field))
            line->SetValue(value);
        else if (auto* wrapped = qobject_cast<TWrappedTextField*>(field))
            wrapped->SetValue(value);
    }
    Picture.SetPicture(picture);
}

void TProgramForm::ChoosePath() {
    const QDir disc(QFile::decodeName(DataDirectory.c_str()));
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("path"), disc.path());
    if (file.isEmpty()) return;
    // relativeFilePath gives a file outside the folder as a path climbing out with "../", or as an
    // absolute path when there is no relative way to it. Both are refused, since the set-up
    // program must be on the disc.
    const QString relative = disc.relativeFilePath(file);
    if (relative.startsWith(QStringLiteral("../")) || QDir::isAbsolutePath(relative)) {
        ShowWarning(this, QStringLiteral("path"),
                    QStringLiteral("%1 nije u mapi diska; program za instalaciju mora biti na disku.").arg(file));
        return;
    }
    // The disc's files name folders the way the menu's first home did.
    const TFieldText text = FieldTextOf(QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\')));
    // A file such as "setup/install.exe" is stored as "setup\install.exe". A path that FieldTextOf
    // cannot turn into the file's bytes is refused with its own reason, and nothing is committed.
    if (!text.Bytes) {
        ShowWarning(this, QStringLiteral("path"), text.Refusal);
        return;
    }
    Changes.Value(KeyPosition("path"), *text.Bytes);
}
