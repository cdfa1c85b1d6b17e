/*
 * Edits the disc's group table. Each field editor and list button builds a copy of the document's
 * current disc with one change. It hands that copy to Change, which records it through
 * Document.Edit and rebuilds the list with the given row selected. ShowGroup then loads that row
 * into the fields. Picking a row only reshows the fields and makes no edit.
 */
#include "editor/GroupEditor.h"

#include <QFormLayout>
#include <QHBoxLayout>

#include "editor/DiscDocument.h"
#include "editor/DiscEdits.h"
#include "toolkit/Guard.h"
#include "toolkit/TextCodec.h"
#include "toolkit/WholeNumber.h"

TGroupEditor::TGroupEditor(TDiscDocument& document, QWidget* parent)
    : QWidget(parent),
      Document(document),
      List(QStringLiteral("Grupe")),
      Name(QStringLiteral("name"),
           [this](std::string value) {
               // Writes to the row that is current when the value is committed, and Change keeps
               // that row selected after the rebuild.
               TDisc disc = Document.Disc();
               disc.Groups = SetValue(disc.Groups, List.Current(), "name", std::move(value));
               Change(QStringLiteral("name"), std::move(disc), List.Current());
           }),
      Picture(QStringLiteral("picture"), [](const QImage& image) { return image; },
              [this](TPictureRef picture) {
                  TDisc disc = Document.Disc();
                  disc.Groups = SetPicture(disc.Groups, List.Current(), std::move(picture));
                  Change(QStringLiteral("picture"), std::move(disc), List.Current());
              }) {
    Type.setAccessibleName(QStringLiteral("type"));
    Type.addItem(QStringLiteral("Kategorije"), kCategoryGroup);
    Type.addItem(QStringLiteral("Index"), kIndexGroup);
    // activated fires only on the user's choice, not on ShowGroup's setCurrentIndex, so showing a
    // group makes no edit. Choosing the type the group already has is ignored too.
    connect(&Type, &QComboBox::activated, this, [this](int index) {
        Guarded([this, index] {
            const std::string value = std::to_string(Type.itemData(index).toInt());
            if (ValueOf(*Document.Disc().Groups.Table, List.Current(), "type") == value) return;
            TDisc disc = Document.Disc();
            disc.Groups = SetValue(disc.Groups, List.Current(), "type", value);
            Change(QStringLiteral("type"), std::move(disc), List.Current());
        });
    });

    List.AddRecordButtons({
        [this](int at) {
            // A new group is always a category group named "Nova grupa", placed at the given row
            // and selected.
            Change(QStringLiteral("nova grupa"), AddGroup(Document.Disc(), at, kCategoryGroup, "Nova grupa"), at);
        },
        [this](int row) { Change(QStringLiteral("brisanje grupe"), DeleteGroup(Document.Disc(), row), row); },
        [this](int from, int to) {
            // The selection follows the moved group to its new row.
            Change(QStringLiteral("premještanje"), MoveGroup(Document.Disc(), from, to), to);
        }});
    connect(&List, &TRecordList::CurrentChanged, this, [this] { Guarded([this] { ShowGroup(); }); });

    List.LayOutBeside(*this, {{QStringLiteral("name"), &Name}, {QStringLiteral("type"), &Type}}, Picture);
    Refresh(0);
}

void TGroupEditor::Refresh(int row) {
    const TTablePair& groups = Document.Disc().Groups;
    QStringList rows;
    std::vector<QIcon> icons;
    // Names and icons come from the same row index, so they line up; a null image gives an empty
    // icon.
    for (int i = 0; i < static_cast<int>(groups.Table->Records.size()); ++i) {
        rows << DecodeText(ValueOf(*groups.Table, i, "name"));
        const QImage& button = PictureOf(*groups.Pictures, i)->Image;
        icons.push_back(button.isNull() ? QIcon() : QIcon(QPixmap::fromImage(button)));
    }
    List.SetRows(rows, icons, row);
    ShowGroup();
}

void TGroupEditor::ShowGroup() {
    const TTablePair& groups = Document.Disc().Groups;
    const int row = List.Current();
    // With no group chosen (row < 0), the fields are disabled.
    for (QWidget* field : std::initializer_list<QWidget*>{&Name, &Type, &Picture}) field->setEnabled(row >= 0);
    Name.SetValue(ValueOf(*groups.Table, row, "name"));
    // A type that does not read as a whole number counts as 0. If no item carries the value,
    // findData gives -1 and the combo shows no choice.
    Type.setCurrentIndex(Type.findData(ParseWholeNumber(ValueOf(*groups.Table, row, "type")).value_or(0)));
    Picture.SetPicture(PictureOf(*groups.Pictures, row)->Image);
}

void TGroupEditor::Change(const QString& text, TDisc edited, int row) {
    Document.Edit(QStringLiteral("Grupe: %1").arg(text), std::move(edited));
    Refresh(row);
}
