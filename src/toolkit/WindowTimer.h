#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

// The window timer: fires only while enabled, with a non-zero interval and a
// handler. Setting the interval or the handler, even to the same value, starts
// the countdown again. Tests call the handler through Fire() instead of waiting.
class TWindowTimer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit TWindowTimer(QObject* parent = nullptr);

    bool Enabled() const { return IsEnabled; }
    void SetEnabled(bool enabled);
    std::uint32_t Interval() const { return IntervalMs; }
    void SetInterval(std::uint32_t milliseconds);
    bool HasHandler() const { return static_cast<bool>(OnTimer); }
    void SetOnTimer(Handler handler);

    // Whether the timer would fire: what the user sees as "the rotation goes on".
    bool Armed() const { return Timer.isActive(); }
    // The largest interval the timer accepts; longer requests are clamped to it.
    static constexpr std::uint32_t kMaxInterval = 0x7FFFFFFF;

    void Fire();

private:
    void Restart();

    QTimer Timer;
    Handler OnTimer;
    std::uint32_t IntervalMs = 1000;
    bool IsEnabled = true;
};
