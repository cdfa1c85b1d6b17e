/*
 * Tests for the main window itself: its fixed frameless layout and built-in strip, and the data
 * folder it takes from the current directory. They also cover the caption it reads once from
 * caption.txt on first activation, and how it passes mouse events on the banner strip to its list
 * of components. A Probe component logs each call it gets into a shared list. That makes the order
 * of calls across components, and the order they are freed when the window goes, readable.
 */
#include "shell/MainForm.h"

#include "ShellFixture.h"
#include "shell/globals.h"
#include "toolkit/PictureControl.h"
#include "toolkit/WindowTimer.h"
#include "unit/toolkit/ShownText.h"

#include <QLabel>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST_F(ShellTest, WindowHasTheFixedLayout) {
    TMainForm& form = CreateForm();
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form.size(), QSize(640, 476));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.bannerPanel->geometry(), QRect(0, 0, 640, 90));
    EXPECT_EQ(form.bannerImage->geometry(), QRect(0, 0, 640, 90));
    EXPECT_EQ(form.bannerImage->Picture().size(), QSize(640, 90));
    EXPECT_EQ(form.lblCaption->geometry().topLeft(), QPoint(40, 0));
    EXPECT_EQ(form.lblCaption->height(), 16);
    // The built-in caption, shown until a caption file has been read.
    EXPECT_EQ(form.lblCaption->text(), QStringLiteral("Korvan 34"));
    EXPECT_EQ(form.lblCaption->font().pixelSize(), 13);
    EXPECT_TRUE(form.lblCaption->font().bold());
    EXPECT_EQ(form.lblCaption->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(form.lblCaption->autoFillBackground());
    EXPECT_EQ(form.coolPanel->geometry(), QRect(0, 90, 58, 390));
    EXPECT_EQ(form.imgCoolBg->geometry(), QRect(0, 0, 58, 390));
    EXPECT_EQ(form.imgCoolBg->Picture().size(), QSize(58, 390));
    EXPECT_TRUE(form.bannerTimer->Enabled());
    EXPECT_EQ(form.bannerTimer->Interval(), 1000u);
    EXPECT_FALSE(form.bannerTimer->HasHandler());
    EXPECT_TRUE(Reports.isEmpty());
}

TEST_F(ShellTest, StripShowsTheTitleBandWithARedCloseButton) {
    // The colours are checked loosely: the close button's corner must be redder than it is blue,
    // and the band bluer than it is red, each by more than 60.
    const QImage& strip = CreateForm().bannerImage->Picture();
    const QColor close = strip.pixelColor(632, 2);
    const QColor band = strip.pixelColor(300, 8);
    EXPECT_GT(close.red(), close.blue() + 60);
    EXPECT_GT(band.blue(), band.red() + 60);
}

TEST_F(ShellTest, CaptionIsDrawnInWhiteOverTheBand) {
    TMainForm& form = CreateForm();
    const QImage caption = form.grab(form.lblCaption->geometry()).toImage();
    // Counts near-white pixels, above 230 in every channel, inside the caption's area of the
    // grabbed window.
    int white = 0;
    for (int y = 0; y < caption.height(); ++y)
        for (int x = 0; x < caption.width(); ++x)
            if (qRed(caption.pixel(x, y)) > 230 && qGreen(caption.pixel(x, y)) > 230 && qBlue(caption.pixel(x, y)) > 230) ++white;
    EXPECT_GT(white, 40);
}

TEST_F(ShellTest, DataDirectoryIsTheCurrentDirectoryWithOneSeparator) {
    CreateForm();
    EXPECT_EQ(Variables().DataDirectory, Disc.Path());
    // The form is destroyed before the current directory changes, so the next form reads the new
    // directory.
    Form.reset();

    QDir::setCurrent(QStringLiteral("/"));
    CreateForm();
    // The root already ends in a separator, so none is added.
    EXPECT_EQ(Variables().DataDirectory, "/");
}

struct CaptionCase {
    const char* name;
    bool present;
    std::string bytes;
    QString expected;
    // Lets gtest name a case by its name in messages.
    friend void PrintTo(const CaptionCase& test, std::ostream* out) { *out << test.name; }
};

