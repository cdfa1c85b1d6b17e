/*
 * Checks a table file as the menu reads it, driven by its loader: Header once, Record for each
 * record in file order, then End. A TTableKind names the fields the menu reads and how each is
 * used; Header maps each of them to a value position, either by its order or by finding its name
 * in the header, and Record checks each value found at those positions by that use. Header and
 * Record also count the file's lines, so every problem is reported at the line where its header or
 * record begins. File and address values are looked up on disk against the data directory.
 */
#include "check/TableCheck.h"

#include <QFileInfo>
#include <algorithm>

#include "check/CheckReport.h"
#include "model/kategorija.h"
#include "toolkit/ShellExecute.h"
#include "toolkit/TextCodec.h"
#include "toolkit/TextCompare.h"
#include "toolkit/WholeNumber.h"

namespace {

QString QuotedName(const char* name) { return u'"' + QString::fromLatin1(name) + u'"'; }

// Why a value that should be a whole number is not one; empty when it is.
QString NotAWholeNumber(std::string_view value) {
    // Each message ends in a comma so callers can append what the value is read as.
    if (ParseWholeNumber(value)) return {};
    if (value.empty()) return QStringLiteral("is empty,");
    // Only spaces and tabs count as blanks: " 5" reports a number with a blank beside it, while a
    // value of blanks alone finds no first byte and reports not a whole number.
    const auto first = value.find_first_not_of(" \t");
    const auto last = value.find_last_not_of(" \t");
    if (first != std::string_view::npos && ParseWholeNumber(value.substr(first, last - first + 1)))
        return QStringLiteral("is %1, a number with a blank beside it,").arg(Quoted(value));
    return QStringLiteral("is %1, not a whole number,").arg(Quoted(value));
}

enum class TFound { File, OtherCase, Nowhere, Address };

// Where the desktop will find `target` when the menu hands it over: as it
// stands, only in another letter case (which LocalTarget looks for), nowhere,
// or not at all because it is a web address.
TFound FindTarget(const QString& target, QString& found) {
    // LocalTarget's result is tested for an address first; the target as given is then tested with
    // backslashes turned to slashes, and only if that fails does the other-case result count.
    found = LocalTarget(target);
    if (HasScheme(found)) return TFound::Address;
    if (QFileInfo::exists(QString(target).replace(u'\\', u'/'))) return TFound::File;
    return QFileInfo::exists(found) ? TFound::OtherCase : TFound::Nowhere;
}

}  // namespace

// Looked up by name; a banner table without records reports nothing.
const TTableKind& BannerTable() {
    static const TTableKind kind{
        {{"hint", TValueUse::Text}, {"action", TValueUse::Action}, {"duration", TValueUse::Duration}}};
    return kind;
}

// The braced values are, in order, the fields, ByPosition, the no-records text and whether that
// text is an error.
const TTableKind& GroupTable() {
    static const TTableKind kind{{{"type", TValueUse::GroupType}, {"name", TValueUse::Text}},
                                 false,
                                 "no groups: the bar has no buttons and no page is shown",
                                 true};
    return kind;
}

const TTableKind& ProgramTable() {
    // Built once, on first call, from ProgramKeys: fields are taken by position in that list's
    // order, and the flags are the keys whose index lies from "win9x" to "uninstall", both
    // included.
    static const TTableKind kind = [] {
        TTableKind programs;
        programs.ByPosition = true;
        const TStringList& keys = ProgramKeys();
        // The keys from "win9x" to "uninstall" are the yes/no flags.
        const int firstFlag = keys.IndexOf("win9x");
        const int lastFlag = keys.IndexOf("uninstall");
        for (int i = 0; i < keys.Count(); ++i) {
            const TValueUse use = keys.Strings(i) == "path"         ? TValueUse::SetupPath
                                  : firstFlag <= i && i <= lastFlag ? TValueUse::Flag
                                                                    : TValueUse::Text;
            programs.Fields.push_back({keys.Strings(i).c_str(), use});
        }
        return programs;
    }();
    return kind;
}

// By name; a table without records is only a warning.
const TTableKind& IndexTable() {
    static const TTableKind kind{{{"cd", TValueUse::Searched},
                                  {"category", TValueUse::Searched},
                                  {"title", TValueUse::Text},
                                  {"description", TValueUse::Text},
                                  {"price", TValueUse::Text},
                                  {"demo", TValueUse::Flag},
                                  {"shareware", TValueUse::Flag},
                                  {"freeware", TValueUse::Flag},
                                  {"ostalo", TValueUse::Flag}},
                                 false,
                                 "no records: the index page finds nothing",
                                 false};
    return kind;
}

TTableCheck::TTableCheck(const TTableKind& kind, std::string fileName, QString dataDirectory,
                         TCheckReport& report)
    : Kind(kind), FileName(std::move(fileName)), DataDirectory(std::move(dataDirectory)), Report(report) {
    Report.Meet(FileName);
}

void TTableCheck::Header(const TStringList& fieldNames) {
    Names = fieldNames;
    Positions.clear();
    for (std::size_t i = 0; i < Kind.Fields.size(); ++i)
        Positions.push_back(Kind.ByPosition ? static_cast<int>(i) : Names.IndexOf(Kind.Fields[i].Name));
    // Used is one past the highest position: positions 2, -1, 0 give 3, and all -1 gives 0.
    Used = Positions.empty() ? 0 : *std::max_element(Positions.begin(), Positions.end()) + 1;
    // The header block: its names, then the tab line that closes it.
    NextLine = Names.Count() + 2;
}

