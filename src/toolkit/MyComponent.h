#pragma once

#include "toolkit/PointerEvent.h"

#include <cstdint>

class QObject;
class QWidget;
class TPictureControl;

// Something that owns a rectangle of the banner strip and reacts to the pointer
// there. It is not a control: the main window hands it the strip's pointer events
// by hit test, reading the rectangle through the virtual getters every time.
class TMyComponent {
public:
    TMyComponent(QWidget& form, TPictureControl& image) : Form(form), Image(image) {}
    virtual ~TMyComponent() = default;
    TMyComponent(const TMyComponent&) = delete;
    TMyComponent& operator=(const TMyComponent&) = delete;

    virtual std::int32_t GetTop() { return Top; }
    virtual void SetTop(std::int32_t value) { Top = value; }
    virtual std::int32_t GetLeft() { return Left; }
    virtual void SetLeft(std::int32_t value) { Left = value; }
    virtual std::int32_t GetHeight() { return Height; }
    virtual void SetHeight(std::int32_t value) { Height = value; }
    virtual std::int32_t GetWidth() { return Width; }
    virtual void SetWidth(std::int32_t value) { Width = value; }
    virtual void Prepare() = 0;
    virtual void MouseDown(QObject*, TMouseButton, TShiftState, int, int) {}
    virtual void MouseUp(QObject*, TMouseButton, TShiftState, int, int) {}
    virtual void MouseMoveInside(QObject*, TShiftState, int, int) {}
    virtual void MouseMoveOutside(QObject*, TShiftState, int, int) {}

    // Both edges belong to the rectangle: it covers Width + 1 columns and Height + 1 rows.
    bool Contains(int x, int y) {
        return x >= GetLeft() && x <= GetLeft() + GetWidth() && y >= GetTop() && y <= GetTop() + GetHeight();
    }

protected:
    std::int32_t Top = 0;
    std::int32_t Left = 0;
    std::int32_t Height = 0;
    std::int32_t Width = 0;
    QWidget& Form;
    TPictureControl& Image;
};
