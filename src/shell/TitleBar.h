#pragma once

#include "toolkit/MyComponent.h"

#include <cstdint>

// The title bar drawn into the top of the banner strip: dragging it moves the
// window, and two hot zones at its right end minimise and close it.
class TMyTitlebar : public TMyComponent {
public:
    TMyTitlebar(QWidget& form, TPictureControl& image);

    // Where the Minimize zone begins on a strip `stripWidth` wide: on the first
    // of three button places laid out from its right end.
    static constexpr std::int32_t MinimizeLeftOn(std::int32_t stripWidth) {
        return stripWidth - 3 * ZoneWidth - 2 * ZoneGap;
    }

    std::int32_t GetTop() override { return 0; }
    void SetTop(std::int32_t value) override;
    std::int32_t GetLeft() override { return 0; }
    void SetLeft(std::int32_t value) override;
    std::int32_t GetWidth() override;
    void SetWidth(std::int32_t value) override;
    void Prepare() override {}
    void MouseDown(QObject* sender, TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(QObject* sender, TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMoveInside(QObject* sender, TShiftState shift, int x, int y) override;
    void MouseMoveOutside(QObject* sender, TShiftState shift, int x, int y) override;

    // The point of the last left press; 0, 0 while no drag is armed.
    std::int32_t DragX = 0;
    std::int32_t DragY = 0;

private:
    bool InMinimizeZone(int x, int y) const;
    bool InCloseZone(int x, int y) const;
    bool InZone(std::int32_t left, std::int32_t top, int x, int y) const;
    void DragStep(TShiftState shift, int x, int y);

    static constexpr std::int32_t ZoneWidth = 15;
    static constexpr std::int32_t ZoneHeight = 14;
    static constexpr std::int32_t ZoneGap = 1;
    // Fixed from the strip's width at construction; the strip never resizes.
    const std::int32_t MinimizeLeft;
    const std::int32_t MinimizeTop = 0;
    const std::int32_t CloseLeft;
    const std::int32_t CloseTop = 0;
};
