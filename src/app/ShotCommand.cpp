#include "app/ShotCommand.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QThreadPool>

#include "app/CommandLine.h"
#include "app/MenuWindows.h"
#include "pages/CategoryPage.h"
#include "pages/IndexPage.h"
#include "shell/MainForm.h"
#include "shell/ViewRepository.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/FlatPictureButton.h"
#include "toolkit/PaintedItems.h"
#include "toolkit/PaintedList.h"
#include "toolkit/PictureControl.h"
#include "toolkit/TextCodec.h"

namespace {

// A press the shot could not make, with what the user sees instead.
class EPressMissed : public std::runtime_error {
public:
    explicit EPressMissed(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// Lets everything posted so far run, the paints and what waits for them
// included, and the work they hand to worker threads, such as reading the
// index and searching it, with what the window does when that ends.
void Settle() {
    for (int round = 0; round < 4; ++round) {
        QApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
    }
    QApplication::processEvents();
}

// A press from the window system moves the keyboard focus to the first control
// under the pointer that takes it on a click; a press sent from here does not.
void FocusAsAPressWould(QWidget& target) {
    for (QWidget* control = &target; control != nullptr; control = control->parentWidget()) {
        if (control->isEnabled() && (control->focusPolicy() & Qt::ClickFocus) != 0) {
            control->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (control->isWindow()) return;
    }
}

// A left click at a point of the window, delivered to whatever the pointer
// would reach there, as a user's click is.
void ClickAt(QWidget& window, QPoint point) {
    QWidget* target = window.childAt(point);
    if (target == nullptr) target = &window;
    FocusAsAPressWould(*target);
    const QPointF local = target->mapFrom(&window, point);
    const QPointF global = window.mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    Settle();
}

void ClickOn(QWidget& window, const QWidget& control) {
    ClickAt(window, control.mapTo(&window, control.rect().center()));
}

// Types `text` into the control that has the keyboard focus, key by key.
void Type(const QString& text) {
    for (const QChar character : text) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) return;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(focus, &release);
    }
    Settle();
}

bool Showing(const QWidget& window, const QWidget& panel) { return panel.parentWidget() == &window; }

void PressGroup(TMainForm& form, int group) {
    for (TFlatPictureButton* button : form.coolPanel->findChildren<TFlatPictureButton*>())
        if (button->Tag() == group) return ClickOn(form, *button);
    throw EPressMissed(QStringLiteral("--group %1: the bar has no button of that number").arg(group));
}

// Presses item `item` of a list painted into the page's background picture.
void PressItem(TMainForm& form, const TPaintedList& list, const TPictureControl& picture, int item,
               const QString& what) {
    const QRect place = list.Items() != nullptr ? list.Items()->Place(item) : QRect();
    if (place.isEmpty()) throw EPressMissed(what);
    ClickAt(form, picture.mapTo(&form, place.center()));
}

void PressCategoryPage(TMainForm& form, const TfrmRepository& repository, const TShotClicks& clicks) {
    if (clicks.Category < 0 && clicks.Program < 0) return;
    if (!Showing(form, *repository.pnlCategory))
        throw EPressMissed(
            QStringLiteral("--category and --program need a category page, and none is shown"));
    const TCategoryPage& page = *repository.CategoryPage;
    if (clicks.Category >= 0)
        PressItem(form, *page.tabStrip, *page.imgCatBack, clicks.Category,
                  QStringLiteral("--category %1: the page has no tab of that number").arg(clicks.Category));
    if (clicks.Program >= 0)
        PressItem(form, *page.programList, *page.imgCatBack, clicks.Program,
                  QStringLiteral("--program %1: the list shows no row of that number").arg(clicks.Program));
}

void SearchIndexPage(TMainForm& form, TfrmRepository& repository, const TShotClicks& clicks) {
    if (!clicks.Keyword) return;
    if (!Showing(form, *repository.pnlIndex))
        throw EPressMissed(QStringLiteral("--search needs the index page, and it is not shown"));
    const TIndexPage& page = repository.IndexPage();
    ClickOn(form, *page.edKljuc);
    Type(DecodeText(*clicks.Keyword));
    ClickOn(form, *page.btnSearch);
}

}  // namespace

int RunShot(const TShotClicks& clicks, const QString& fileName, std::ostream& problems) {
    // Nobody is there to close an error box, and the shot is of the main window
    // alone: what the box would say goes to `problems`, and the menu goes on.
    ErrorReport::SetSink([&problems](const QString&, const QString& text) {
        problems << "covermenu: the menu reports: " << text.toStdString() << '\n';
    });
    const TMenuWindows windows;
    TMainForm& form = windows.MainForm();
    // Shown and activated as at start-up: the first activation loads the disc and shows the first page.
    form.ShowCentred();
    Settle();
    // Before anyone could press anything, the window reports what the reads
    // after its first frame found.
    form.FinishStartUp();
    try {
        if (clicks.Group >= 0) PressGroup(form, clicks.Group);
        PressCategoryPage(form, windows.Repository(), clicks);
        SearchIndexPage(form, windows.Repository(), clicks);
    } catch (const EPressMissed& missed) {
        problems << "covermenu: " << missed.what() << '\n';
        return 1;
    }
    if (!form.grab().save(fileName, "PNG")) {
        problems << "covermenu: cannot write " << fileName.toStdString() << '\n';
        return 1;
    }
    return 0;
}
