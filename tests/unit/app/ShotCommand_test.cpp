#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <sstream>

#include "app/CommandLine.h"
#include "app/MenuWindows.h"
#include "app/ShotCommand.h"
#include "fixtures/DataFileWriter.h"
#include "shell/MainForm.h"
#include "toolkit/ErrorReport.h"

namespace {

// A disc of one empty category group and the given index, in the current
// directory while the object lives.
class IndexDisc {
public:
    explicit IndexDisc(const std::string& index) {
        Disc.Write("caption.txt", "Korvan 36\r\n");
        Disc.Write("banners.img", "");
        Disc.Write("groups.tbl", TableBytes({"type", "name"}, {{"0", "Igre"}}));
        Disc.Write("groups.img", "");
        Disc.Write("0.tbl", "");
        Disc.Write("0.img", "");
        Disc.Write("index.tbl", index);
        QDir::setCurrent(QFile::decodeName(Disc.Path().c_str()));
    }
    ~IndexDisc() { QDir::setCurrent(Previous); }
    IndexDisc(const IndexDisc&) = delete;
    IndexDisc& operator=(const IndexDisc&) = delete;

    const std::string& Path() const { return Disc.Path(); }

private:
    TempDataDir Disc;
    QString Previous = QDir::currentPath();
};

// What the window's error boxes say once it is up and has read what it reads
// after its first frame.
QStringList WindowReports() {
    QStringList reports;
    const auto previous =
        ErrorReport::SetSink([&reports](const QString&, const QString& text) { reports << text; });
    {
        const TMenuWindows windows;
        windows.MainForm().ShowCentred();
        // Nothing reported in time leaves the list empty, which the test tells.
        static_cast<void>(QTest::qWaitFor([&reports] { return !reports.isEmpty(); }));
    }
    ErrorReport::SetSink(previous);
    return reports;
}

std::string ShotProblems(const std::string& directory) {
    const auto previous = ErrorReport::SetSink({});
    std::ostringstream problems;
    const int status =
        RunShot(TShotClicks(), QString::fromStdString(directory + "shot.png"), problems);
    ErrorReport::SetSink(previous);
    EXPECT_EQ(status, 0);
    return problems.str();
}

// The index is read after the window's first frame, and a record it cannot
// take whole is reported then: the shot of that first page says so too.
TEST(ShotCommandTest, ReportsAnIndexErrorAsTheWindowDoes) {
    const std::vector<std::string> index = {"cd", "category", "title"};
    struct Case {
        const char* Name;
        std::string Index;
        const char* Report;
    };
    const Case cases[] = {
        {"RecordWithOneValue", TableBytes(index, {{"36", "Igre", "Zvijezda"}, {"36"}}),
         "List index out of bounds (1)"},
        {"HeaderWithoutCd", TableBytes({"category", "title"}, {{"Igre", "Zvijezda"}}),
         "List index out of bounds (-1)"},
        {"HeaderWithoutCategoryRecordWithoutCd", TableBytes({"title", "cd"}, {{"Zvijezda"}}),
         "List index out of bounds (1)"},
    };
    // Many sound records follow: the index is read on a thread of its own,
    // and a shot that did not wait for it would be done long before it.
    std::string soundRecords;
    for (int i = 0; i < 200000; ++i) soundRecords += BlockBytes({"36", "Igre", "Zvijezda"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const IndexDisc disc(c.Index + soundRecords);
        const QStringList shown = WindowReports();
        EXPECT_EQ(shown, QStringList{QString::fromLatin1(c.Report)});
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(ShotProblems(disc.Path()), "covermenu: the menu reports: " + shown.front().toStdString() + "\n");
    }
}

}  // namespace
