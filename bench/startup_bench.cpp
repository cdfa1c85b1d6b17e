// The window's start-up and the index page's scroller, on a disc the size of a
// magazine's archive:
//     bench_startup make-disc DIR INDEX-FILE   a disc of 6 groups, 500 programs
//                                              with 200 x 150 pictures, and INDEX-FILE
//                                              linked in as its index
//     bench_startup bare                       a bare frameless window: prints the time
//                                              of its first frame once it is active, ends
//     bench_startup bare-quits                 the same window, quitting as an application
//                                              does once that frame is out
//     bench_startup menu                       the menu in the current directory: the same
//                                              for its first frame once start-up is done
//     bench_startup menu-with-index            the menu, ending normally once the index
//                                              and every picture are in too (for its
//                                              peak memory)
//     bench_startup editor                     the disc editor on the current directory: the
//                                              time of its first frame once it is active,
//                                              then the time its index is in the Indeks tab
//     bench_startup editor-with-index          the editor, ending normally once its index is
//                                              in the Indeks tab (for its peak memory)
//     bench_startup first-frames RUNS          starts `bare`, `bare-quits`, `menu` and
//                                              `editor` in turn RUNS times each and prints
//                                              how long each took from its start to its
//                                              first frame, or for `bare-quits` to its end,
//                                              and the editor to its index in the tab
//     bench_startup save RUNS                  the editor's save of the current directory
//                                              after one banner hint changed, RUNS times
//     bench_startup index-tab RUNS KEYWORD COVERMENU
//                                              the Indeks tab of the current directory sorted
//                                              by title, then filtered by KEYWORD, from the
//                                              search to the rows drawn, in turn with
//                                              `COVERMENU --search` of the same rows, RUNS
//                                              times each
//     bench_startup index-save RUNS            the editor's save of the current directory
//                                              after one value of its index changed, in turn
//                                              with cp of its index.tbl, RUNS times each
//     bench_startup scroller INDEX-FILE        the time of scroller presses on the index
//                                              page listing every record of INDEX-FILE
#include "app/HeadStart.h"
#include "app/MenuWindows.h"
#include "editor/DiscDocument.h"
#include "editor/DiscEdits.h"
#include "editor/EditorWindow.h"
#include "fixtures/DataFileWriter.h"
#include "model/GroupLoader.h"
#include "model/kategorija.h"
#include "pages/IndexPage.h"
#include "pages/GroupsPresenter.h"
#include "pages/IndexPresenter.h"
#include "shell/MainForm.h"
#include "toolkit/AfterPaint.h"
#include "toolkit/TextCodec.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QThreadPool>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kCategoryGroups = 5;

// The clock the driver and the started programs share.
std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// For the driver, which takes the time from the program's start to this moment.
void PrintTime() {
    std::printf("%lld\n", static_cast<long long>(MonotonicNanoseconds()));
    std::fflush(stdout);
}

constexpr int kProgramsPerGroup = 100;

QImage ProgramPicture(int number) {
    QImage picture(200, 150, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor::fromHsv(number * 37 % 360, 160, 200));
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(number));
    return picture;
}

int MakeDisc(int argc, char* argv[], const std::string& dir, const std::string& indexFile) {
    // The pictures are drawn with text, which needs the application object, yet no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::filesystem::create_directories(dir);
    std::vector<std::vector<std::string>> groups;
    for (int n = 0; n <= kCategoryGroups; ++n) {
        const bool index = n == kCategoryGroups;
        groups.push_back({index ? "1" : "0", "Skupina " + std::to_string(n)});
        std::vector<std::vector<std::string>> records;
        std::vector<QImage> pictures;
        for (int i = 0; !index && i < kProgramsPerGroup; ++i) {
            TProgram program;
            program.SetCategory("Kategorija " + std::to_string(i / 20));
            program.SetTitle("Program " + std::to_string(n * kProgramsPerGroup + i));
            program.SetDescription(EncodeText(QStringLiteral("Opis programa za mjerenje početka rada.")));
            records.push_back(program.Values().Lines());
            pictures.push_back(ProgramPicture(n * kProgramsPerGroup + i));
        }
        WriteBytes(dir + "/" + std::to_string(n) + ".tbl",
                   records.empty() ? "" : TableBytes(ProgramKeys().Lines(), records));
        WriteBytes(dir + "/" + std::to_string(n) + ".img", ImageListBytes(pictures));
    }
    QImage button(96, 48, QImage::Format_RGB32);
    button.fill(Qt::darkBlue);
    WriteBytes(dir + "/groups.tbl", TableBytes({"type", "name"}, groups));
    WriteBytes(dir + "/groups.img", ImageListBytes(std::vector<QImage>(groups.size(), button)));
    QImage banner(468, 60, QImage::Format_RGB32);
    banner.fill(Qt::darkRed);
    WriteBytes(dir + "/banners.tbl", TableBytes({"hint", "action", "duration"},
                                                {{"Korvan", "http://korvan.example", "5"}, {"Pretplata", "", "5"}}));
    WriteBytes(dir + "/banners.img", ImageListBytes({banner, banner}));
    WriteBytes(dir + "/caption.txt", "Korvan\r\n");
    std::filesystem::remove(dir + "/index.tbl");
    std::filesystem::create_symlink(std::filesystem::absolute(indexFile), dir + "/index.tbl");
    return 0;
}