class CaptionTest : public ShellTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionTest, CaptionIsTheFirstLineOfTheCaptionFile) {
    if (GetParam().present) Disc.Write("caption.txt", GetParam().bytes);
    TMainForm& form = CreateForm();
    Activate();
    EXPECT_EQ(ShownText(*form.lblCaption), GetParam().expected);
    // The label must be at least as wide as the text it shows, while its height stays 16.
    EXPECT_GE(form.lblCaption->width(), form.lblCaption->fontMetrics().horizontalAdvance(GetParam().expected));
    EXPECT_EQ(form.lblCaption->height(), 16);
    EXPECT_TRUE(Reports.isEmpty());
}

const QString kBuiltIn = QStringLiteral("Korvan 34");

// A line ends at CR, LF, CR LF or a zero byte, and markup stays text. A file that begins with a
// line break gives an empty caption, but an empty file, a leading zero byte or no file keeps the
// built-in caption.
INSTANTIATE_TEST_SUITE_P(
    Files, CaptionTest,
    ::testing::Values(CaptionCase{"TwoLines", true, "Prvi red\r\nDrugi red\r\n", QStringLiteral("Prvi red")},
                      CaptionCase{"LineFeedAlone", true, "Prvi\nDrugi", QStringLiteral("Prvi")},
                      CaptionCase{"CarriageReturnAlone", true, "Prvi\rDrugi", QStringLiteral("Prvi")},
                      CaptionCase{"NoLineEnd", true, "Samo jedan", QStringLiteral("Samo jedan")},
                      CaptionCase{"ZeroByteEndsTheText", true, std::string("Prvi\0Drugi", 10), QStringLiteral("Prvi")},
                      CaptionCase{"CodePage1250", true, "\xC8itaj \x9A" "ah \x9E" "ivo \xF0" "ak \xE6" "up", QStringLiteral("Čitaj šah živo đak ćup")},
                      CaptionCase{"MarkupIsText", true, "Alati za <b>web</b>", QStringLiteral("Alati za <b>web</b>")},
                      CaptionCase{"StartsWithLineBreak", true, "\r\nDrugi", QString()},
                      CaptionCase{"Empty", true, "", kBuiltIn},
                      CaptionCase{"StartsWithZeroByte", true, std::string("\0Prvi", 5), kBuiltIn},
                      CaptionCase{"Absent", false, "", kBuiltIn}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShellTest, ACaptionFileThatIsAPipeReadsAsNoCaption) {
    const std::string pipe = Disc.Path() + "caption.txt";
    // A named pipe takes the place of the caption file.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A writer stands ready, so a window that did open the pipe would show its
    // text instead of waiting for ever.
    std::thread writer([&] { std::ofstream(pipe) << "Iz cijevi"; });
    TMainForm& form = CreateForm();
    Activate();
    // Lets the writer through when the window rightly never opened the pipe.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    close(reader);
    // The pipe's text never shows, and the caption stays built in.
    EXPECT_EQ(ShownText(*form.lblCaption), kBuiltIn);
}

TEST_F(ShellTest, OnlyTheFirstActivationReadsTheCaption) {
    Disc.Write("caption.txt", "Prvi put");
    TMainForm& form = CreateForm();
    Activate();
    Disc.Write("caption.txt", "Drugi put");
    // The second activation leaves the label as the first one set it.
    Activate();
    EXPECT_EQ(form.lblCaption->text(), QStringLiteral("Prvi put"));
}

// A component that writes down every call it gets, so the order of the calls
// across components can be read back.
class Probe : public TMyComponent {
public:
    // Sits on the form's banner strip at the given rectangle and logs under its name into the
    // shared log.
    Probe(TMainForm& form, std::string name, QRect place, std::vector<std::string>& log)
        : TMyComponent(form, *form.bannerImage), Name(std::move(name)), Log(log) {
        SetLeft(place.left());
        SetTop(place.top());
        SetWidth(place.width());
        SetHeight(place.height());
    }
    // Logging from the destructor shows when the form frees the component.
    ~Probe() override { Log.push_back(Name + " freed"); }
    // Nothing to prepare.
    void Prepare() override {}
    void MouseDown(QObject*, TMouseButton, TShiftState, int, int) override { Log.push_back(Name + " down"); }
    void MouseUp(QObject*, TMouseButton, TShiftState, int, int) override { Log.push_back(Name + " up"); }
    void MouseMoveInside(QObject*, TShiftState, int, int) override { Log.push_back(Name + " in"); }
    void MouseMoveOutside(QObject*, TShiftState, int, int) override { Log.push_back(Name + " out"); }

private:
    std::string Name;
    // Refers to the fixture's log, which must outlive every probe.
    std::vector<std::string>& Log;
};

class DispatchTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Freeing the components the form built leaves the probes alone in the dispatch list.
        CreateForm().FreeComponents();
    }

    // The form takes ownership and frees the probe when it goes.
    void Add(std::string name, QRect place) { Form->AddComponent(std::make_unique<Probe>(*Form, std::move(name), place, Log)); }

    // A press, a release and a move, all at one point; the log is cleared first so only this
    // click's calls come back.
    std::vector<std::string> Click(QPoint at) {
        Log.clear();
        Form->bannerImageMouseDown(Form->bannerImage, TMouseButton::mbLeft, TShiftFlag::ssLeft, at.x(), at.y());
        Form->bannerImageMouseUp(Form->bannerImage, TMouseButton::mbLeft, {}, at.x(), at.y());
        Form->bannerImageMouseMove(Form->bannerImage, {}, at.x(), at.y());
        return Log;
    }

    std::vector<std::string> Log;
};

