/*
 * Declares the banner presenter: a component whose place is fixed, so its geometry getters return
 * constants and its setters throw. It refers to a timer and a shell that it does not own, and it
 * owns the banner list and the raw action and hint of the banner shown last.
 */
#pragma once

#include "model/Banners.h"
#include "toolkit/MyComponent.h"

#include <cstdint>
#include <string>

class TShellExecute;
class TWindowTimer;

// The banner area of the strip: shows the banners in turn, each for its own
// number of seconds, with its hint over it, and opens its action on a left click.
class TBannerPresenter : public TMyComponent {
public:
    // The banner area on the form, 480 by 60 pixels at 167,22; ShowBanner draws each picture at
    // kLeft, kTop in the image's picture.
    static constexpr std::int32_t kLeft = 167;
    static constexpr std::int32_t kTop = 22;
    static constexpr std::int32_t kWidth = 480;
    static constexpr std::int32_t kHeight = 60;

    // Uses the desktop's shell.
    TBannerPresenter(QWidget& form, TPictureControl& image, TWindowTimer& timer);
    TBannerPresenter(QWidget& form, TPictureControl& image, TWindowTimer& timer, TShellExecute& shell);
    ~TBannerPresenter() override;

    std::int32_t GetTop() override { return kTop; }
    void SetTop(std::int32_t) override;
    std::int32_t GetLeft() override { return kLeft; }
    void SetLeft(std::int32_t) override;
    std::int32_t GetHeight() override { return kHeight; }
    void SetHeight(std::int32_t) override;
    std::int32_t GetWidth() override { return kWidth; }
    void SetWidth(std::int32_t) override;
    // Preparing, pressing and moving outside need nothing here.
    void Prepare() override {}
    void MouseDown(QObject*, TMouseButton, TShiftState, int, int) override {}
    void MouseUp(QObject* sender, TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMoveInside(QObject* sender, TShiftState shift, int x, int y) override;
    void MouseMoveOutside(QObject*, TShiftState, int, int) override {}

    // Writable, so the list can be filled before Start.
    TBanners& Banners() { return BannerList; }
    void Start();
    void ShowBanner(const TBanner& banner);
    void Tick();
    void OpenAction();
    void ShowAt(std::int32_t index);
    void Stop();

private:
    void Rotate(const TBanner* banner);

    // Both must outlive the presenter, since the destructor calls Stop on Timer.
    TWindowTimer& Timer;
    TShellExecute& Shell;
    TBanners BannerList;
    // Kept as raw bytes from the banner and decoded only when used.
    std::string ActionText;
    std::string HintText;
};