void WaitForEveryPicture() {
    TGroupsPresenter& groupBar = TGroupsPresenter::Instance();
    TGroups& groups = groupBar.Groups();
    for (int n = 0; n < groups.Count(); ++n) {
        TGroup& group = *groups.Items(n);
        ForEachProgramInPictureOrder(group,
                                     [&](TProgram& program) { groupBar.Pictures().WaitFor(group, program); });
    }
}

// What the program does at its first frame once the window has been activated.
enum class TAtFirstFrame {
    PrintTimeAndLeave,
    // The time is printed and the program goes on to what it times next.
    PrintTime,
    Quit,
    // The menu goes on until its index and every picture are read.
    QuitOnceEverythingIsRead,
};

// Watches for the first frame `window` paints once it has been activated: for
// the menu, start-up's last steps run on that activation. The window is asked
// for that frame, since a bare window has nothing new to paint then.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget& window, TAtFirstFrame then) : Window(window), Then(then) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool paintRequest = event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose;
        if (Active && !WaitsForReads() && paintRequest) return PaintHere(*watched, *event);
        if (event->type() == QEvent::WindowActivate && !Active) {
            Active = true;
            if (!WaitsForReads()) Window.windowHandle()->installEventFilter(this);
            Window.update();
        }
        if (event->type() == QEvent::Paint && Active && !Painted) {
            Painted = true;
            // Behind the menu's own work after its first frame, which starts the reads.
            if (WaitsForReads())
                RunAfterPendingPaints(Window, [] {
                    QThreadPool::globalInstance()->waitForDone();
                    QCoreApplication::processEvents();
                    WaitForEveryPicture();
                    QCoreApplication::quit();
                });
        }
        return false;
    }

private:
    bool WaitsForReads() const { return Then == TAtFirstFrame::QuitOnceEverythingIsRead; }

    // The requests to paint, the window's own and its native window's, are
    // carried out here, so the time is taken the moment the frame is painted and
    // sent, before any work queued behind it.
    bool PaintHere(QObject& watched, QEvent& event) {
        watched.event(&event);
        if (!Painted || std::exchange(Told, true)) return true;
        if (Then == TAtFirstFrame::Quit) QCoreApplication::quit();
        if (Then == TAtFirstFrame::PrintTimeAndLeave || Then == TAtFirstFrame::PrintTime) PrintTime();
        // What comes after the first frame is not timed: leave without tearing down.
        if (Then == TAtFirstFrame::PrintTimeAndLeave) std::_Exit(0);
        return true;
    }

    QWidget& Window;
    TAtFirstFrame Then;
    bool Active = false;
    bool Painted = false;
    // The first frame has been told of, and later frames are the program's own.
    bool Told = false;
};

int Bare(int argc, char* argv[], TAtFirstFrame then) {
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(640, 476);
    FirstFrame end(window, then);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}

// As the program's own start makes the window.
int Menu(int argc, char* argv[], TAtFirstFrame then) {
    THeadStart headStart;
    QApplication application(argc, argv);
    headStart.ApplicationMade();
    const TMenuWindows windows;
    FirstFrame end(windows.MainForm(), then);
    windows.MainForm().ShowCentred();
    return QApplication::exec();
}

