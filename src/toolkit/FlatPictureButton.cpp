#include "toolkit/FlatPictureButton.h"

#include "toolkit/DiscText.h"
#include "toolkit/FocusFrame.h"
#include "toolkit/Guard.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QIcon>
#include <QPixmap>
#include <QToolTip>
#include <qdrawutil.h>

namespace {

enum StateImage { kNormal = 0, kDisabled = 1, kPressed = 2 };

int StateCountOf(const QImage& picture) {
    const int height = picture.height();
    for (int count = 2; count <= 4; ++count)
        if (height > 0 && picture.width() == count * height) return count;
    return 1;
}

}  // namespace

TFlatPictureButton::TFlatPictureButton(QWidget* parent) : QAbstractButton(parent) {
    // Repaint on entering and leaving: the flat frame follows the pointer.
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick) Guarded([this] { OnClick(this); });
    });
}

void TFlatPictureButton::SetHint(const QString& hint) {
    HintText = hint;
    setAccessibleName(hint);
}

// The button's own switch decides: with it off, no hint shows here, not even
// one the parent would offer. The hint is shown from here rather than kept as
// the widget's tooltip, which screen readers would read out as its markup.
bool TFlatPictureButton::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        if (HintShown && !HintText.isEmpty())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), TooltipOf(HintText), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractButton::event(event);
}

void TFlatPictureButton::SetGlyph(const Bitmap& picture) {
    StateImages.clear();
    if (picture.Empty()) {
        update();
        return;
    }
    const QImage drawable = picture.DrawableImage();
    const int count = StateCountOf(drawable);
    const int width = drawable.width() / count;
    for (int i = 0; i < count; ++i) StateImages.push_back(drawable.copy(i * width, 0, width, drawable.height()));
    update();
}

const QImage* TFlatPictureButton::ImageForState() const {
    if (StateImages.empty()) return nullptr;
    StateImage wanted = kNormal;
    if (!isEnabled())
        wanted = kDisabled;
    else if (isDown())
        wanted = kPressed;
    return &StateImages[wanted < NumGlyphs() ? wanted : kNormal];
}

void TFlatPictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (const QImage* image = ImageForState()) {
        const QPoint centred((width() - image->width()) / 2, (height() - image->height()) / 2);
        // A picture without a disabled image of its own is greyed as the
        // toolkit greys a disabled icon, so a button that cannot work never
        // looks as if it could.
        if (!isEnabled() && NumGlyphs() <= kDisabled)
            painter.drawPixmap(centred, QIcon(QPixmap::fromImage(*image)).pixmap(image->size(), 1.0, QIcon::Disabled));
        else
            painter.drawImage(centred, *image);
    }
    if (isDown() || underMouse()) qDrawShadePanel(&painter, rect(), palette(), isDown(), 1);
    // Inside the flat frame, so the two never cover each other.
    if (FocusShown(*this)) DrawFocusFrame(painter, rect().adjusted(2, 2, -2, -2));
}

void TFlatPictureButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        KeysInUse(*this);
        click();
        return;
    }
    if (plain && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        if (TFlatPictureButton* next = Neighbour(key == Qt::Key_Up ? -1 : 1)) {
            next->setFocus(Qt::OtherFocusReason);
            KeysInUse(*next);
        }
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

TFlatPictureButton* TFlatPictureButton::Neighbour(int step) const {
    TFlatPictureButton* nearest = nullptr;
    if (parentWidget() == nullptr) return nearest;
    for (auto* other : parentWidget()->findChildren<TFlatPictureButton*>(Qt::FindDirectChildrenOnly)) {
        const int distance = (other->y() - y()) * step;
        if (distance <= 0 || other->isHidden() || !other->isEnabled() || !(other->focusPolicy() & Qt::TabFocus))
            continue;
        if (nearest == nullptr || distance < (nearest->y() - y()) * step) nearest = other;
    }
    return nearest;
}
