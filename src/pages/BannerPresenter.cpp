/*
 * Runs the banner strip: Start shows the first banner, and each timer tick shows the next one,
 * wrapping back to the first after the last. Showing a banner paints its picture into the image
 * control, keeps its hint and action, and sets the timer's interval from its duration. A left
 * click opens the kept action through the shell, and moving inside shows the kept hint. The
 * position setters throw because the banner's place is fixed. Stop switches the timer off and
 * drops its callback; the destructor calls it, so the timer is left with no callback into a
 * destroyed presenter.
 */
#include "pages/BannerPresenter.h"

#include "toolkit/Errors.h"
#include "toolkit/PictureControl.h"
#include "toolkit/ShellExecute.h"
#include "toolkit/TextCodec.h"
#include "toolkit/WindowTimer.h"

#include <QPainter>

#include <algorithm>

namespace {

// A duration's milliseconds; 0 (no tick) for a banner that stays, and at most
// what the timer takes for durations beyond 24 days.
std::uint32_t IntervalOf(std::int32_t seconds) {
    // A zero or negative duration gives 0: the banner stays until something else is shown.
    if (seconds <= 0) return 0;
    // The product is widened to 64 bits before multiplying, because 3,000,000 seconds times 1000
    // overflows 32 bits. For example, 30 seconds gives 30000 milliseconds, which is far below the
    // cap.
    const std::int64_t milliseconds = std::int64_t{seconds} * 1000;
    return static_cast<std::uint32_t>(std::min<std::int64_t>(milliseconds, TWindowTimer::kMaxInterval));
}

}  // namespace

// The desktop's shell opens actions; the four-argument constructor takes any shell.
TBannerPresenter::TBannerPresenter(QWidget& form, TPictureControl& image, TWindowTimer& timer)
    : TBannerPresenter(form, image, timer, DesktopShell()) {}

TBannerPresenter::TBannerPresenter(QWidget& form, TPictureControl& image, TWindowTimer& timer,
                                   TShellExecute& shell)
    : TMyComponent(form, image), Timer(timer), Shell(shell) {}

// The timer is held by reference and its callback captures this, so the callback must go before
// the presenter does.
TBannerPresenter::~TBannerPresenter() { Stop(); }

// The place is the header's constants; a move or resize is refused with an exception, not ignored.
void TBannerPresenter::SetTop(std::int32_t) { throw Exception("Can't move titlebar"); }
void TBannerPresenter::SetLeft(std::int32_t) { throw Exception("Can't move titlebar"); }
void TBannerPresenter::SetHeight(std::int32_t) { throw Exception("Can't resize titlebar"); }
void TBannerPresenter::SetWidth(std::int32_t) { throw Exception("Can't resize titlebar"); }

// Only the release of the left button opens the action; MouseDown does nothing.
void TBannerPresenter::MouseUp(QObject*, TMouseButton button, TShiftState, int, int) {
    if (button == TMouseButton::mbLeft) OpenAction();
}

// The hint is decoded from the kept bytes each time the pointer moves inside.
void TBannerPresenter::MouseMoveInside(QObject*, TShiftState, int, int) {
    Image.SetHint(DecodeText(HintText));
    Image.SetShowHint(true);
}

// Rotate ignores a null banner, so nothing is shown and the timer stays as it is when First gives
// none.
void TBannerPresenter::Start() { Rotate(BannerList.First()); }

void TBannerPresenter::ShowBanner(const TBanner& banner) {
    HintText = banner.Hint();
    const ::Bitmap* picture = banner.Bitmap();
    // A missing or empty picture leaves the previous one on screen, while the hint, action and
    // interval still switch to this banner.
    if (picture && !picture->Empty()) {
        // Opaque and never cleared first: a smaller banner leaves the rest of the one before it.
        QPainter painter(&Image.Picture());
        // Source mode copies pixels instead of blending them, and the alpha channel is dropped, so
        // a translucent banner cannot mix with the one underneath.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QImage& pixels = picture->Image();
        painter.drawImage(kLeft, kTop,
                          pixels.hasAlphaChannel() ? pixels.convertToFormat(QImage::Format_RGB32) : pixels);
        // Painting is ended before the control is told its picture changed.
        painter.end();
        Image.PictureChanged();
    }
    ActionText = banner.Action();
    Timer.SetInterval(IntervalOf(banner.Duration()));
    // The callback is set again on every show, which restores it after Stop cleared it.
    Timer.SetOnTimer([this] { Tick(); });
}

// Next is null after the last banner, so with three banners the fourth tick shows the first again.
void TBannerPresenter::Tick() {
    const TBanner* next = BannerList.Next();
    Rotate(next ? next : BannerList.First());
}

void TBannerPresenter::Rotate(const TBanner* banner) {
    if (!banner) return;
    ShowBanner(*banner);
    // A banner without a duration does not switch the timer on here.
    if (banner->Duration() > 0) Timer.SetEnabled(true);
}

// An empty action makes a click do nothing.
void TBannerPresenter::OpenAction() {
    if (!ActionText.empty()) Shell.Open(DecodeText(ActionText));
}

// Shows the banner at that index without enabling the timer; if Current gives none, the screen is
// left as it was.
void TBannerPresenter::ShowAt(std::int32_t index) {
    BannerList.SetCurrentIndex(index);
    if (const TBanner* banner = BannerList.Current()) ShowBanner(*banner);
}

// The timer is disabled first, so no tick fires between the two steps.
void TBannerPresenter::Stop() {
    Timer.SetEnabled(false);
    Timer.SetOnTimer(nullptr);
}