std::string CurrentDirectory() { return std::filesystem::current_path().string() + "/"; }

// What the editor does once the index it reads after its first frame is in
// the Indeks tab, every record a row of the table.
enum class TOnceIndexIsIn {
    PrintTimeAndLeave,
    Quit,
};

// As `covermenu --edit` makes its window.
int Editor(int argc, char* argv[], TOnceIndexIsIn then) {
    QApplication application(argc, argv);
    TDiscDocument document(CurrentDirectory());
    TEditorWindow window(document);
    FirstFrame end(window, TAtFirstFrame::PrintTime);
    const TIndexTableModel& rows = window.IndexRecords().Model();
    QObject::connect(&rows, &QAbstractItemModel::modelReset, &window, [&rows, then] {
        if (rows.rowCount() == 0) return;
        if (then == TOnceIndexIsIn::Quit) {
            QCoreApplication::quit();
            return;
        }
        PrintTime();
        std::_Exit(0);
    });
    window.show();
    window.activateWindow();
    return QApplication::exec();
}

// Milliseconds `work` takes in this process.
double TimeOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The save of one changed banner hint, the hint changed back and forth so
// that every save has one file to write.
int Save(int argc, char* argv[], int runs) {
    const QCoreApplication application(argc, argv);
    TDiscDocument document(CurrentDirectory());
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        TDisc disc = document.Disc();
        disc.Banners = SetValue(disc.Banners, 0, "hint", "Korvan " + std::to_string(i % 2));
        document.Edit(QStringLiteral("hint"), disc);
        times.push_back(TimeOf([&] { document.Save(); }));
    }
    std::sort(times.begin(), times.end());
    std::printf("save after one banner hint changed: median %.2f ms, min %.2f ms, max %.2f ms\n",
                times[times.size() / 2], times.front(), times.back());
    return 0;
}

double Milliseconds(std::int64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

// Milliseconds from the start of `program mode` to each moment it reports, in
// order, or to its end when it reports none.
std::vector<double> TimesAfterStart(const QString& program, const QString& mode) {
    QProcess child;
    const std::int64_t started = MonotonicNanoseconds();
    child.start(program, {mode});
    if (!child.waitForFinished(30000)) return {-1};
    const std::int64_t ended = MonotonicNanoseconds();
    std::vector<double> times;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty()) times.push_back(Milliseconds(line.toLongLong() - started));
    if (times.empty()) times.push_back(Milliseconds(ended - started));
    return times;
}

// Milliseconds `program arguments` takes from its start to its end in the
// current directory, what it prints thrown away.
double ProcessTime(const QString& program, const QStringList& arguments) {
    QProcess child;
    child.setStandardOutputFile(QProcess::nullDevice());
    const std::int64_t started = MonotonicNanoseconds();
    child.start(program, arguments);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed");
    return Milliseconds(MonotonicNanoseconds() - started);
}

// The times of one program's runs, in order from the shortest once all are in.
struct TTimes {
    const char* Name;
    std::vector<double> Runs;
    double Median() const { return Runs[Runs.size() / 2]; }
    double Least() const { return Runs.front(); }
};

void PrintSummary(const TTimes& times) {
    double sum = 0;
    for (double time : times.Runs) sum += time;
    std::printf("%-32s mean %6.1f ms, median %6.1f ms, min %6.1f ms, max %6.1f ms\n", times.Name,
                sum / static_cast<double>(times.Runs.size()), times.Median(), times.Least(), times.Runs.back());
}

void PrintRatio(const TTimes& menu, const TTimes& bare) {
    std::printf("%s / %s: %.2f by the medians, %.2f by the minima\n", menu.Name, bare.Name,
                menu.Median() / bare.Median(), menu.Least() / bare.Least());
}

void SortAndPrint(std::vector<TTimes*> all) {
    for (TTimes* times : all) {
        std::sort(times->Runs.begin(), times->Runs.end());
        PrintSummary(*times);
    }
}

