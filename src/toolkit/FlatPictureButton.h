#pragma once

#include "toolkit/Bitmap.h"

#include <QAbstractButton>
#include <QImage>

#include <functional>
#include <vector>

class QObject;

// A flat push button that shows a picture: its frame appears only while the
// pointer is over it, and pixels of the picture's transparent colour let what
// lies behind the button show through. A picture 2, 3 or 4 times as wide as it
// is high holds that many state images side by side (normal, disabled, pressed,
// held down); any other picture serves every state. Its hint is also its
// name for screen readers, which see no picture. On the keyboard, Enter and
// Space press it, and Up and Down go to the button above or below it, as in a
// column of tool buttons.
class TFlatPictureButton : public QAbstractButton {
    Q_OBJECT
public:
    using ClickHandler = std::function<void(QObject* sender)>;

    explicit TFlatPictureButton(QWidget* parent = nullptr);

    int Tag() const { return TagValue; }
    void SetTag(int tag) { TagValue = tag; }

    const QString& Hint() const { return HintText; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return HintShown; }
    void SetShowHint(bool show) { HintShown = show; }

    // The button keeps its own copy, with the transparent colour the picture has now.
    void SetGlyph(const Bitmap& picture);
    int NumGlyphs() const { return static_cast<int>(StateImages.size()); }

    ClickHandler OnClick;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const QImage* ImageForState() const;
    // The nearest button of the same panel above (`step` -1) or below (+1) that can take the focus.
    TFlatPictureButton* Neighbour(int step) const;

    int TagValue = 0;
    QString HintText;
    bool HintShown = false;
    std::vector<QImage> StateImages;
};
