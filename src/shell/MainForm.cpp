#include "shell/MainForm.h"

#include "model/BannerLoader.h"
#include "model/StartFiles.h"
#include "pages/BannerPresenter.h"
#include "pages/CategoryPresenter.h"
#include "pages/GroupsPresenter.h"
#include "pages/IndexPresenter.h"
#include "shell/TitleBand.h"
#include "shell/TitleBar.h"
#include "shell/ViewRepository.h"
#include "shell/WindowKeys.h"
#include "shell/WindowPictures.h"
#include "shell/globals.h"
#include "toolkit/AfterPaint.h"
#include "toolkit/AccessibleFactory.h"
#include "toolkit/DiscText.h"
#include "toolkit/DropDown.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/Guard.h"
#include "toolkit/PictureControl.h"
#include "toolkit/ShellExecute.h"
#include "toolkit/TextCodec.h"
#include "toolkit/WindowTimer.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <filesystem>
#include <optional>

namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 476;
constexpr int kStripHeight = 90;
constexpr int kBarWidth = 58;
constexpr int kBarHeight = 390;

// A plain widget is a mere pane to screen readers; this one is the program's window.
class TWindowAccessible : public QAccessibleWidget {
public:
    explicit TWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

}  // namespace

TMainForm::TMainForm() : QWidget(nullptr, Qt::FramelessWindowHint) {
    UseAccessible<TMainForm, TWindowAccessible>();
    CreateControls();
    FormCreate();
}

TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::CreateControls() {
    setFixedSize(kClientWidth, kClientHeight);
    setWindowTitle(ErrorReport::ApplicationTitle());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    bannerPanel = new QWidget(this);
    bannerPanel->setGeometry(0, 0, kClientWidth, kStripHeight);

    bannerImage = new TPictureControl(bannerPanel);
    const QImage& strip = WindowPictures().BannerStrip;
    bannerImage->SetPicture(strip);
    bannerImage->setGeometry(0, 0, strip.width(), strip.height());
    bannerImage->OnMouseDown = [this](QObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        bannerImageMouseDown(sender, button, shift, x, y);
    };
    bannerImage->OnMouseUp = [this](QObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        bannerImageMouseUp(sender, button, shift, x, y);
    };
    bannerImage->OnMouseMove = [this](QObject* sender, TShiftState shift, int x, int y) {
        bannerImageMouseMove(sender, shift, x, y);
    };

    lblCaption = new QLabel(bannerPanel);
    lblCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCaption->setFont(TitleBand::CaptionFont());
    QPalette captionPalette = lblCaption->palette();
    captionPalette.setColor(QPalette::WindowText, Qt::white);
    lblCaption->setPalette(captionPalette);
    // Otherwise the label takes its text role from the window's control-face background.
    lblCaption->setForegroundRole(QPalette::WindowText);
    lblCaption->move(TitleBand::CaptionLeft, 0);
    ShowCaption(QStringLiteral("Korvan 34"));

    coolPanel = new QWidget(this);
    coolPanel->setGeometry(0, kStripHeight, kBarWidth, kBarHeight);
    imgCoolBg = new TPictureControl(coolPanel);
    imgCoolBg->SetStretch(true);
    imgCoolBg->SetPicture(WindowPictures().LeftBar);
    imgCoolBg->setGeometry(0, 0, kBarWidth, kBarHeight);

    bannerTimer = new TWindowTimer(this);
    AddWindowKeys(*this);
}

// The window has no title bar of its own: the caption in the strip is its
// title, and so the name a screen reader gives the window.
void TMainForm::ShowCaption(const QString& caption) {
    SetDiscText(*lblCaption, caption);
    lblCaption->resize(TitleBand::CaptionWidth(caption), TitleBand::Height);
    setAccessibleName(caption);
}

void TMainForm::FormCreate() {
    // A failing step ends creation's steps, yet the window still comes up.
    Guarded([this] {
        const std::string current = std::filesystem::current_path().string();
        Variables().DataDirectory = current.ends_with('/') ? current : current + '/';
        CreateTitlebar();
        CreateBannerPresenter();
    });
    StartFiles = std::make_unique<TStartFiles>(Variables().DataDirectory);
}

