#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <algorithm>
#include <array>
#include <optional>

#include "toolkit/TextCodec.h"

namespace {

const std::array kLicences = {QStringLiteral("demo"), QStringLiteral("shareware"), QStringLiteral("freeware"),
                              QStringLiteral("ostalo")};
const std::array kSortFields = {QStringLiteral("cd"), QStringLiteral("category"), QStringLiteral("title"),
                                QStringLiteral("price")};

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
    std::string bytes = EncodeText(text);
    if (DecodeText(bytes) != text) return std::nullopt;
    return bytes;
}

template <std::size_t N>
bool OneOf(const QString& value, const std::array<QString, N>& allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The cover disc menu. Without options it opens its window on the data files of the current "
        "directory."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption search(
        QStringLiteral("search"),
        QStringLiteral("Print the records of index.tbl that the index page lists for "
                       "the filters below, one a line: disc, category and title, "
                       "tab-separated."));
    const QCommandLineOption disc(QStringLiteral("cd"), QStringLiteral("Only disc <number>."),
                                  QStringLiteral("number"));
    const QCommandLineOption category(QStringLiteral("category"), QStringLiteral("Only category <name>."),
                                      QStringLiteral("name"));
    const QCommandLineOption licence(
        QStringLiteral("licence"),
        QStringLiteral("Only programs with licence <kind>: demo, shareware, freeware or "
                       "ostalo."),
        QStringLiteral("kind"));
    const QCommandLineOption sort(
        QStringLiteral("sort"),
        QStringLiteral("Sort by <field>: cd (the default), category, title or price."),
        QStringLiteral("field"), QStringLiteral("cd"));
    parser.addOptions({search, disc, category, licence, sort});
    parser.addPositionalArgument(
        QStringLiteral("keyword"),
        QStringLiteral("With --search: only programs with this text in their title or "
                       "description (letters a to z in either case)."),
        QStringLiteral("[keyword]"));

    if (!parser.parse(arguments)) return Refusal(parser.errorText());
    TCommandLine commandLine;
    // Qt adds --help-all beside --help; its own options are not ours to take
    // here, so both print the same.
    const bool helpAsked = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    if (helpAsked || parser.isSet(version)) {
        commandLine.Action = TCommandLine::TAction::PrintText;
        const QString text = helpAsked
                                 ? parser.helpText()
                                 : QStringLiteral("covermenu %1\n").arg(QStringLiteral(COVERMENU_VERSION));
        commandLine.Text = text.toStdString();
        return commandLine;
    }
    const QStringList keywords = parser.positionalArguments();
    if (!parser.isSet(search)) {
        for (const QCommandLineOption& option : {disc, category, licence, sort})
            if (parser.isSet(option))
                return Refusal(QStringLiteral("--%1 belongs to --search.").arg(option.names().constFirst()));
        if (!keywords.isEmpty())
            return Refusal(QStringLiteral("Unexpected argument '%1'.").arg(keywords.constFirst()));
        return commandLine;
    }
    if (keywords.size() > 1)
        return Refusal(QStringLiteral("One keyword at most; quote a keyword that has spaces."));
    if (!parser.value(licence).isEmpty() && !OneOf(parser.value(licence), kLicences))
        return Refusal(QStringLiteral("--licence is demo, shareware, freeware or ostalo, not '%1'.")
                           .arg(parser.value(licence)));
    if (!OneOf(parser.value(sort), kSortFields))
        return Refusal(
            QStringLiteral("--sort is cd, category, title or price, not '%1'.").arg(parser.value(sort)));

    const std::pair<QString, std::string*> texts[] = {
        {parser.value(disc), &commandLine.Query.Disc},
        {parser.value(category), &commandLine.Query.Category},
        {keywords.value(0), &commandLine.Query.Keyword},
        {parser.value(licence), &commandLine.Query.Licence},
        {parser.value(sort), &commandLine.Query.SortField},
    };
    for (const auto& [text, target] : texts) {
        std::optional<std::string> bytes = CodePageText(text);
        if (!bytes)
            return Refusal(
                QStringLiteral("'%1' has characters the index's code page (Windows-1250) lacks.").arg(text));
        *target = std::move(*bytes);
    }
    commandLine.Action = TCommandLine::TAction::Search;
    return commandLine;
}
