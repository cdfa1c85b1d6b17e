/*
 * Turns the process arguments into one TCommandLine. Qt's parser reads them against the options of
 * TOptions, and help or version become text to print. Misplaced then refuses options given without
 * the command they belong to. The positional arguments are split into keyword and directory, and
 * ParseShot, ParseSearch or the remaining branches fill the fields of the chosen action. Every
 * refusal is a TCommandLine with action Refuse and its message in Text. Values that are matched
 * against the index are converted to its code page first.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <algorithm>
#include <array>
#include <optional>

#include "toolkit/TextCodec.h"

namespace {

// The values --licence accepts; OneOf compares them exactly, so "Demo" is refused.
const std::array kLicences = {QStringLiteral("demo"), QStringLiteral("shareware"), QStringLiteral("freeware"),
                              QStringLiteral("ostalo")};
// The values --sort accepts; "cd" is also the Sort option's default, so without --sort the
// parser's value is still one of these.
const std::array kSortFields = {QStringLiteral("cd"), QStringLiteral("category"), QStringLiteral("title"),
                                QStringLiteral("price")};
// The upper bound for --scale; the refusal message states the same 4.
constexpr double kLargestScale = 4;

// A fresh TCommandLine, so nothing parsed before the problem was found comes with the refusal.
TCommandLine Refusal(const QString& problem) {
    TCommandLine refusal;
    refusal.Action = TCommandLine::TAction::Refuse;
    refusal.Text =
        QStringLiteral("covermenu: %1\nTry 'covermenu --help' for the options.\n").arg(problem).toStdString();
    return refusal;
}

// The index holds Windows-1250 text; a character that code page lacks could
// never match, so such a value is refused rather than searched for.
std::optional<std::string> CodePageText(const QString& text) {
    // The round trip is the test: when decoding the encoded bytes does not give the text back,
    // something was lost in encoding and the value is refused.
    std::string bytes = EncodeText(text);
    if (DecodeText(bytes) != text) return std::nullopt;
    return bytes;
}

QString CodePageRefusal(const QString& text) {
    return QStringLiteral("'%1' has characters the index's code page (Windows-1250) lacks.").arg(text);
}

template <std::size_t N>
bool OneOf(const QString& value, const std::array<QString, N>& allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// Each option here is made with a single name, so this is the name that messages print after "--".
QString Name(const QCommandLineOption& option) { return option.names().constFirst(); }

// All options the parser knows besides help and version; Misplaced, ParseShot and ParseSearch test
// them through these members. Options given a value name take a value, and the rest are switches.
struct TOptions {
    QCommandLineOption Search{
        QStringLiteral("search"),
        QStringLiteral("Print the records of index.tbl that the index page lists for the "
                       "filters below, one a line: disc, category and title, tab-separated. "
                       "With --shot: search the index page for the keyword.")};
    // The option is called "cd" while its field is Disc; it fills Query.Disc.
    QCommandLineOption Disc{QStringLiteral("cd"), QStringLiteral("With --search: only disc <number>."),
                            QStringLiteral("number")};
    QCommandLineOption Category{
        QStringLiteral("category"),
        QStringLiteral("With --search: only category <name>. With --shot: press the tab "
                       "of that number, counted from 0."),
        QStringLiteral("name")};
    QCommandLineOption Licence{QStringLiteral("licence"),
                               QStringLiteral("With --search: only programs with licence <kind>: demo, "
                                              "shareware, freeware or ostalo."),
                               QStringLiteral("kind")};
    QCommandLineOption Sort{
        QStringLiteral("sort"),
        QStringLiteral("With --search: sort by <field>: cd (the default), category, title "
                       "or price."),
        QStringLiteral("field"), QStringLiteral("cd")};
    QCommandLineOption Check{QStringLiteral("check"),
                             QStringLiteral("Read every file the menu reads and print each problem as "
                                            "FILE:LINE: error|warning: TEXT, then a summary. Exit status: 0 "
                                            "clean, 1 warnings only, 2 errors.")};
    QCommandLineOption Edit{QStringLiteral("edit"),
                            QStringLiteral("Open the disc in the editor, which writes its files; a folder "
                                           "without them becomes a new disc.")};
    QCommandLineOption IndexAdd{
        QStringLiteral("index-add"),
        QStringLiteral("Replace the records of disc <number> in the disc's index.tbl with one for each "
                       "program of its category groups, and print what was removed and added."),
        QStringLiteral("number")};
    QCommandLineOption IndexFile{QStringLiteral("index"),
                                 QStringLiteral("With --index-add: the index <file> to change, when it is not "
                                                "the disc's own."),
                                 QStringLiteral("file")};
    QCommandLineOption Shot{
        QStringLiteral("shot"),
        QStringLiteral("Render the window into the PNG <file> without a display, after the "
                       "presses below, and end."),
        QStringLiteral("file")};
    QCommandLineOption Group{QStringLiteral("group"),
                             QStringLiteral("With --shot: press the group button <number>, counted from 0."),
                             QStringLiteral("number")};
    QCommandLineOption Program{QStringLiteral("program"),
                               QStringLiteral("With --shot: press row <number> of the program list, counted "
                                              "from 0."),
                               QStringLiteral("number")};
    QCommandLineOption Scale{QStringLiteral("scale"),
                             QStringLiteral("With --shot: render at device pixel ratio <factor>, 1 to 4."),
                             QStringLiteral("factor")};
};

// What is wrong with an option given where it means nothing; empty when it belongs.
QString Misplaced(const QCommandLineParser& parser, const TOptions& options) {
    const bool search = parser.isSet(options.Search);
    const bool shot = parser.isSet(options.Shot);
    // The search filters belong to --search alone; with --shot they are refused even beside
    // --search. For example, "--shot a.png --search --cd 3" gives "--cd is not for --shot…", and
    // "--cd 3" alone gives "--cd belongs to --search."
    for (const QCommandLineOption* filter : {&options.Disc, &options.Licence, &options.Sort}) {
        if (!parser.isSet(*filter) || (search && !shot)) continue;
        if (shot)
            return QStringLiteral("--%1 is not for --shot, which searches by keyword only.")
                .arg(Name(*filter));
        return QStringLiteral("--%1 belongs to --search.").arg(Name(*filter));
    }
    // --category is the one option shared by both commands, as a filter for --search and as a tab
    // press for --shot.
    if (parser.isSet(options.Category) && !search && !shot)
        return QStringLiteral("--category belongs to --search or --shot.");
    for (const QCommandLineOption* press : {&options.Group, &options.Program, &options.Scale})
        if (parser.isSet(*press) && !shot) return QStringLiteral("--%1 belongs to --shot.").arg(Name(*press));
    // The exclusive commands are checked in this order, so the first conflict found is the one
    // reported: "--check --edit" passes the --check test and fails at --edit.
    if (parser.isSet(options.Check) && (search || shot)) return QStringLiteral("--check goes alone.");
    if (parser.isSet(options.Edit) && (search || shot || parser.isSet(options.Check)))
        return QStringLiteral("--edit goes alone.");
    if (parser.isSet(options.IndexAdd) &&
        (search || shot || parser.isSet(options.Check) || parser.isSet(options.Edit)))
        return QStringLiteral("--index-add goes alone.");
    if (parser.isSet(options.IndexFile) && !parser.isSet(options.IndexAdd))
        return QStringLiteral("--index belongs to --index-add.");
    // An empty text means every option given fits the command.
    return {};
}

// Accepts only text that toInt reads as a whole number of 0 or more: "0" gives 0, while "-1" and
// "x" give nothing.
std::optional<int> NumberFromZero(const QString& text) {
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 0) return std::nullopt;
    return number;
}

// commandLine arrives by value with Directory already set, and is filled and returned; on a
// refusal the partly filled copy is dropped.
TCommandLine ParseShot(const QCommandLineParser& parser, const TOptions& options, TCommandLine commandLine) {
    commandLine.ShotFile = parser.value(options.Shot);
    // The option may be given an empty value, as in --shot "", and that is refused here.
    if (commandLine.ShotFile.isEmpty()) return Refusal(QStringLiteral("--shot needs the name of a file."));
    // Each press option paired with the ShotClicks field it fills; a press not given leaves its
    // field at -1.
    const std::pair<const QCommandLineOption*, int*> presses[] = {
        {&options.Group, &commandLine.ShotClicks.Group},
        {&options.Category, &commandLine.ShotClicks.Category},
        {&options.Program, &commandLine.ShotClicks.Program},
    };
    for (const auto& [option, target] : presses) {
        if (!parser.isSet(*option)) continue;
        const std::optional<int> number = NumberFromZero(parser.value(*option));
        if (!number)
            return Refusal(QStringLiteral("--%1 takes a number from 0, not '%2'.")
                               .arg(Name(*option), parser.value(*option)));
        *target = *number;
    }
    if (parser.isSet(options.Scale)) {
        bool ok = false;
        commandLine.ShotScale = parser.value(options.Scale).toDouble(&ok);
        if (!ok || commandLine.ShotScale < 1 || commandLine.ShotScale > kLargestScale)
            return Refusal(QStringLiteral("--scale takes a number from 1 to 4, not '%1'.")
                               .arg(parser.value(options.Scale)));
    }
    // With --search beside --shot, the first positional argument is the keyword to type; without
    // --search Keyword stays unset and nothing is typed.
    if (parser.isSet(options.Search)) {
        const QString keyword = parser.positionalArguments().value(0);
        commandLine.ShotClicks.Keyword = CodePageText(keyword);
        if (!commandLine.ShotClicks.Keyword) return Refusal(CodePageRefusal(keyword));
    }
    commandLine.Action = TCommandLine::TAction::Shot;
    return commandLine;
}

// The licence may be absent, which sets no filter, but the sort field is always checked because
// the parser supplies "cd" by default.
TCommandLine ParseSearch(const QCommandLineParser& parser, const TOptions& options,
                         TCommandLine commandLine) {
    const QString licence = parser.value(options.Licence);
    if (!licence.isEmpty() && !OneOf(licence, kLicences))
        return Refusal(
            QStringLiteral("--licence is demo, shareware, freeware or ostalo, not '%1'.").arg(licence));
    const QString sort = parser.value(options.Sort);
    if (!OneOf(sort, kSortFields))
        return Refusal(QStringLiteral("--sort is cd, category, title or price, not '%1'.").arg(sort));

    // Each text paired with the query field it fills; an option that was not given contributes an
    // empty text.
    const std::pair<QString, std::string*> texts[] = {
        {parser.value(options.Disc), &commandLine.Query.Disc},
        {parser.value(options.Category), &commandLine.Query.Category},
        {parser.positionalArguments().value(0), &commandLine.Query.Keyword},
        {licence, &commandLine.Query.Licence},
        {sort, &commandLine.Query.SortField},
    };
    // The texts are converted in the array's order, and the first that the code page cannot hold
    // ends the parse with a refusal.
    for (const auto& [text, target] : texts) {
        std::optional<std::string> bytes = CodePageText(text);
        if (!bytes) return Refusal(CodePageRefusal(text));
        *target = std::move(*bytes);
    }
    commandLine.Action = TCommandLine::TAction::Search;
    return commandLine;
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The cover disc menu. Without options it opens its window on the data files of "
                       "[directory], or of the current directory."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const TOptions options;
    parser.addOptions({options.Search, options.Disc, options.Category, options.Licence, options.Sort,
                       options.Check, options.Edit, options.IndexAdd, options.IndexFile, options.Shot, options.Group, options.Program, options.Scale});
    parser.addPositionalArgument(
        QStringLiteral("keyword"),
        QStringLiteral("With --search: only programs with this text in their title or description (letters a "
                       "to z in either case)."),
        QStringLiteral("[keyword]"));
    parser.addPositionalArgument(
        QStringLiteral("directory"),
        QStringLiteral("The disc's data directory; the current directory when not given."),
        QStringLiteral("[directory]"));

    // Unknown options and options missing their values fail here, and the parser's own message
    // becomes the refusal.
    if (!parser.parse(arguments)) return Refusal(parser.errorText());
    TCommandLine commandLine;
    // Qt adds --help-all beside --help; its own options are not ours to take
    // here, so both print the same.
    const bool helpAsked = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    // Help and version come before any other check, so they print even beside misplaced options.
    if (helpAsked || parser.isSet(version)) {
        commandLine.Action = TCommandLine::TAction::PrintText;
        const QString text = helpAsked
                                 ? parser.helpText()
                                 : QStringLiteral("covermenu %1\n").arg(QStringLiteral(COVERMENU_VERSION));
        commandLine.Text = text.toStdString();
        return commandLine;
    }
    // The exclusive commands and misplaced options are refused before any value is read.
    if (const QString problem = Misplaced(parser, options); !problem.isEmpty()) return Refusal(problem);

    // The keyword, when --search takes one, comes before the directory.
    const bool search = parser.isSet(options.Search);
    const QStringList positional = parser.positionalArguments();
    // Only --search reserves the first positional argument for a keyword. For example, "--search
    // foo /discs/7" gives keyword foo and directory /discs/7, "--search foo" gives no directory,
    // and "a b" without --search is refused, naming 'b'.
    const qsizetype keywords = search ? 1 : 0;
    if (positional.size() > keywords + 1)
        return Refusal(search
                           ? QStringLiteral("One keyword and one directory at most; quote a keyword that has "
                                            "spaces.")
                           : QStringLiteral("Unexpected argument '%1'.").arg(positional.at(1)));
    if (positional.size() > keywords) commandLine.Directory = positional.last();

    // --shot is tested before --search, so "--shot --search" goes to ParseShot; Misplaced has
    // already refused the search filters in that case.
    if (parser.isSet(options.Shot)) return ParseShot(parser, options, std::move(commandLine));
    if (search) return ParseSearch(parser, options, std::move(commandLine));
    // Misplaced lets at most one of --check, --edit and --index-add through, so none of these
    // assignments overrides another.
    if (parser.isSet(options.Check)) commandLine.Action = TCommandLine::TAction::Check;
    if (parser.isSet(options.Edit)) commandLine.Action = TCommandLine::TAction::Edit;
    if (parser.isSet(options.IndexAdd)) {
        const std::optional<int> number = NumberFromZero(parser.value(options.IndexAdd));
        if (!number)
            return Refusal(QStringLiteral("--index-add takes a disc number, a whole number from 0, not '%1'.")
                               .arg(parser.value(options.IndexAdd)));
        commandLine.Action = TCommandLine::TAction::IndexAdd;
        commandLine.DiscNumber = *number;
        // Empty when --index was not given, meaning the disc's own index.
        commandLine.IndexFile = parser.value(options.IndexFile);
    }
    // With no command option the action stays OpenWindow, with Directory as the only value filled.
    return commandLine;
}