using Calls = std::vector<std::string>;

TEST_F(DispatchTest, BothEdgesOfTheRectangleAreInside) {
    // Left 10, top 20, width 30, height 5: x from 10 to 40 and y from 20 to 25 are inside, so the
    // edges at left + width and top + height count too, while 41 and 26 do not.
    Add("p", QRect(10, 20, 30, 5));
    const struct {
        QPoint at;
        bool inside;
    } cases[] = {{{10, 20}, true},  {{40, 25}, true},  {{25, 22}, true},  {{9, 22}, false},
                 {{41, 22}, false}, {{25, 19}, false}, {{25, 26}, false}, {{-5, -5}, false}};
    for (const auto& hit : cases) {
        SCOPED_TRACE(testing::Message() << hit.at.x() << "," << hit.at.y());
        // A component away from the point gets neither down nor up, only the move, logged as
        // "out".
        EXPECT_EQ(Click(hit.at), hit.inside ? Calls({"p down", "p up", "p in"}) : Calls({"p out"}));
    }
}

TEST_F(DispatchTest, EveryComponentUnderThePointerGetsTheEventInListOrder) {
    Add("a", QRect(0, 0, 10, 10));
    Add("b", QRect(5, 5, 10, 10));
    // At (7, 7) both overlap, and each phase reaches a and then b before the next phase starts.
    EXPECT_EQ(Click({7, 7}), Calls({"a down", "b down", "a up", "b up", "a in", "b in"}));
    // At (2, 2) only a is hit, and b still gets the move as "out".
    EXPECT_EQ(Click({2, 2}), Calls({"a down", "a up", "a in", "b out"}));
    EXPECT_EQ(Click({100, 50}), Calls({"a out", "b out"}));
}

TEST_F(DispatchTest, AMoveSwitchesTheStripsHintOffUnlessAComponentTurnsItOn) {
    Add("p", QRect(10, 20, 30, 5));
    Form->bannerImage->SetShowHint(true);
    Click({12, 22});
    // No probe turns the hint on, so after the move it stays off.
    EXPECT_FALSE(Form->bannerImage->ShowHint());
}

TEST_F(DispatchTest, ComponentsAreFreedFirstToLastWhenTheWindowGoes) {
    Add("a", QRect(0, 0, 1, 1));
    Add("b", QRect(0, 0, 1, 1));
    EXPECT_EQ(Form->ComponentCount(), 2);
    // Indexes run from 0 to the count less one; 2 and -1 give null.
    EXPECT_EQ(Form->GetComponent(2), nullptr);
    EXPECT_EQ(Form->GetComponent(-1), nullptr);
    Form.reset();
    // Freed in the order they were added.
    EXPECT_EQ(Log, Calls({"a freed", "b freed"}));
}

TEST_F(ShellTest, TheTitleBarIsTheFirstComponentAfterCreation) {
    TMainForm& form = CreateForm();
    ASSERT_EQ(form.ComponentCount(), 2);
    TMyComponent& titlebar = *form.GetComponent(0);
    // Component 0 spans the full 640-pixel width over the top 16 rows, the same height as the
    // caption label.
    EXPECT_EQ(QRect(titlebar.GetLeft(), titlebar.GetTop(), titlebar.GetWidth(), titlebar.GetHeight()), QRect(0, 0, 640, 16));
}

}  // namespace
