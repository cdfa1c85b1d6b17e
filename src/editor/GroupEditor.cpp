#include "editor/GroupEditor.h"

#include <QFormLayout>
#include <QHBoxLayout>

#include "editor/DiscDocument.h"
#include "editor/DiscEdits.h"
#include "toolkit/TextCodec.h"
#include "toolkit/WholeNumber.h"

TGroupEditor::TGroupEditor(TDiscDocument& document, QWidget* parent)
    : QWidget(parent),
      Document(document),
      List(QStringLiteral("Grupe")),
      Name(QStringLiteral("name"),
           [this](std::string value) {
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
    connect(&Type, &QComboBox::activated, this, [this](int index) {
        const std::string value = std::to_string(Type.itemData(index).toInt());
        if (ValueOf(*Document.Disc().Groups.Table, List.Current(), "type") == value) return;
        TDisc disc = Document.Disc();
        disc.Groups = SetValue(disc.Groups, List.Current(), "type", value);
        Change(QStringLiteral("type"), std::move(disc), List.Current());
    });

    const auto newGroup = [this](int at) {
        Change(QStringLiteral("nova grupa"), AddGroup(Document.Disc(), at, kCategoryGroup, "Nova grupa"), at);
    };
    List.AddButton(QStringLiteral("Dodaj"), [this, newGroup] { newGroup(List.Count()); });
    List.AddButton(QStringLiteral("Umetni"), [this, newGroup] { newGroup(std::max(0, List.Current())); });
    List.AddButton(QStringLiteral("Obriši"), [this] {
        if (List.Current() >= 0)
            Change(QStringLiteral("brisanje grupe"), DeleteGroup(Document.Disc(), List.Current()), List.Current());
    });
    List.AddButton(QStringLiteral("Gore"), [this] { Move(-1); });
    List.AddButton(QStringLiteral("Dolje"), [this] { Move(1); });
    List.SetMoves([this] { Move(-1); }, [this] { Move(1); });
    connect(&List, &TRecordList::CurrentChanged, this, [this] { ShowGroup(); });

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("name"), &Name);
    fields->addRow(QStringLiteral("type"), &Type);
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(&Picture);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(&List, 1);
    layout->addLayout(right, 2);
    Refresh(0);
}

void TGroupEditor::Refresh(int row) {
    const TTablePair& groups = Document.Disc().Groups;
    QStringList rows;
    std::vector<QIcon> icons;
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
    for (QWidget* field : std::initializer_list<QWidget*>{&Name, &Type, &Picture}) field->setEnabled(row >= 0);
    Name.SetValue(ValueOf(*groups.Table, row, "name"));
    Type.setCurrentIndex(Type.findData(ParseWholeNumber(ValueOf(*groups.Table, row, "type")).value_or(0)));
    Picture.SetPicture(PictureOf(*groups.Pictures, row)->Image);
}

void TGroupEditor::Change(const QString& text, TDisc edited, int row) {
    Document.Edit(QStringLiteral("Grupe: %1").arg(text), std::move(edited));
    Refresh(row);
}

void TGroupEditor::Move(int by) {
    const int row = List.Current();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= List.Count()) return;
    Change(QStringLiteral("premještanje"), MoveGroup(Document.Disc(), row, to), to);
}
