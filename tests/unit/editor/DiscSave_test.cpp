#include "editor/DiscSave.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cstring>
#include <filesystem>
#include <map>

#include "fixtures/DataFileWriter.h"

namespace {

using TFiles = std::map<std::string, std::string>;

constexpr char kFolderMark[] = "(a folder)";

// A disc folder and the save that turns its old files into the new ones: one
// file changed, one new, one removed, one left alone.
class TDiscFolder {
public:
    TDiscFolder() {
        for (const auto& [name, bytes] : Old) Dir.Write(name, bytes);
    }

    std::string Name(const std::string& file) const { return Dir.Path() + file; }
    QString Path() const { return QFile::decodeName(Dir.Path().c_str()); }

    // Every entry of the folder, so that a temporary file or a journal left behind shows too.
    TFiles Files() const {
        TFiles files;
        if (!std::filesystem::exists(Dir.Path())) return files;
        for (const auto& entry : std::filesystem::directory_iterator(Dir.Path())) {
            const std::string name = entry.path().filename().string();
            QFile file(QFile::decodeName(entry.path().c_str()));
            files[name] = entry.is_directory()             ? kFolderMark
                          : file.open(QIODevice::ReadOnly) ? file.readAll().toStdString()
                                                           : "(unreadable)";
        }
        return files;
    }

    // The changes from the files as they are now to the new ones, stamped as they are now.
    std::vector<TFileChange> Changes() const {
        std::vector<TFileChange> changes;
        TFiles all = Old;
        all.insert(New.begin(), New.end());
        for (const auto& [name, bytes] : all) {
            const auto made = New.find(name);
            if (made != New.end() && Old.contains(name) && Old.at(name) == made->second) continue;
            TFileChange change{name, {}, StampOf(QFile::decodeName(Name(name).c_str()))};
            if (made != New.end())
                change.Write = [content = made->second](QIODevice& device) {
                    // In lines, as the table writers write.
                    for (std::size_t at = 0; at < content.size(); at += 1000)
                        device.write(content.data() + at,
                                     static_cast<qint64>(std::min<std::size_t>(1000, content.size() - at)));
                };
            changes.push_back(std::move(change));
        }
        return changes;
    }

