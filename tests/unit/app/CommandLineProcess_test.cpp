/*
 * Runs the built program as a child process against small data directories written on disk, and
 * checks its exit status, standard output and standard error for the search, check, help, version,
 * shot and index-add modes. RunMenu takes the display and locale variables out of the environment,
 * so each run has no display and sorts by the LANG it is given. A run that hangs or crashes yields
 * the default Finished, whose status -1 fails every status check. The shared index holds three
 * records with Windows-1250 bytes, and the expected output shows them as UTF-8.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>

#include "fixtures/DataFileWriter.h"
#include "model/kategorija.h"

namespace {

std::string BytesOfFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened reads as "(missing)", which matches no expected table, so the
    // compare fails and shows a readable value.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
}

struct Finished {
    // Stays -1 when the process did not finish normally.
    int Status = -1;
    std::string Out;
    std::string Err;
};

// The real program in `directory`, with no display to open a window on: a
// command that made one would fail instead of printing.
Finished RunMenu(const TempDataDir& directory, const QStringList& arguments, const QString& language = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These could take precedence over LANG, so they are removed to let the language argument
    // choose the collation.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LC_ALL", "LC_COLLATE", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    // Forcing xcb keeps Qt from picking a platform plugin that needs no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (!language.isEmpty()) environment.insert(QStringLiteral("LANG"), language);
    QProcess menu;
    menu.setProcessEnvironment(environment);
    menu.setWorkingDirectory(QString::fromStdString(directory.Path()));
    menu.start(QStringLiteral(COVERMENU_BINARY), arguments);
    // A run still going after 30 seconds, or one that crashed, returns the default Finished with
    // status -1 and empty output.
    if (!menu.waitForFinished(30000) || menu.exitStatus() != QProcess::NormalExit) return {};
    return {menu.exitCode(), menu.readAllStandardOutput().toStdString(),
            menu.readAllStandardError().toStdString()};
}

class CommandLineProcessTest : public ::testing::Test {
protected:
    CommandLineProcessTest() {
        // The fields are cd, category, title and description; the two records of disc 34 share the
        // category Igre.
        Disc.Write("index.tbl", TableBytes({"cd", "category", "title", "description"},
                                           {
                                               {"34", "Igre",
                                                "\x8A"
                                                "ah",
                                                "Igra na plo\x9Ai"},  // Šah, ploči
                                               {"12", "Alati", "Arhiver", "Sa\x9Eimanje"},
                                               {"34", "Igre", "Dama", "Igra"},
                                           }));
    }

    TempDataDir Disc;
};

TEST_F(CommandLineProcessTest, SearchPrintsTheRecordsAndSucceedsWithoutADisplay) {
    const Finished found = RunMenu(Disc, {QStringLiteral("--search"), QStringLiteral("--sort"),
                                          QStringLiteral("title"), QStringLiteral("igr")});
    EXPECT_EQ(found.Status, 0) << found.Err;
    // The two Igre records match "igr" and the Alati one does not; each line holds cd, category
    // and title separated by tabs, with Dama before Šah.
    EXPECT_EQ(found.Out, "34\tIgre\tDama\n34\tIgre\tŠah\n");

    const Finished none =
        RunMenu(Disc, {QStringLiteral("--search"), QStringLiteral("--cd"), QStringLiteral("99")});
    // A search that matches nothing still succeeds and prints nothing.
    EXPECT_EQ(none.Status, 0) << none.Err;
    EXPECT_EQ(none.Out, "");
}

TEST_F(CommandLineProcessTest, BadOptionEndsWithStatusTwoAndAMessage) {
    const Finished refused =
        RunMenu(Disc, {QStringLiteral("--search"), QStringLiteral("--licence"), QStringLiteral("SVE")});
    // A refused option value ends with status 2 and writes its message to standard error only.
    EXPECT_EQ(refused.Status, 2);
    EXPECT_EQ(refused.Out, "");
    EXPECT_NE(refused.Err.find("--licence is demo, shareware, freeware or ostalo, not 'SVE'"),
              std::string::npos)
        << refused.Err;
}

TEST_F(CommandLineProcessTest, HelpAndVersionNeedNoDisplay) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("--version")}) {
        const Finished printed = RunMenu(Disc, {option});
        EXPECT_EQ(printed.Status, 0) << option.toStdString() << printed.Err;
        EXPECT_NE(printed.Out.find("covermenu"), std::string::npos) << printed.Out;
    }
}

TEST_F(CommandLineProcessTest, CheckNeedsNoDisplayAndNamesFilesFromTheGivenDirectory) {
    // The run starts in another directory, so the reported names must carry the checked
    // directory's path, not bare file names.
    const TempDataDir elsewhere;
    const Finished checked =
        RunMenu(elsewhere, {QStringLiteral("--check"), QString::fromStdString(Disc.Path())});
    EXPECT_EQ(checked.Status, 2) << checked.Err;
    // Path() ends with a separator, since file names are appended to it directly.
    const std::string disc = Disc.Path();
    EXPECT_TRUE(checked.Out.starts_with(disc + "caption.txt: error: missing, or not a readable file\n" +
                                        disc + "banners.tbl: error: missing, or not a readable file\n"))
        << checked.Out;
    // The disc has no caption.txt or banners.tbl, and its index header lacks the ostalo field,
    // which gives the final error count.
    EXPECT_TRUE(checked.Out.ends_with(disc +
                                      "index.tbl:1: error: the header names no \"ostalo\" field, which the "
                                      "menu reads\n" +
                                      disc + ": 11 errors, 0 warnings\n"))
        << checked.Out;
}

TEST_F(CommandLineProcessTest, ADirectoryThatIsNotThereEndsWithStatusTwo) {
    // The plain directory argument, the one after --check and the one after --search's empty
    // search text all refuse a missing directory with the same message.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("nowhere")},
          QStringList{QStringLiteral("--check"), QStringLiteral("nowhere")},
          QStringList{QStringLiteral("--search"), QString(), QStringLiteral("nowhere")}}) {
        const Finished refused = RunMenu(Disc, arguments);
        EXPECT_EQ(refused.Status, 2) << arguments.join(u' ').toStdString();
        EXPECT_EQ(refused.Err, "covermenu: cannot go into the directory 'nowhere'\n");
    }
}

TEST_F(CommandLineProcessTest, ShotRendersTheWindowWithoutADisplay) {
    const TempDataDir pictures;
    const QString file = QString::fromStdString(pictures.Path() + "menu.png");
    struct Case {
        QStringList Arguments;
        QSize Size;
    };
    for (const Case& c :
         {Case{{QStringLiteral("--shot"), file}, QSize(640, 476)},
          Case{{QStringLiteral("--shot"), file, QStringLiteral("--scale"), QStringLiteral("2")},
               QSize(1280, 952)}}) {
        // Removed first, so the size check reads the picture this run wrote, not the previous
        // case's.
        QFile::remove(file);
        const Finished shot = RunMenu(Disc, c.Arguments);
        EXPECT_EQ(shot.Status, 0) << shot.Err;
        // The disc lacks banners.img, which the menu reports in its error box.
        EXPECT_NE(shot.Err.find("covermenu: the menu reports: Cannot open file "), std::string::npos)
            << shot.Err;
        // Scale 2 doubles both sides: 640 x 476 becomes 1280 x 952.
        EXPECT_EQ(QImage(file).size(), c.Size);
    }
}

TEST_F(CommandLineProcessTest, ShotEndsWithStatusOneWhenAPressFindsNothing) {
    const TempDataDir pictures;
    const QString file = QString::fromStdString(pictures.Path() + "menu.png");
    const Finished missed =
        RunMenu(Disc, {QStringLiteral("--shot"), file, QStringLiteral("--group"), QStringLiteral("3")});
    // A press that hits no button ends with status 1, and no picture is written.
    EXPECT_EQ(missed.Status, 1);
    EXPECT_NE(missed.Err.find("covermenu: --group 3: the bar has no button of that number\n"),
              std::string::npos)
        << missed.Err;
    EXPECT_FALSE(QFile::exists(file));
}

// Croatian puts Č and Ć after C and Đ after D; English files them with C and D.
TEST_F(CommandLineProcessTest, SortsInTheOrderOfTheDesktopsLanguage) {
    std::vector<std::vector<std::string>> records;
    // The three escaped titles print as Čakovec, Đakovo and Ćuprija; crikvenica is lower-case so
    // the order also shows that case is ignored.
    for (const char* town : {"Zagreb",
                             "\xC8"
                             "akovec",
                             "Cres",
                             "\xD0"
                             "akovo",
                             "Dubrovnik",
                             "\xC6"
                             "uprija",
                             "crikvenica"})
        records.push_back({"1", "Grad", town});
    Disc.Write("index.tbl", TableBytes({"cd", "category", "title"}, records));
    const QStringList byTitle = {QStringLiteral("--search"), QStringLiteral("--sort"),
                                 QStringLiteral("title")};

    // Croatian sorts Č and Ć after every C title and Đ after Dubrovnik, so Cres and crikvenica (e
    // before i) lead.
    const Finished croatian = RunMenu(Disc, byTitle, QStringLiteral("hr_HR.UTF-8"));
    EXPECT_EQ(croatian.Out,
              "1\tGrad\tCres\n1\tGrad\tcrikvenica\n1\tGrad\tČakovec\n1\tGrad\tĆuprija\n1\tGrad\tDubrovnik\n"
              "1\tGrad\tĐakovo\n1\tGrad\tZagreb\n");
    // English sorts Č and Ć as C: Čakovec precedes Cres (a before r), Ćuprija follows crikvenica
    // (r before u), and Đakovo precedes Dubrovnik (a before u).
    const Finished english = RunMenu(Disc, byTitle, QStringLiteral("en_US.UTF-8"));
    EXPECT_EQ(english.Out,
              "1\tGrad\tČakovec\n1\tGrad\tCres\n1\tGrad\tcrikvenica\n1\tGrad\tĆuprija\n1\tGrad\tĐakovo\n"
              "1\tGrad\tDubrovnik\n1\tGrad\tZagreb\n");
}

// More titles than the sort makes keys for at once: sorted run by run, then
// merged. Titles equal but for case keep their file order across runs.
TEST_F(CommandLineProcessTest, SortsMoreTitlesThanOneRunHolds) {
    constexpr int kTitles = 150'000;
    std::vector<int> numbers(kTitles);
    // 7919 shares no factor with 150000, so i * 7919 mod 150000 visits every value from 0 to
    // 149999 once, in scattered order; the largest product, about 1.19e9, still fits in an int.
    for (int i = 0; i < kTitles; ++i) numbers[static_cast<std::size_t>(i)] = (i * 7919) % kTitles;
    std::vector<std::vector<std::string>> records;
    std::vector<std::pair<int, int>> order;  // number, then file position
    for (int position = 0; position < kTitles; ++position) {
        // Each number from 0 to 74999 occurs twice, as "IGRA" from an even value and "Igra" from
        // an odd one: values 14 and 15 both give number 7.
        const int number = numbers[static_cast<std::size_t>(position)] / 2;
        char title[32];
        std::snprintf(title, sizeof title, "%s %06d",
                      numbers[static_cast<std::size_t>(position)] % 2 ? "Igra" : "IGRA", number);
        records.push_back({"1", "Igre", title});
        order.emplace_back(number, position);
    }
    Disc.Write("index.tbl", TableBytes({"cd", "category", "title"}, records));
    // Sorting by number and then by file position gives the expected output, where titles equal
    // but for case keep their file order.
    std::sort(order.begin(), order.end());
    std::string expected;
    for (const auto& [number, position] : order)
        expected += "1\tIgre\t" + records[static_cast<std::size_t>(position)][2] + "\n";

    const Finished sorted =
        RunMenu(Disc, {QStringLiteral("--search"), QStringLiteral("--sort"), QStringLiteral("title")},
                QStringLiteral("hr_HR.UTF-8"));
    EXPECT_EQ(sorted.Status, 0) << sorted.Err;
    // Comparing with == and a short message keeps a failure from printing two 150000-line strings.
    EXPECT_TRUE(sorted.Out == expected) << "the titles are out of order";
}

// The disc's programs join the index as disc 35; the disc's own index, or
// another named with --index, is written through the editor's save.
TEST_F(CommandLineProcessTest, IndexAddSaysWhatItChangedOrWhyNot) {
    const std::vector<std::string> fields = {"cd",   "category",  "title",    "description", "price",
                                             "demo", "shareware", "freeware", "ostalo"};
    // Disc 35 already holds the record Stara, which adding disc 35 must replace.
    Disc.Write("index.tbl", TableBytes(fields, {{"34", "Igre", "Dama"}, {"35", "Igre", "Stara"}}));
    Disc.Write("groups.tbl", TableBytes({"type", "name"}, {{"0", "Igre"}}));
    Disc.Write("groups.img", "");
    TProgram program;
    program.SetCategory("Logi\xE8ke");
    program.SetTitle("\x8A" "ah");
    // The disc's program table holds one program, written with the keys and values that TProgram
    // gives.
    Disc.Write("0.tbl", TableBytes(ProgramKeys().Lines(), {program.Values().Lines()}));
    const TempDataDir other;
    other.Write("index.tbl", TableBytes(fields, {}));
    const TempDataDir empty;
    struct Case {
        const TempDataDir& Directory;
        QStringList Arguments;
        int Status;
        const char* Printed;  // a part of what it prints, on standard output for status 0
    };
    // In order: replace disc 35 in the disc's own index, add disc 36 to another index named with
    // --index, a disc number that is not a number, a directory with no groups.tbl, and an --index
    // file that does not exist.
    const Case cases[] = {
        {Disc, {QStringLiteral("--index-add"), QStringLiteral("35")}, 0, "index.tbl: disc 35: removed 1 records, added 1\n"},
        {Disc, {QStringLiteral("--index-add"), QStringLiteral("36"), QStringLiteral("--index"),
                QString::fromStdString(other.Path() + "index.tbl")}, 0, "index.tbl: disc 36: removed 0 records, added 1\n"},
        {Disc, {QStringLiteral("--index-add"), QStringLiteral("trideset")}, 2, "not 'trideset'"},
        {empty, {QStringLiteral("--index-add"), QStringLiteral("35")}, 2, "it has no groups.tbl"},
        {Disc, {QStringLiteral("--index-add"), QStringLiteral("35"), QStringLiteral("--index"),
                QString::fromStdString(empty.Path() + "index.tbl")}, 2, "cannot read the index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(QLatin1Char(' ')).toStdString());
        const Finished finished = RunMenu(c.Directory, c.Arguments);
        EXPECT_EQ(finished.Status, c.Status) << finished.Err;
        // A successful run is checked on standard output, a refused one on standard error.
        EXPECT_NE((c.Status == 0 ? finished.Out : finished.Err).find(c.Printed), std::string::npos)
            << finished.Out << finished.Err;
    }
    // Only the first case changed the disc's index: Stara is gone, the program is added as disc 35
    // with its other fields empty, and the refused cases left the file as it was.
    EXPECT_EQ(BytesOfFile(Disc.Path() + "index.tbl"),
              TableBytes(fields, {{"34", "Igre", "Dama"}, {"35", "Logi\xE8ke", "\x8A" "ah", "", "", "", "", "", ""}}));
    // The --index case wrote only the named file, which now holds the program as disc 36.
    EXPECT_EQ(BytesOfFile(other.Path() + "index.tbl"),
              TableBytes(fields, {{"36", "Logi\xE8ke", "\x8A" "ah", "", "", "", "", "", ""}}));
}

}  // namespace
