/*
 * Turns one line of the check's report into a place on the disc. The report's file name picks a
 * table, its line number picks a record, and a quoted word in the message picks a field. Picture
 * files count their pictures by line instead. The index and caption files are spotted only as a
 * whole.
 */
#include "editor/ProblemSpot.h"

#include <QRegularExpression>

#include "editor/DiscLayout.h"
#include "toolkit/TextCodec.h"

namespace {

// A table's line is that of the block a record begins with: the header's
// lines and tab line come first, then each record's values and tab line.
int RecordAtLine(const TTableData& table, int line) {
    int next = table.FieldNames.Count() + 2;
    for (int record = 0; record < static_cast<int>(table.Records.size()); ++record) {
        if (line < next) return -1;
        const int end = next + table.Records[static_cast<std::size_t>(record)].Count() + 1;
        if (line < end) return record;
        next = end;
    }
    return -1;
}

// The first field of the header that the problem's text quotes.
int QuotedField(const TTableData& table, const QString& text) {
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    for (auto match = quoted.globalMatch(text); match.hasNext();) {
        // Names are compared as the file's bytes, so each quoted text is encoded first. A quoted
        // text that is no field's name is passed over.
        const int position = table.FieldIndex(EncodeText(match.next().captured(1)));
        if (position >= 0) return position;
    }
    return -1;
}

}  // namespace

std::optional<TProblemSpot> SpotOfProblem(const TDisc& disc, const QString& problem) {
    static const QRegularExpression line(QStringLiteral("^(.*?):(\\d+): (?:error|warning): (.*)$"));
    const auto match = line.match(problem);
    if (!match.hasMatch()) return std::nullopt;
    // Only the part after the last slash counts, so a report that names the files under any folder
    // lands on the same tables.
    const QString file = match.captured(1).section(QLatin1Char('/'), -1);
    const int number = match.captured(2).toInt();
    const QString text = match.captured(3);

    TProblemSpot spot;
    const TTablePair* pair = nullptr;
    static const QRegularExpression groupFile(QStringLiteral("^(\\d+)\\.(tbl|img)$"));
    if (const auto group = groupFile.match(file); group.hasMatch()) {
        spot.Table = TProblemSpot::TTable::Group;
        spot.Group = group.captured(1).toInt();
        // A group number past the disc's groups names no table of this disc.
        if (spot.Group >= static_cast<int>(disc.GroupTables.size())) return std::nullopt;
        pair = &disc.GroupTables[static_cast<std::size_t>(spot.Group)];
    } else if (file.startsWith(QStringLiteral("banners."))) {
        spot.Table = TProblemSpot::TTable::Banners;
        pair = &disc.Banners;
    } else if (file.startsWith(QStringLiteral("groups."))) {
        spot.Table = TProblemSpot::TTable::Groups;
        pair = &disc.Groups;
    } else if (file == QLatin1String(kIndexTable)) {
        spot.Table = TProblemSpot::TTable::Index;
        return spot;
    } else if (file == QLatin1String(kCaptionFile)) {
        return spot;
    } else {
        return std::nullopt;
    }
    if (file.endsWith(QStringLiteral(".img"))) {
        // A picture file's line is the picture's number, from 1.
        spot.Record = number - 1 < static_cast<int>(pair->Table->Records.size()) ? number - 1 : -1;
    } else {
        spot.Record = RecordAtLine(*pair->Table, number);
        spot.Position = QuotedField(*pair->Table, text);
    }
    return spot;
}