    const TFiles Old = {{"caption.txt", "Korvan 36\r\n"},
                        {"banners.tbl", "hint\r\n\t\r\nStaro\r\n\t\r\n"},
                        {"2.img", "BM old pictures of group 2"}};
    // The new picture list spans several pieces of a write.
    const TFiles New = {{"caption.txt", "Korvan 36\r\n"},
                        {"banners.tbl", "hint\r\n\t\r\nNovo\r\n\t\r\n"},
                        {"3.img", std::string(200'000, 'p')}};
    TempDataDir Dir;
};

// A save stopped before one of its steps, as a crash there would stop it, and
// what the recovery makes of the folder.
struct TStop {
    const char* Label;
    TSaveStep Step;
    std::string Name;
    bool New;  // the disc is the new one after the recovery, or else the old one
    TRecovery Recovery;
};

// Every step of the save, in its order.
const TStop kStops[] = {
    {"FirstNewContent", TSaveStep::NewContent, "3.img", false, TRecovery::Nothing},
    {"SecondNewContent", TSaveStep::NewContent, "banners.tbl", false, TRecovery::RolledBack},
    {"Journal", TSaveStep::Journal, kSaveJournalName, false, TRecovery::RolledBack},
    {"FirstReplace", TSaveStep::Replace, "3.img", true, TRecovery::Finished},
    {"SecondReplace", TSaveStep::Replace, "banners.tbl", true, TRecovery::Finished},
    {"Removal", TSaveStep::Remove, "2.img", true, TRecovery::Finished},
    {"JournalRemoval", TSaveStep::JournalRemoval, kSaveJournalName, true, TRecovery::Finished},
};

TSaveStepHook StopAt(const TStop& stop, const std::function<void()>& halt) {
    return [&stop, halt](TSaveStep step, const std::string& name) {
        if (step == stop.Step && name == stop.Name) halt();
    };
}

struct TStopped {};

void SaveStoppedAt(const TDiscFolder& disc, const TStop& stop) {
    EXPECT_THROW(SaveDiscFiles(disc.Path(), disc.Changes(), false, StopAt(stop, [] { throw TStopped(); })),
                 TStopped);
}

// The message of the save error the action throws; empty when it throws none.
QString SaveErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ESaveError& error) {
        return error.Message();
    }
    return {};
}

TEST(DiscSaveTest, WritesTheNewDiscThroughEveryStepInTheTable) {
    const TDiscFolder disc;
    std::vector<std::pair<TSaveStep, std::string>> steps;
    SaveDiscFiles(disc.Path(), disc.Changes(), false,
                  [&](TSaveStep step, const std::string& name) { steps.emplace_back(step, name); });
    EXPECT_EQ(disc.Files(), disc.New);
    std::vector<std::pair<TSaveStep, std::string>> table;
    for (const TStop& stop : kStops) table.emplace_back(stop.Step, stop.Name);
    EXPECT_EQ(steps, table);
    EXPECT_EQ(RecoverInterruptedSave(disc.Path()), TRecovery::Nothing);
}

TEST(DiscSaveTest, KeepsTheReplacedFilesPermissions) {
    const TDiscFolder disc;
    chmod(disc.Name("banners.tbl").c_str(), 0640);
    SaveDiscFiles(disc.Path(), disc.Changes());
    struct stat status {};
    ASSERT_EQ(stat(disc.Name("banners.tbl").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// Lines and long runs mixed, as the index's writer hands them over: a run as
// long as a piece of the file's writes or longer is not gathered with the
// lines around it, and a run of megabytes reaches the file in blocks. Each must
// still land in its place and in the print that the recovery checks.
TEST(DiscSaveTest, KeepsWritesOfEverySizeInTheirOrderAndInTheirPrint) {
    const TDiscFolder disc;
    const std::size_t sizes[] = {12, 70'000, 7, 65'536, 65'535, 1, 9'000'000, 3};
    std::string whole;
    for (const std::size_t size : sizes) whole.resize(whole.size() + size);
    // A pattern of a length no block size is a multiple of: a block out of its place shows.
    for (std::size_t at = 0; at < whole.size(); ++at) whole[at] = static_cast<char>('a' + at % 23);
    const auto write = [&](QIODevice& device) {
        std::size_t at = 0;
        for (const std::size_t size : sizes) {
            device.write(whole.data() + at, static_cast<qint64>(size));
            at += size;
        }
    };
    const TSaveStepHook stopBeforeReplace = [](TSaveStep step, const std::string&) {
        if (step == TSaveStep::Replace) throw TStopped();
    };
    EXPECT_THROW(SaveDiscFiles(disc.Path(), {{"index.tbl", write, {}}}, false, stopBeforeReplace), TStopped);
    EXPECT_EQ(RecoverInterruptedSave(disc.Path()), TRecovery::Finished);
    TFiles files = disc.Files();
    // Compared whole, not shown: the file is megabytes long.
    EXPECT_TRUE(files["index.tbl"] == whole)
        << files["index.tbl"].size() << " bytes saved of " << whole.size();
    files.erase("index.tbl");
    EXPECT_EQ(files, disc.Old);
}

class DiscSaveStopTest : public ::testing::TestWithParam<TStop> {};

TEST_P(DiscSaveStopTest, StoppedThereLeavesTheDiscWhollyOldOrWhollyNewAfterRecovery) {
    const TDiscFolder disc;
    SaveStoppedAt(disc, GetParam());
    EXPECT_EQ(RecoverInterruptedSave(disc.Path()), GetParam().Recovery);
    EXPECT_EQ(disc.Files(), GetParam().New ? disc.New : disc.Old);
}

TEST_P(DiscSaveStopTest, KilledThereLeavesTheDiscWhollyOldOrWhollyNewAfterRecovery) {
    const TDiscFolder disc;
    const std::vector<TFileChange> changes = disc.Changes();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            SaveDiscFiles(disc.Path(), changes, false, StopAt(GetParam(), [] { raise(SIGKILL); }));
        } catch (...) {
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(RecoverInterruptedSave(disc.Path()), GetParam().Recovery);
    EXPECT_EQ(disc.Files(), GetParam().New ? disc.New : disc.Old);
}

INSTANTIATE_TEST_SUITE_P(Steps, DiscSaveStopTest, ::testing::ValuesIn(kStops),
                         [](const auto& test) { return std::string(test.param.Label); });

// What may become of a new content between its save's cut and the recovery.
struct TDamage {
    const char* Label;
    std::function<std::string(std::string)> Damage;
};

const TDamage kDamages[] = {
    {"Replaced", [](const std::string&) { return std::string("cut"); }},
    {"CutShort", [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 1); }},
    {"OneBitFlipped",
     [](std::string bytes) {
         bytes[bytes.size() / 2] ^= 1;
         return bytes;
     }},
    {"TwoBytesTraded",
     [](std::string bytes) {
         std::swap(bytes[10], bytes.back());
         return bytes;
     }},
};

class DiscSaveDamageTest : public ::testing::TestWithParam<TDamage> {};

TEST_P(DiscSaveDamageTest, RollsBackAJournalWhoseNewContentIsDamagedBeforeAnyReplace) {
    const TDiscFolder disc;
    SaveStoppedAt(disc, kStops[3]);  // before the first replace
    const std::string name = NewContentName("banners.tbl");
    disc.Dir.Write(name, GetParam().Damage(disc.Files().at(name)));
    EXPECT_EQ(RecoverInterruptedSave(disc.Path()), TRecovery::RolledBack);
    EXPECT_EQ(disc.Files(), disc.Old);
}

INSTANTIATE_TEST_SUITE_P(Damages, DiscSaveDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& test) { return std::string(test.param.Label); });

TEST(DiscSaveRecoveryTest, RefusesAJournalWhoseNewContentIsDamagedAfterAReplaceAndKeepsIt) {
    const TDiscFolder disc;
    SaveStoppedAt(disc, kStops[4]);  // between the replaces
    disc.Dir.Write(NewContentName("banners.tbl"), "cut");
    EXPECT_TRUE(SaveErrorOf([&] {
                    RecoverInterruptedSave(disc.Path());
                }).startsWith(QStringLiteral("Cannot save banners.tbl: ")));
    EXPECT_TRUE(disc.Files().contains(kSaveJournalName));
}

TEST(DiscSaveRecoveryTest, RefusesAJournalItCannotReadAndLeavesEveryFile) {
    // An older version's journal printed its new contents otherwise.
    const std::string older =
        "covermenu save journal 1\nreplace 18 " + std::string(64, 'a') + " banners.tbl\n";
    for (const std::string& journal : {std::string("replace banners.tbl\n"), older}) {
        const TDiscFolder disc;
        disc.Dir.Write(kSaveJournalName, journal);
        disc.Dir.Write(NewContentName("banners.tbl"), disc.New.at("banners.tbl"));
        const TFiles before = disc.Files();
        EXPECT_TRUE(SaveErrorOf([&] {
                        RecoverInterruptedSave(disc.Path());
                    }).startsWith(QStringLiteral("Cannot save covermenu-save.journal: ")))
            << journal;
        EXPECT_EQ(disc.Files(), before) << journal;
    }
}

TEST(DiscSaveRecoveryTest, FindsNothingInAFolderStillToBeMade) {
    EXPECT_EQ(RecoverInterruptedSave(QStringLiteral("/nonexistent/covermenu-disc")), TRecovery::Nothing);
}

// A failure the save meets, and the file and the system's error it names.
struct TFailure {
    const char* Label;
    std::function<void(const TDiscFolder&)> Break;
    std::string File;
    int Error;
    bool BitesRoot;  // the superuser writes whatever the permissions say
};

const TFailure kFailures[] = {
    {"FolderReadOnly", [](const TDiscFolder& d) { chmod(d.Dir.Path().c_str(), 0555); }, "3.img", EACCES,
     false},
    {"FileReadOnly", [](const TDiscFolder& d) { chmod(d.Name("banners.tbl").c_str(), 0444); }, "banners.tbl",
     EACCES, false},
    {"FileIsAFolder", [](const TDiscFolder& d) { mkdir(d.Name("3.img").c_str(), 0755); }, "3.img", EISDIR,
     true},
    {"FolderGone", [](const TDiscFolder& d) { std::filesystem::remove_all(d.Dir.Path()); }, "2.img", ENOENT,
     true},
    // Past the limit a write fails as it does on a full disk.
    {"FileTooLarge",
     [](const TDiscFolder&) {
         signal(SIGXFSZ, SIG_IGN);
         rlimit limit{};
         getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = 100'000;
         setrlimit(RLIMIT_FSIZE, &limit);
     },
     "3.img", EFBIG, true},
};

// Puts back what a failure changed in the process and the folder, so that the tests after it and
// the folder's removal go on as before.
class TRepair {
public:
    explicit TRepair(const TDiscFolder& disc) : Disc(disc) { getrlimit(RLIMIT_FSIZE, &Limit); }
    ~TRepair() {
        setrlimit(RLIMIT_FSIZE, &Limit);
        signal(SIGXFSZ, SIG_DFL);
        chmod(Disc.Dir.Path().c_str(), 0700);
    }

private:
    const TDiscFolder& Disc;
    rlimit Limit{};
};

class DiscSaveFailureTest : public ::testing::TestWithParam<TFailure> {};

TEST_P(DiscSaveFailureTest, NamesTheFileAndReasonAndLeavesEveryFileAsItWas) {
    if (!GetParam().BitesRoot && geteuid() == 0) GTEST_SKIP() << "permissions do not hold the superuser back";
    const TDiscFolder disc;
    const TRepair repair(disc);
    GetParam().Break(disc);
    const TFiles before = disc.Files();
    EXPECT_EQ(SaveErrorOf([&] { SaveDiscFiles(disc.Path(), disc.Changes()); }),
              QStringLiteral("Cannot save %1: %2")
                  .arg(QString::fromStdString(GetParam().File),
                       QString::fromLocal8Bit(std::strerror(GetParam().Error))));
    EXPECT_EQ(disc.Files(), before);
}

INSTANTIATE_TEST_SUITE_P(Failures, DiscSaveFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& test) { return std::string(test.param.Label); });

// Someone else's change to a file since the editor read it.
struct TOtherChange {
    const char* Label;
    std::function<void(const TDiscFolder&)> Change;
    std::string File;
};

const TOtherChange kOtherChanges[] = {
    {"Rewritten", [](const TDiscFolder& d) { d.Dir.Write("banners.tbl", "hint\r\n\t\r\n"); }, "banners.tbl"},
    // As another editor saves: a new file of the same size renamed over the old.
    {"Replaced",
     [](const TDiscFolder& d) {
         d.Dir.Write("other", "hint\r\n\t\r\nDrug\r\n\t\r\n");
         std::filesystem::rename(d.Name("other"), d.Name("banners.tbl"));
     },
     "banners.tbl"},
    {"Removed", [](const TDiscFolder& d) { std::filesystem::remove(d.Name("2.img")); }, "2.img"},
    {"Made", [](const TDiscFolder& d) { d.Dir.Write("3.img", "BM"); }, "3.img"},
};

class DiscSaveChangedOnDiskTest : public ::testing::TestWithParam<TOtherChange> {};

TEST_P(DiscSaveChangedOnDiskTest, IsNotOverwrittenWithoutForce) {
    const TDiscFolder disc;
    const std::vector<TFileChange> changes = disc.Changes();
    GetParam().Change(disc);
    const TFiles changed = disc.Files();
    try {
        SaveDiscFiles(disc.Path(), changes);
        ADD_FAILURE() << "saved over a file changed on disk";
    } catch (const EChangedOnDisk& error) {
        EXPECT_EQ(error.Names(), std::vector<std::string>{GetParam().File});
    }
    EXPECT_EQ(disc.Files(), changed);
    SaveDiscFiles(disc.Path(), changes, true);
    EXPECT_EQ(disc.Files(), disc.New);
}

INSTANTIATE_TEST_SUITE_P(Changes, DiscSaveChangedOnDiskTest, ::testing::ValuesIn(kOtherChanges),
                         [](const auto& test) { return std::string(test.param.Label); });

}  // namespace
