#pragma once

#include "toolkit/PointerEvent.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QObject;

// A control that shows a modifiable picture and reports presses, releases,
// moves and double clicks with the button, the held keys and buttons, and the
// position relative to the picture. It keeps the pointer only while the left
// button is held, and shows its own hint text only while its hint switch is on.
class TPictureControl : public QWidget {
    Q_OBJECT
public:
    using ButtonHandler = std::function<void(QObject* sender, TMouseButton, TShiftState, int x, int y)>;
    using MoveHandler = std::function<void(QObject* sender, TShiftState, int x, int y)>;

    explicit TPictureControl(QWidget* parent = nullptr);

    // The picture is drawn stretched to the control when Stretch is on, else at its own size.
    QImage& Picture() { return Image; }
    const QImage& Picture() const { return Image; }
    void SetPicture(QImage picture);
    // Call after drawing into Picture() so the screen shows the change at once.
    void PictureChanged();
    void SetStretch(bool stretch);

    const QString& Hint() const { return HintText; }
    void SetHint(const QString& hint) { HintText = hint; }
    bool ShowHint() const { return HintShown; }
    void SetShowHint(bool show) { HintShown = show; }

    ButtonHandler OnMouseDown;
    ButtonHandler OnMouseUp;
    MoveHandler OnMouseMove;
    MoveHandler OnDblClick;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FollowHint(QPoint globalPosition);

    QImage Image;
    QString HintText;
    bool HintShown = false;
    bool Stretch = false;
    // Set between a left press and its release: Qt grabs the pointer for every
    // button, but only the left one may keep it.
    bool LeftCaptured = false;
};

// The held keys and buttons of a Qt mouse event, in the handlers' terms.
TShiftState ShiftStateOf(const QMouseEvent& event);
