#include "toolkit/ClickLabel.h"

#include "toolkit/Guard.h"

#include <QMouseEvent>

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press that slid off the label before its release is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        Guarded(OnClick);
    QLabel::mouseReleaseEvent(event);
}
