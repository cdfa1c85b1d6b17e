#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>

#include "editor/DiscFiles.h"

// A record's picture, shown as the menu would show it, with the buttons that
// take a new one from a PNG, JPEG, BMP or GIF file or clear it.
class TPictureField : public QWidget {
    Q_OBJECT
public:
    // `shown` makes what the field shows of a picture; `chosen` gets the new one.
    TPictureField(const QString& title, std::function<QImage(const QImage&)> shown,
                  std::function<void(TPictureRef)> chosen, QWidget* parent = nullptr);
    void SetPicture(const QImage& image);

private:
    void Choose();

    std::function<QImage(const QImage&)> Shown;
    std::function<void(TPictureRef)> Chosen;
    QLabel View;
};

// A picture as the banner strip shows it: drawn over the strip's own picture
// where the banners go.
QImage OnBannerStrip(const QImage& banner);
