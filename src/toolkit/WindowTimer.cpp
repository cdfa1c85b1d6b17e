#include "toolkit/WindowTimer.h"

#include "toolkit/Guard.h"

#include <algorithm>

TWindowTimer::TWindowTimer(QObject* parent) : QObject(parent) {
    connect(&Timer, &QTimer::timeout, this, [this] { Fire(); });
}

void TWindowTimer::SetEnabled(bool enabled) {
    if (IsEnabled == enabled) return;
    IsEnabled = enabled;
    Restart();
}

void TWindowTimer::SetInterval(std::uint32_t milliseconds) {
    IntervalMs = std::min(milliseconds, kMaxInterval);
    Restart();
}

void TWindowTimer::SetOnTimer(Handler handler) {
    OnTimer = std::move(handler);
    Restart();
}

void TWindowTimer::Fire() {
    // A handler may replace itself while it runs (the banner rotation does), so run a copy.
    Handler handler = OnTimer;
    if (handler) Guarded(handler);
}

void TWindowTimer::Restart() {
    Timer.stop();
    if (IsEnabled && IntervalMs != 0 && OnTimer) Timer.start(static_cast<int>(IntervalMs));
}
