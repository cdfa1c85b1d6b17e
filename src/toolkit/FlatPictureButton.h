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
// held down); any other picture serves every state.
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

private:
    const QImage* ImageForState() const;

    int TagValue = 0;
    QString HintText;
    bool HintShown = false;
    std::vector<QImage> StateImages;
};
