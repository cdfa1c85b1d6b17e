#include "shell/WindowPictures.h"

const TWindowPictures& WindowPictures() {
    static const TWindowPictures pictures{
        QImage(QStringLiteral(":/assets/bannerstrip.png")).convertToFormat(QImage::Format_RGB32),
        QImage(QStringLiteral(":/assets/leftbar.png")),
        QImage(QStringLiteral(":/assets/icon.png")),
    };
    return pictures;
}