void TMainForm::FormActivate() {
    LoadCaption();
    LoadGroups();
    TGroupsPresenter& groupBar = TGroupsPresenter::Instance();
    groupBar.Pictures().Prepare(groupBar.Groups(), Variables().DataDirectory);
    if (Repository != nullptr) {
        CategoryPresenter = std::make_unique<TCategoryPresenter>(
            *Repository->CategoryPage, Variables().DataDirectory, DesktopShell(), groupBar.Pictures());
        groupBar.SetPages({Repository, Repository->pnlCategory, Repository->pnlIndex, CategoryPresenter.get(),
                           [this] { return &IndexPage(); }});
    }
    groupBar.Attach(coolPanel, this);
    groupBar.ShowGroup(0);
    // The first frame needs only the first page; the rest is made and read once it is on screen.
    IndexAfterFirstFrame = Repository != nullptr;
    RunAfterPendingPaints(*this, [this] {
        TGroupsPresenter::Instance().Pictures().Start();
        if (Repository != nullptr) IndexPage().StartLoading();
    });
}

void TMainForm::FinishStartUp() {
    if (IndexAfterFirstFrame) IndexPage().WaitForIndex();
}

TIndexPresenter& TMainForm::IndexPage() {
    if (!IndexPresenter) {
        IndexPresenter = std::make_unique<TIndexPresenter>(Repository->IndexPage());
        LoadIndex();
        Repository->IndexPage().cbOrderby->setCurrentIndex(0);
    }
    return *IndexPresenter;
}

void TMainForm::FormDestroy() { FreeComponents(); }

bool TMainForm::event(QEvent* event) {
    // Start-up's last steps load lists that would fill twice if they ran again,
    // so coming back from the task bar or another application reloads nothing.
    if (event->type() == QEvent::WindowActivate && !Activated) {
        Activated = true;
        Guarded([this] { FormActivate(); });
    }
    return QWidget::event(event);
}

void TMainForm::ShowCentred() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
    show();
    activateWindow();
}

void TMainForm::AddComponent(std::unique_ptr<TMyComponent> component) { ComponentList.push_back(std::move(component)); }

int TMainForm::ComponentCount() const { return static_cast<int>(ComponentList.size()); }

TMyComponent* TMainForm::GetComponent(int index) const {
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return ComponentList[static_cast<size_t>(index)].get();
}

void TMainForm::FreeComponents() {
    // First to last: the title bar goes before the banner presenter.
    for (auto& component : ComponentList) component.reset();
    ComponentList.clear();
}

void TMainForm::bannerImageMouseDown(QObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    DispatchButton(&TMyComponent::MouseDown, sender, button, shift, x, y);
}

void TMainForm::bannerImageMouseUp(QObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    DispatchButton(&TMyComponent::MouseUp, sender, button, shift, x, y);
}

// Every component under the point gets the event, not just the first one.
void TMainForm::DispatchButton(ButtonCall call, QObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    const int n = ComponentCount();
    for (int i = 0; i < n; ++i) {
        TMyComponent* component = GetComponent(i);
        if (component->Contains(x, y)) (component->*call)(sender, button, shift, x, y);
    }
}

void TMainForm::bannerImageMouseMove(QObject* sender, TShiftState shift, int x, int y) {
    // Only a component under the pointer may switch the tooltip back on.
    bannerImage->SetShowHint(false);
    const int n = ComponentCount();
    for (int i = 0; i < n; ++i) {
        TMyComponent* component = GetComponent(i);
        if (component->Contains(x, y))
            component->MouseMoveInside(sender, shift, x, y);
        else
            component->MouseMoveOutside(sender, shift, x, y);
    }
}

// A file without a first line leaves the built-in caption.
void TMainForm::LoadCaption() {
    if (const std::optional<std::string> caption = StartFiles->TakeCaption()) ShowCaption(DecodeText(*caption));
}

void TMainForm::CreateTitlebar() {
    auto titlebar = std::make_unique<TMyTitlebar>(*this, *bannerImage);
    titlebar->SetHeight(TitleBand::Height);
    titlebar->Prepare();
    AddComponent(std::move(titlebar));
}

void TMainForm::CreateBannerPresenter() {
    // A presenter whose banners fail to load is never listed or started, so the
    // strip keeps its own picture and the timer stays without a handler.
    auto presenter = std::make_unique<TBannerPresenter>(*this, *bannerImage, *bannerTimer);
    LoadBanners(presenter->Banners());
    presenter->Prepare();
    BannerPresenter = presenter.get();
    AddComponent(std::move(presenter));
    BannerPresenter->Start();
}

void TMainForm::LoadBanners(TBanners& banners) { ::LoadBanners(banners, Variables().DataDirectory); }

void TMainForm::LoadIndex() { IndexPresenter->LoadIndex(Variables().DataDirectory + "index.tbl"); }

void TMainForm::LoadGroups() { StartFiles->TakeGroups(TGroupsPresenter::Instance().Groups()); }
