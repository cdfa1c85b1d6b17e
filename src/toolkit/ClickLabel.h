#pragma once

#include <QLabel>

#include <functional>

// A label that answers a left click, as a web address on a page does. When it
// takes the keyboard focus, Enter or Space is that click, and screen readers
// see it as a link whose action is the click.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit TClickLabel(QWidget* parent = nullptr);

    std::function<void()> OnClick;

    // The click, as the pointer, the keys and a screen reader's action make it.
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
