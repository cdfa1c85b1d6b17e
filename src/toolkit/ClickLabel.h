#pragma once

#include <QLabel>

#include <functional>

// A label that answers a left click, as a web address on a page does.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