void TTableCheck::Record(std::span<const std::string_view> values, int valueCount) {
    const int line = NextLine;
    Lines.push_back(line);
    // The record's values, then the tab line that closes it.
    NextLine += valueCount + 1;
    // A short record is an error and a long one a warning, never both; by position the limit is
    // the larger of the header's count and Used, so with 5 names and Used 8 a record of 8 values
    // passes and one of 9 warns.
    if (valueCount < Names.Count())
        Report.Error(FileName, line,
                     QStringLiteral("the record has %1 of the %2 values the header names")
                         .arg(valueCount)
                         .arg(Names.Count()));
    // Category values are taken by position, past the header's end too: only
    // those beyond the program fields go unread there.
    else if (valueCount > (Kind.ByPosition ? std::max(Names.Count(), Used) : Names.Count()))
        Report.Warning(
            FileName, line,
            QStringLiteral("the record has %1 values, the header names %2: the menu never reads the rest")
                .arg(valueCount)
                .arg(Names.Count()));
    // Positions past this record's values are skipped, so a short record reports only its count,
    // not each missing value.
    for (std::size_t i = 0; i < Kind.Fields.size(); ++i)
        if (Positions[i] >= 0 && Positions[i] < valueCount)
            CheckValue(Kind.Fields[i], values[static_cast<std::size_t>(Positions[i])], line);
}

void TTableCheck::End() {
    // An empty file is a table without records, not one with a broken header.
    if (Names.Count() > 0 || !Lines.empty()) CheckHeader();
    if (Lines.empty() && *Kind.NoRecords != '\0') {
        const QString text = QString::fromLatin1(Kind.NoRecords);
        if (Kind.NoRecordsIsError)
            Report.Error(FileName, 0, text);
        else
            Report.Warning(FileName, 0, text);
    }
}

void TTableCheck::CheckHeader() {
    if (!Kind.ByPosition) {
        for (const TFieldUse& field : Kind.Fields)
            if (Names.IndexOf(field.Name) < 0)
                Report.Error(FileName, 1,
                             QStringLiteral("the header names no %1 field, which the menu reads")
                                 .arg(QuotedName(field.Name)));
        return;
    }
    // By position the check stops at the first fault, since every field after it is misplaced as
    // well.
    for (std::size_t i = 0; i < Kind.Fields.size(); ++i) {
        const auto position = static_cast<int>(i);
        if (position >= Names.Count()) {
            Report.Error(
                FileName, 1,
                QStringLiteral("the header names %1 fields; the menu takes %2 values from every record, "
                               "value %3 as %4")
                    .arg(Names.Count())
                    .arg(Kind.Fields.size())
                    .arg(position + 1)
                    .arg(QuotedName(Kind.Fields[i].Name)));
            return;
        }
        if (!SameTextIgnoringCase(Names.Strings(position), Kind.Fields[i].Name)) {
            Report.Error(
                FileName, position + 1,
                QStringLiteral("field %1 of the header is %2; the menu takes value %1 of every record as %3")
                    .arg(position + 1)
                    .arg(Quoted(Names.Strings(position)), QuotedName(Kind.Fields[i].Name)));
            return;
        }
    }
}

void TTableCheck::CheckValue(const TFieldUse& field, std::string_view value, int line) {
    const QString name = QuotedName(field.Name);
    switch (field.Use) {
        case TValueUse::Text:
            return;
        case TValueUse::Flag:
            // Empty is how a program starts out: not set, and read as off like "no".
            if (!value.empty() && value != "yes" && value != "no")
                Report.Warning(FileName, line,
                               QStringLiteral("%1 is %2, neither yes nor no: it counts as off")
                                   .arg(name, Quoted(value)));
            return;
        case TValueUse::Duration:
            if (const QString why = NotAWholeNumber(value); !why.isEmpty())
                Report.Warning(
                    FileName, line,
                    QStringLiteral("%1 %2 so it reads as 0: the banner stays for good").arg(name, why));
            return;
        case TValueUse::GroupType:
            if (const QString why = NotAWholeNumber(value); !why.isEmpty())
                Report.Warning(FileName, line,
                               QStringLiteral("%1 %2 so it reads as 0: the group opens the category page")
                                   .arg(name, why));
            else if (const std::int32_t type = *ParseWholeNumber(value); type != 0 && type != 1)
                Report.Warning(
                    FileName, line,
                    QStringLiteral("%1 is %2: the group's button opens no page").arg(name).arg(type));
            return;
        case TValueUse::SetupPath:
            if (!value.empty())
                CheckTarget("set-up path", value, DataDirectory + DecodeText(value), line);
            return;
        case TValueUse::Action:
            if (!value.empty()) CheckTarget("action", value, DecodeText(value), line);
            return;
        case TValueUse::Searched:
            // Searched values are only tested for emptiness; any content passes.
            if (value.empty())
                Report.Warning(FileName, line,
                               QStringLiteral("%1 is empty: a search by %2 never finds the record")
                                   .arg(name, QString::fromLatin1(field.Name)));
            return;
    }
}

void TTableCheck::CheckTarget(const char* what, std::string_view value, const QString& target, int line) {
    QString found;
    switch (FindTarget(target, found)) {
        case TFound::File:
        case TFound::Address:
            return;
        case TFound::OtherCase:
            // The data directory is cut off the front so the message names the file as the record
            // would.
            if (found.startsWith(DataDirectory)) found.remove(0, DataDirectory.size());
            Report.Warning(
                FileName, line,
                QStringLiteral("%1 %2 names a file only in another letter case, \"%3\": it opens only "
                               "where letter case does not matter")
                    .arg(QString::fromLatin1(what), Quoted(value), found));
            return;
        case TFound::Nowhere:
            Report.Warning(FileName, line,
                           QStringLiteral("%1 %2 names no file").arg(QString::fromLatin1(what), Quoted(value)));
            return;
    }
}