int FirstFrames(int argc, char* argv[], int runs) {
    QCoreApplication application(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    TTimes bare{"bare window's first frame", {}};
    TTimes bareQuits{"bare window that shows and quits", {}};
    TTimes menu{"menu's first frame", {}};
    TTimes editor{"editor's first frame", {}};
    TTimes editorIndex{"editor's index in its tab", {}};
    // In turn, so a busy moment of the machine falls on all alike.
    for (int i = 0; i < runs; ++i) {
        bare.Runs.push_back(TimesAfterStart(self, QStringLiteral("bare")).front());
        bareQuits.Runs.push_back(TimesAfterStart(self, QStringLiteral("bare-quits")).front());
        menu.Runs.push_back(TimesAfterStart(self, QStringLiteral("menu")).front());
        const std::vector<double> editorTimes = TimesAfterStart(self, QStringLiteral("editor"));
        editor.Runs.push_back(editorTimes.front());
        editorIndex.Runs.push_back(editorTimes.back());
    }
    SortAndPrint({&bare, &bareQuits, &menu, &editor, &editorIndex});
    PrintRatio(menu, bareQuits);
    PrintRatio(menu, bare);
    PrintRatio(editor, menu);
    PrintRatio(editorIndex, menu);
    return 0;
}

// The column of the index's field `name` in the Indeks tab's table.
int ColumnOf(const TIndexTableModel& rows, const QString& name) {
    for (int column = 0; column < rows.columnCount(); ++column)
        if (rows.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == name) return column;
    throw std::runtime_error("the index has no field " + name.toStdString());
}

// The Indeks tab's searches, each from the click or the Search() call to the
// tab drawn with the rows found, against the same rows found and printed by
// `covermenu --search` from its start to its end.
int IndexTab(int argc, char* argv[], int runs, const QString& keyword, const QString& menuProgram) {
    QApplication application(argc, argv);
    TDiscDocument document(CurrentDirectory());
    TEditorWindow window(document);
    TIndexEditor& tab = window.IndexRecords();
    window.Tabs().setCurrentWidget(&tab);
    window.show();
    tab.WaitForIndex();
    QCoreApplication::processEvents();
    QHeaderView& header = *tab.Table().horizontalHeader();
    const int title = ColumnOf(tab.Model(), QStringLiteral("title"));
    QLineEdit* keywordFilter = nullptr;
    for (QLineEdit* filter : tab.findChildren<QLineEdit*>())
        if (filter->accessibleName() == QStringLiteral("Naziv/Opis:")) keywordFilter = filter;
    if (!keywordFilter) throw std::runtime_error("the tab has no keyword filter");
    // The rows found, laid out at once, not on the view's timer, and drawn.
    const auto shown = [&] {
        tab.WaitForSearch();
        tab.Table().doItemsLayout();
        tab.repaint();
    };
    TTimes byTitle{"tab sorted by title", {}};
    TTimes searchByTitle{"covermenu --search by title", {}};
    TTimes keywordByTitle{"tab's keyword by title", {}};
    TTimes searchKeyword{"covermenu --search keyword", {}};
    std::size_t foundByKeyword = 0;
    for (int i = 0; i < runs; ++i) {
        byTitle.Runs.push_back(TimeOf([&] {
            header.setSortIndicator(title, Qt::AscendingOrder);
            shown();
        }));
        keywordFilter->setText(keyword);
        keywordByTitle.Runs.push_back(TimeOf([&] {
            tab.Search();
            shown();
        }));
        foundByKeyword = static_cast<std::size_t>(tab.Model().rowCount());
        keywordFilter->clear();
        header.setSortIndicator(-1, Qt::AscendingOrder);
        shown();
        const QStringList byTitleArguments{QStringLiteral("--search"), QStringLiteral("--sort"),
                                           QStringLiteral("title")};
        searchByTitle.Runs.push_back(ProcessTime(menuProgram, byTitleArguments));
        searchKeyword.Runs.push_back(ProcessTime(menuProgram, byTitleArguments + QStringList{keyword}));
    }
    std::printf("%d records, %zu with '%s':\n", tab.Model().rowCount(), foundByKeyword, qPrintable(keyword));
    SortAndPrint({&byTitle, &searchByTitle, &keywordByTitle, &searchKeyword});
    PrintRatio(byTitle, searchByTitle);
    PrintRatio(keywordByTitle, searchKeyword);
    return 0;
}

// The save of the index after one value of it changed, the value changed
// back and forth so that every save writes the file, against cp of that file
// to a new one beside it.
int IndexSave(int argc, char* argv[], int runs) {
    QApplication application(argc, argv);
    TDiscDocument document(CurrentDirectory());
    TEditorWindow window(document);
    TIndexEditor& tab = window.IndexRecords();
    tab.WaitForIndex();
    TIndexTableModel& rows = tab.Model();
    const QModelIndex changed = rows.index(0, ColumnOf(rows, QStringLiteral("title")));
    TTimes save{"index save, one value changed", {}};
    TTimes copy{"cp of index.tbl", {}};
    // The save puts its file on the disk before it takes the old one's place; cp does not.
    TTimes copySynced{"cp, then sync of the copy", {}};
    const QString copied = QStringLiteral("index.tbl.copy");
    for (int i = 0; i < runs; ++i) {
        // Unlike the value before, whatever an earlier run left there.
        const bool once = rows.data(changed, Qt::EditRole).toString() == QStringLiteral("Izmjena 1");
        rows.setData(changed, once ? QStringLiteral("Izmjena 2") : QStringLiteral("Izmjena 1"), Qt::EditRole);
        if (!document.IsModified()) throw std::runtime_error("the value was not changed");
        save.Runs.push_back(TimeOf([&] { document.Save(); }));
        copy.Runs.push_back(ProcessTime(QStringLiteral("cp"), {QStringLiteral("index.tbl"), copied}));
        QFile::remove(copied);
        copySynced.Runs.push_back(ProcessTime(
            QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cp index.tbl %1 && sync %1").arg(copied)}));
        QFile::remove(copied);
    }
    SortAndPrint({&save, &copy, &copySynced});
    PrintRatio(save, copy);
    PrintRatio(save, copySynced);
    return 0;
}

int Scroller(int argc, char* argv[], const std::string& indexFile) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QWidget panel;
    panel.resize(582, 390);
    TIndexPage page(panel);
    TIndexPresenter presenter(page);
    presenter.LoadIndex(indexFile);
    presenter.Show();
    presenter.WaitForSearch();
    // Page after page down, each press on the track below the thumb timed
    // with its redraw. A page is a few rows of a million, so the thumb stays
    // at the top, where a press would fall on it and do nothing.
    std::vector<double> times;
    for (int i = 0; i < 400; ++i) times.push_back(TimeOf([&] { presenter.ScrollerClick(300); }));
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double time : times) sum += time;
    std::printf("%zu results; scroller press and redraw: mean %.3f ms, median %.3f ms, max %.3f ms\n",
                presenter.Results().size(), sum / static_cast<double>(times.size()), times[times.size() / 2],
                times.back());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string command = argc >= 2 ? argv[1] : "";
    if (command == "make-disc" && argc == 4) return MakeDisc(argc, argv, argv[2], argv[3]);
    if (command == "bare") return Bare(argc, argv, TAtFirstFrame::PrintTimeAndLeave);
    if (command == "bare-quits") return Bare(argc, argv, TAtFirstFrame::Quit);
    if (command == "menu") return Menu(argc, argv, TAtFirstFrame::PrintTimeAndLeave);
    if (command == "menu-with-index") return Menu(argc, argv, TAtFirstFrame::QuitOnceEverythingIsRead);
    if (command == "editor") return Editor(argc, argv, TOnceIndexIsIn::PrintTimeAndLeave);
    if (command == "editor-with-index") return Editor(argc, argv, TOnceIndexIsIn::Quit);
    if (command == "save" && argc == 3) return Save(argc, argv, std::atoi(argv[2]));
    if (command == "index-tab" && argc == 5)
        return IndexTab(argc, argv, std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]));
    if (command == "index-save" && argc == 3) return IndexSave(argc, argv, std::atoi(argv[2]));
    if (command == "scroller" && argc == 3) return Scroller(argc, argv, argv[2]);
    if (command == "first-frames" && argc == 3) return FirstFrames(argc, argv, std::atoi(argv[2]));
    std::fprintf(stderr,
                 "usage: bench_startup make-disc DIR INDEX-FILE | bare | bare-quits | menu | menu-with-index | "
                 "editor | editor-with-index | first-frames RUNS | save RUNS | index-tab RUNS KEYWORD COVERMENU | "
                 "index-save RUNS | scroller INDEX-FILE\n");
    return 2;
}
