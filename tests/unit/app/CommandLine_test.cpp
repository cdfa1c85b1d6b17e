#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using TAction = TCommandLine::TAction;

using ArgumentList = std::vector<std::string>;

// UTF-8 arguments, as a terminal passes them.
TCommandLine Parse(const ArgumentList& arguments) {
    QStringList list{QStringLiteral("covermenu")};
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    return ParseCommandLine(list);
}

std::string Joined(const ArgumentList& arguments) {
    std::string joined;
    for (const std::string& argument : arguments) joined += "[" + argument + "]";
    return joined;
}

TEST(CommandLineTest, NoArgumentsOpenTheWindow) { EXPECT_EQ(Parse({}).Action, TAction::OpenWindow); }

TEST(CommandLineTest, SearchTakesFiltersSortAndKeywordInTheCodePage) {
    struct Case {
        ArgumentList Arguments;
        TIndexQuery Expected;
    };
    const Case cases[] = {
        {{"--search"}, {}},
        {{"--search", "--cd", "34", "--category", "Igre", "--licence", "demo", "--sort", "title", "igr"},
         {.Disc = "34", .Category = "Igre", .Keyword = "igr", .Licence = "demo", .SortField = "title"}},
        {{"--search", "--sort=price", "--licence=ostalo"}, {.Licence = "ostalo", .SortField = "price"}},
        {{"igre ", "--search"}, {.Keyword = "igre "}},
        {{"--search", "--category", "Uslužne", "čćđšž ČĆĐŠŽ"},
         {.Category = "Uslu\x9Ene", .Keyword = "\xE8\xE6\xF0\x9A\x9E \xC8\xC6\xD0\x8A\x8E"}},
        {{"--search", "--licence", "", "--cd", ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.Arguments));
        const TCommandLine commandLine = Parse(c.Arguments);
        ASSERT_EQ(commandLine.Action, TAction::Search) << commandLine.Text;
        EXPECT_EQ(commandLine.Query.Disc, c.Expected.Disc);
        EXPECT_EQ(commandLine.Query.Category, c.Expected.Category);
        EXPECT_EQ(commandLine.Query.Keyword, c.Expected.Keyword);
        EXPECT_EQ(commandLine.Query.Licence, c.Expected.Licence);
        EXPECT_EQ(commandLine.Query.SortField, c.Expected.SortField);
    }
}

TEST(CommandLineTest, BadOptionsAndValuesAreRefusedWithTheReason) {
    struct Case {
        ArgumentList Arguments;
        const char* Reason;
    };
    const Case cases[] = {
        {{"--serch"}, "Unknown option 'serch'"},
        {{"--search", "--licence", "SVE"}, "--licence is demo, shareware, freeware or ostalo, not 'SVE'"},
        {{"--search", "--licence", "Demo"}, "not 'Demo'"},
        {{"--search", "--sort", "naziv"}, "--sort is cd, category, title or price, not 'naziv'"},
        {{"--search", "--sort", ""}, "--sort is cd, category, title or price, not ''"},
        {{"--search", "--cd"}, "Missing value after '--cd'"},
        {{"--search", "igre", "alati"}, "One keyword at most"},
        {{"--cd", "34"}, "--cd belongs to --search"},
        {{"--sort", "title"}, "--sort belongs to --search"},
        {{"igre"}, "Unexpected argument 'igre'"},
        {{"--search", "игре"}, "'игре' has characters the index's code page (Windows-1250) lacks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.Arguments));
        const TCommandLine commandLine = Parse(c.Arguments);
        EXPECT_EQ(commandLine.Action, TAction::Refuse);
        EXPECT_NE(commandLine.Text.find(c.Reason), std::string::npos) << commandLine.Text;
        EXPECT_TRUE(commandLine.Text.starts_with("covermenu: ")) << commandLine.Text;
    }
}

TEST(CommandLineTest, HelpAndVersionArePrinted) {
    for (const char* option : {"--help", "-h", "--help-all"}) {
        const TCommandLine help = Parse({option, "--search"});
        EXPECT_EQ(help.Action, TAction::PrintText) << option;
        for (const char* part : {"--search", "--cd <number>", "--category <name>", "--licence <kind>",
                                 "--sort <field>", "[keyword]", "--version"})
            EXPECT_NE(help.Text.find(part), std::string::npos) << part << " in\n" << help.Text;
    }

    const TCommandLine version = Parse({"--version"});
    EXPECT_EQ(version.Action, TAction::PrintText);
    EXPECT_EQ(version.Text, "covermenu " COVERMENU_VERSION "\n");
}

}  // namespace
