#include "toolkit/Canvas.h"

#include "toolkit/Bitmap.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <vector>

QImage TCanvas::NewPicture(int width, int height, qreal devicePixelRatio) {
    QImage picture(qRound(width * devicePixelRatio), qRound(height * devicePixelRatio), QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::white);
    return picture;
}

void TCanvas::FillRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    QPainter painter(&Picture);
    painter.fillRect(left, top, right - left, bottom - top, Brush);
}

void TCanvas::FloodFill(int x, int y, const QColor& border) {
    const qreal ratio = Picture.devicePixelRatio();
    const QPoint start(qFloor(x * ratio), qFloor(y * ratio));
    if (!Picture.rect().contains(start)) return;
    if (Picture.format() != QImage::Format_RGB32) Picture = Picture.convertToFormat(QImage::Format_RGB32);
    const QRgb stop = border.rgb() | 0xFF000000u;
    const QRgb paint = Brush.rgb() | 0xFF000000u;
    const int width = Picture.width();
    auto line = [&](int row) { return reinterpret_cast<QRgb*>(Picture.scanLine(row)); };
    auto open = [&](const QRgb* pixels, int column) {
        const QRgb pixel = pixels[column] | 0xFF000000u;
        return pixel != stop && pixel != paint;
    };
    // Row spans from a stack: a fresh picture is one span a row, however large.
    std::vector<QPoint> pending{start};
    while (!pending.empty()) {
        const QPoint seed = pending.back();
        pending.pop_back();
        QRgb* pixels = line(seed.y());
        if (!open(pixels, seed.x())) continue;
        int left = seed.x();
        while (left > 0 && open(pixels, left - 1)) --left;
        int right = seed.x();
        while (right + 1 < width && open(pixels, right + 1)) ++right;
        std::fill(pixels + left, pixels + right + 1, paint);
        for (int row : {seed.y() - 1, seed.y() + 1}) {
            if (row < 0 || row >= Picture.height()) continue;
            const QRgb* next = line(row);
            bool inSpan = false;
            for (int column = left; column <= right; ++column) {
                const bool reachable = open(next, column);
                if (reachable && !inSpan) pending.push_back({column, row});
                inSpan = reachable;
            }
        }
    }
}

int TCanvas::TextWidth(const QString& text) const { return QFontMetrics(TextFont).horizontalAdvance(text); }

void TCanvas::TextOut(int x, int y, const QString& text) {
    const QFontMetrics metrics(TextFont);
    QPainter painter(&Picture);
    painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(), Brush);
    painter.setFont(TextFont);
    painter.setPen(FontColour);
    painter.drawText(x, y + metrics.ascent(), text);
}

QColor TCanvas::Pixel(int x, int y) const {
    const qreal ratio = Picture.devicePixelRatio();
    return Picture.pixelColor(qFloor(x * ratio), qFloor(y * ratio));
}

void TCanvas::Draw(int x, int y, const QImage& image) {
    QPainter painter(&Picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // In 32 bits without alpha, the canvas's format, the picture is drawn opaque
    // and the painter copies its rows. Another format, such as a 24-bit
    // picture's, it would convert span by span, and spread a tall picture over
    // helper threads that it starts on first use.
    const bool ready = image.format() == QImage::Format_RGB32;
    painter.drawImage(x, y, ready ? image : image.convertToFormat(QImage::Format_RGB32));
}

void TCanvas::DrawTransparent(int x, int y, const Bitmap& picture) {
    QPainter painter(&Picture);
    painter.drawImage(x, y, picture.DrawableImage());
}

namespace {

// Asked for a family it does not have, the toolkit has the font configuration
// sort every font on the system by likeness, once per family: a few
// milliseconds of the window's start. Asking for the stand-in by name skips that.
QString InstalledFamily(const QString& family) {
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(family, Qt::CaseInsensitive) ? family : QStringLiteral("Liberation Sans");
}

}  // namespace

QFont PageFont(const QString& family, int pixelSize, bool bold, bool underline) {
    QFont font(InstalledFamily(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
