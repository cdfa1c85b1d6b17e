#pragma once

#include "toolkit/MyComponent.h"
#include "toolkit/PointerEvent.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class TBannerPresenter;
class TCategoryPresenter;
class TIndexPresenter;
class TBanners;
class TPictureControl;
class TStartFiles;
class TWindowTimer;
class TfrmRepository;

// The one visible window: the banner strip across the top (title bar and banner
// stage at once), the group bar down the left, and the content area where the
// holder form's page panels are shown. Its controls are children owned by Qt;
// the members below only refer to them.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    TMainForm();
    ~TMainForm() override;

    // The holder form exists only after this window is created, so it is handed
    // over afterwards; the first activation is the earliest that may use it.
    void SetRepository(TfrmRepository& repository) { Repository = &repository; }

    // Centred on the screen and given the input focus: without a window manager
    // nothing else would activate it, and the first activation finishes start-up.
    void ShowCentred();
    // Waits for what start-up goes on reading once the first frame is up, as
    // a user sees the window a moment later: the index, and the report of a
    // broken one.
    void FinishStartUp();

    void AddComponent(std::unique_ptr<TMyComponent> component);
    int ComponentCount() const;
    TMyComponent* GetComponent(int index) const;
    void FreeComponents();

    void bannerImageMouseDown(QObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void bannerImageMouseUp(QObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void bannerImageMouseMove(QObject* sender, TShiftState shift, int x, int y);

    // This and LoadGroups take what was read while the window was made.
    void LoadCaption();
    void ShowCaption(const QString& caption);
    void CreateTitlebar();
    void CreateBannerPresenter();
    void LoadBanners(TBanners& banners);
    void LoadGroups();
    // Starts reading the index; the index page and its lists wait for it where they need it.
    void LoadIndex();

    QWidget* bannerPanel = nullptr;
    TPictureControl* bannerImage = nullptr;
    QLabel* lblCaption = nullptr;
    QWidget* coolPanel = nullptr;
    TPictureControl* imgCoolBg = nullptr;
    TWindowTimer* bannerTimer = nullptr;
    // Set once the banner presenter is on the strip; it is owned as ComponentList's second entry.
    TBannerPresenter* BannerPresenter = nullptr;

protected:
    bool event(QEvent* event) override;

private:
    using ButtonCall = void (TMyComponent::*)(QObject*, TMouseButton, TShiftState, int, int);

    void CreateControls();
    void DispatchButton(ButtonCall call, QObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    // The index page's presenter, made with the page the first time either is
    // needed: with it, the index is named and the sort order reset.
    TIndexPresenter& IndexPage();

    std::vector<std::unique_ptr<TMyComponent>> ComponentList;
    // Made at the first activation, once the holder form's pages exist; the index page's when first needed.
    std::unique_ptr<TCategoryPresenter> CategoryPresenter;
    std::unique_ptr<TIndexPresenter> IndexPresenter;
    TfrmRepository* Repository = nullptr;
    std::unique_ptr<TStartFiles> StartFiles;
    bool Activated = false;
    // Start-up reads the index after the first frame.
    bool IndexAfterFirstFrame = false;
};
