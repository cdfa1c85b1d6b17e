/*
 * Edits the disc's banner table. The list names each banner by its decoded hint or its number, and
 * the fields show the chosen banner's hint, action, duration and picture. Every edit goes through
 * Change, which copies the whole disc, replaces its banner table pair with an edited one, hands
 * the copy to the document under a "Banneri:" label and redraws the list with a given row chosen.
 */
#include "editor/BannerEditor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "editor/DiscDocument.h"
#include "editor/DiscEdits.h"
#include "toolkit/Guard.h"
#include "toolkit/TextCodec.h"
#include "toolkit/WholeNumber.h"

TBannerEditor::TBannerEditor(TDiscDocument& document, QWidget* parent)
    : QWidget(parent),
      Document(document),
      List(QStringLiteral("Banneri")),
      Hint(QStringLiteral("hint"),
           [this](std::string value) {
               // The row is read when the field commits, so the edit lands on the banner chosen at
               // that moment, and the same row stays chosen after the redraw.
               Change(QStringLiteral("hint"), [&](const TTablePair& banners) {
                   return SetValue(banners, List.Current(), "hint", value);
               }, List.Current());
           }),
      Action(QStringLiteral("action"),
             [this](std::string value) {
                 Change(QStringLiteral("action"), [&](const TTablePair& banners) {
                     return SetValue(banners, List.Current(), "action", value);
                 }, List.Current());
             }),
      Picture(QStringLiteral("picture"), OnBannerStrip, [this](TPictureRef picture) {
          Change(QStringLiteral("picture"), [&](const TTablePair& banners) {
              return SetPicture(banners, List.Current(), picture);
          }, List.Current());
      }) {
    Duration.setAccessibleName(QStringLiteral("duration"));
    // Durations run from 0 to one day, 86400 seconds.
    Duration.setRange(0, 24 * 60 * 60);
    Duration.setSuffix(QStringLiteral(" s"));
    connect(&Duration, &QSpinBox::editingFinished, this, [this] {
        Guarded([this] {
            const std::string value = std::to_string(Duration.value());
            // editingFinished also fires when focus merely leaves the box, so an unchanged value
            // makes no edit.
            if (ValueOf(*Document.Disc().Banners.Table, List.Current(), "duration") == value) return;
            Change(QStringLiteral("duration"), [&](const TTablePair& banners) {
                return SetValue(banners, List.Current(), "duration", value);
            }, List.Current());
        });
    });

    List.AddRecordButtons({
        [this](int at) {
            TStringList record;
            // A new banner gets one empty value per field name, so every field has a value to
            // read.
            record.Lines().resize(static_cast<std::size_t>(Document.Disc().Banners.Table->FieldNames.Count()));
            Change(QStringLiteral("novi banner"), [&](const TTablePair& banners) {
                // A new banner starts without a picture and is chosen at the place it was
                // inserted.
                return InsertRecord(banners, at, record, NoPicture());
            }, at);
        },
        [this](int row) {
            Change(QStringLiteral("brisanje bannera"), [&](const TTablePair& banners) {
                return DeleteRecords(banners, row);
            }, row);
        },
        [this](int from, int to) {
            Change(QStringLiteral("premještanje"), [&](const TTablePair& banners) {
                // One banner moves from `from` to `to`, and the row at `to` is chosen so the
                // selection follows it.
                return MoveRecords(banners, from, 1, to);
            }, to);
        }});
    // Each change of choice refills the fields from the table.
    connect(&List, &TRecordList::CurrentChanged, this, [this] { Guarded([this] { ShowBanner(); }); });

    List.LayOutBeside(*this,
                      {{QStringLiteral("hint"), &Hint}, {QStringLiteral("action"), &Action},
                       {QStringLiteral("duration"), &Duration}},
                      Picture);
    Refresh(0);
}

void TBannerEditor::Refresh(int row) {
    const TTableData& banners = *Document.Disc().Banners.Table;
    QStringList rows;
    for (int i = 0; i < static_cast<int>(banners.Records.size()); ++i) {
        const QString hint = DecodeText(ValueOf(banners, i, "hint"));
        // Banners without a hint are shown by their position counted from one: row 0 reads
        // "(banner 1)".
        rows << (hint.isEmpty() ? QStringLiteral("(banner %1)").arg(i + 1) : hint);
    }
    List.SetRows(rows, {}, row);
    ShowBanner();
}

void TBannerEditor::ShowBanner() {
    const TTablePair& banners = Document.Disc().Banners;
    const int row = List.Current();
    for (QWidget* field : std::initializer_list<QWidget*>{&Hint, &Action, &Duration, &Picture}) field->setEnabled(row >= 0);
    Hint.SetValue(ValueOf(*banners.Table, row, "hint"));
    Action.SetValue(ValueOf(*banners.Table, row, "action"));
    // An empty or non-numeric duration shows as 0.
    Duration.setValue(ParseWholeNumber(ValueOf(*banners.Table, row, "duration")).value_or(0));
    Picture.SetPicture(PictureOf(*banners.Pictures, row)->Image);
}

void TBannerEditor::Change(const QString& text, const std::function<TTablePair(const TTablePair&)>& edit, int row) {
    TDisc disc = Document.Disc();
    // The edit is applied to a copy, and the document's disc stays as it was until Edit takes the
    // copy.
    disc.Banners = edit(disc.Banners);
    Document.Edit(QStringLiteral("Banneri: %1").arg(text), std::move(disc));
    // The redraw comes after Edit, so the list and fields show the new table.
    Refresh(row);
}
