/*
 * Tests ParseCommandLine by feeding it argument lists after a fixed program name and comparing the
 * resulting TCommandLine: its Action, directory, shot file, clicks and scale, search query, and
 * the Text printed for help, version or a refusal. Each table-driven test loops over its cases
 * under a scoped trace of the bracketed arguments, so a failing case names its own input. Refusals
 * are matched by a fragment of their reason and must also begin with the program-name prefix.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using TAction = TCommandLine::TAction;

using ArgumentList = std::vector<std::string>;

// UTF-8 arguments, as a terminal passes them.
TCommandLine Parse(const ArgumentList& arguments) {
    // The program name goes first, as argv[0] would, so ParseCommandLine parses only what follows
    // it; each std::string is read as UTF-8 by fromStdString.
    QStringList list{QStringLiteral("covermenu")};
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    return ParseCommandLine(list);
}

std::string Joined(const ArgumentList& arguments) {
    std::string joined;
    // Brackets mark where each argument begins and ends, so an empty argument shows as [] and a
    // trailing blank as [igre ] in the trace.
    for (const std::string& argument : arguments) joined += "[" + argument + "]";
    return joined;
}

TEST(CommandLineTest, NoArgumentsOpenTheWindow) { EXPECT_EQ(Parse({}).Action, TAction::OpenWindow); }

// Every command reads the disc of the directory named last, after a --search keyword.
TEST(CommandLineTest, EachCommandTakesTheDirectoryNamedLast) {
    struct Case {
        ArgumentList Arguments;
        TAction Action;
        const char* Directory;
    };
    // A lone word after --search is the keyword, not the directory: {--search, igre} leaves
    // Directory empty, while {--search, igre, disk} takes disk. The last case shows that the
    // keyword of a shot's --search does not swallow the directory after it.
    const Case cases[] = {
        {{"/media/cdrom"}, TAction::OpenWindow, "/media/cdrom"},
        {{"--check"}, TAction::Check, ""},
        {{"--check", "stari disk"}, TAction::Check, "stari disk"},
        {{"--edit"}, TAction::Edit, ""},
        {{"--edit", "novi disk"}, TAction::Edit, "novi disk"},
        {{"--search", "igre", "disk"}, TAction::Search, "disk"},
        {{"--search", "igre"}, TAction::Search, ""},
        {{"--shot", "a.png", "disk"}, TAction::Shot, "disk"},
        {{"--shot", "a.png", "--search", "kviz", "disk"}, TAction::Shot, "disk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.Arguments));
        const TCommandLine commandLine = Parse(c.Arguments);
        // Text is streamed on failure, so a refusal's reason shows whenever the action comes out
        // wrong.
        EXPECT_EQ(commandLine.Action, c.Action) << commandLine.Text;
        EXPECT_EQ(commandLine.Directory.toStdString(), c.Directory);
    }
}

TEST(CommandLineTest, ShotTakesItsFileThePressesAndTheScale) {
    struct Case {
        ArgumentList Arguments;
        TShotClicks Expected;
        double Scale;
    };
    // The first and last cases expect the same unpressed clicks, written once as {} and once as -1
    // each with an empty keyword; a bare --search at the end gives that empty keyword rather than
    // a refusal. The third case mixes the --name=value form with the spaced form and expects the
    // UTF-8 keyword back in the index's single-byte code page.
    const Case cases[] = {
        {{"--shot", "a.png"}, {}, 1},
        {{"--shot", "a.png", "--group", "0", "--category", "1", "--program", "5", "--scale", "2"},
         {0, 1, 5, {}},
         2},
        {{"--shot=a.png", "--group=4", "--search", "šah", "--scale", "1.5"},
         {4, -1, -1,
          "\x9A"
          "ah"},
         1.5},
        {{"--shot", "a.png", "--search"}, {-1, -1, -1, ""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.Arguments));
        const TCommandLine commandLine = Parse(c.Arguments);
        // ASSERT ends the whole test, not only this case, when the action is wrong, since the shot
        // fields below would only add noise.
        ASSERT_EQ(commandLine.Action, TAction::Shot) << commandLine.Text;
        EXPECT_EQ(commandLine.ShotFile, QStringLiteral("a.png"));
        EXPECT_EQ(commandLine.ShotClicks.Group, c.Expected.Group);
        EXPECT_EQ(commandLine.ShotClicks.Category, c.Expected.Category);
        EXPECT_EQ(commandLine.ShotClicks.Program, c.Expected.Program);
        EXPECT_EQ(commandLine.ShotClicks.Keyword, c.Expected.Keyword);
        // Exact comparison of doubles holds here because 1, 2 and 1.5 are all exactly
        // representable.
        EXPECT_EQ(commandLine.ShotScale, c.Scale);
    }
}

TEST(CommandLineTest, SearchTakesFiltersSortAndKeywordInTheCodePage) {
    struct Case {
        ArgumentList Arguments;
        TIndexQuery Expected;
    };
    // Options may stand before or after the keyword, and the keyword may even come before
    // --search: {igre , --search} keeps its trailing blank. An empty --licence or --cd leaves that
    // field empty, whereas an empty --sort is refused in the next test.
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
    // Each reason is a fragment looked up in Text, so "not 'Demo'" alone shows that licence kinds
    // are matched with letter case. The last two cases show that a shot's keyword passes the same
    // code-page check as a search keyword.
    const Case cases[] = {
        {{"--serch"}, "Unknown option 'serch'"},
        {{"--search", "--licence", "SVE"}, "--licence is demo, shareware, freeware or ostalo, not 'SVE'"},
        {{"--search", "--licence", "Demo"}, "not 'Demo'"},
        {{"--search", "--sort", "naziv"}, "--sort is cd, category, title or price, not 'naziv'"},
        {{"--search", "--sort", ""}, "--sort is cd, category, title or price, not ''"},
        {{"--search", "--cd"}, "Missing value after '--cd'"},
        {{"--search", "igre", "disk", "alati"}, "One keyword and one directory at most"},
        {{"--cd", "34"}, "--cd belongs to --search"},
        {{"--sort", "title"}, "--sort belongs to --search"},
        {{"disk", "igre"}, "Unexpected argument 'igre'"},
        {{"--check", "disk", "igre"}, "Unexpected argument 'igre'"},
        {{"--check", "--search"}, "--check goes alone"},
        {{"--check", "--shot", "a.png"}, "--check goes alone"},
        {{"--edit", "--check"}, "--edit goes alone"},
        {{"--edit", "--search"}, "--edit goes alone"},
        {{"--group", "1"}, "--group belongs to --shot"},
        {{"--search", "--program", "1"}, "--program belongs to --shot"},
        {{"--scale", "2"}, "--scale belongs to --shot"},
        {{"--category", "Igre"}, "--category belongs to --search or --shot"},
        {{"--shot", "a.png", "--cd", "34"}, "--cd is not for --shot"},
        {{"--shot", "a.png", "--search", "--sort", "title"}, "--sort is not for --shot"},
        {{"--shot"}, "Missing value after '--shot'"},
        {{"--shot", ""}, "--shot needs the name of a file"},
        {{"--shot", "a.png", "--group", "prva"}, "--group takes a number from 0, not 'prva'"},
        {{"--shot", "a.png", "--program", "-1"}, "--program takes a number from 0, not '-1'"},
        {{"--shot", "a.png", "--category", "Igre"}, "--category takes a number from 0, not 'Igre'"},
        {{"--shot", "a.png", "--scale", "5"}, "--scale takes a number from 1 to 4, not '5'"},
        {{"--shot", "a.png", "--scale", "dva"}, "--scale takes a number from 1 to 4, not 'dva'"},
        {{"--shot", "a.png", "--search", "игре"}, "'игре' has characters the index's code page"},
        {{"--search", "игре"}, "'игре' has characters the index's code page (Windows-1250) lacks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.Arguments));
        const TCommandLine commandLine = Parse(c.Arguments);
        EXPECT_EQ(commandLine.Action, TAction::Refuse);
        // find rather than equality lets a case name only the part of the message it is about.
        EXPECT_NE(commandLine.Text.find(c.Reason), std::string::npos) << commandLine.Text;
        EXPECT_TRUE(commandLine.Text.starts_with("covermenu: ")) << commandLine.Text;
    }
}

TEST(CommandLineTest, HelpAndVersionArePrinted) {
    // A --search after the help option must not turn help into a search; every spelling prints the
    // same list of options.
    for (const char* option : {"--help", "-h", "--help-all"}) {
        const TCommandLine help = Parse({option, "--search"});
        EXPECT_EQ(help.Action, TAction::PrintText) << option;
        for (const char* part : {"--search", "--cd <number>", "--category <name>", "--licence <kind>",
                                 "--sort <field>", "[keyword]", "--version", "--check", "--shot <file>",
                                 "--group <number>", "--program <number>", "--scale <factor>", "[directory]"})
            EXPECT_NE(help.Text.find(part), std::string::npos) << part << " in\n" << help.Text;
    }

    const TCommandLine version = Parse({"--version"});
    EXPECT_EQ(version.Action, TAction::PrintText);
    // COVERMENU_VERSION is joined by string-literal concatenation, so it has to be a
    // string-literal macro.
    EXPECT_EQ(version.Text, "covermenu " COVERMENU_VERSION "\n");
}

}  // namespace
