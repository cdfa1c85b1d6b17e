#include "DemoDisc.h"

#include "fixtures/DataFileWriter.h"
#include "toolkit/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <string>
#include <vector>

namespace {

struct DemoBanner {
    QString headline;
    QString subline;
    QColor from;
    QColor to;
    QColor accent;
    QString hint;
    QString action;
    int duration;
};

QFont Font(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The strip shows only the first 473 columns of a 480-wide banner, so nothing
// that must be read goes past x = 460.
QImage DrawBanner(const DemoBanner& banner) {
    QImage image(480, 60, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 480, 60);
    background.setColorAt(0.0, banner.from);
    background.setColorAt(1.0, banner.to);
    painter.fillRect(image.rect(), background);

    QRadialGradient glow(QPointF(395, 30), 70);
    glow.setColorAt(0.0, banner.accent);
    glow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(395, 30), 70, 70);

    painter.setBrush(banner.accent);
    for (int square = 0; square < 4; ++square) painter.drawRect(14, 10 + square * 10, 6, 6);

    painter.setPen(Qt::white);
    painter.setFont(Font(22, true));
    painter.drawText(QRect(32, 4, 420, 30), Qt::AlignLeft | Qt::AlignVCenter, banner.headline);
    painter.setPen(QColor(255, 255, 255, 220));
    painter.setFont(Font(13, false));
    painter.drawText(QRect(32, 34, 420, 20), Qt::AlignLeft | Qt::AlignVCenter, banner.subline);
    return image;
}

}  // namespace

// The rotation runs through the first three and then holds on the last, whose
// duration is 0. The second opens a file of the disc through a Windows-style path,
// as discs written on Windows carry them, in the file's own letter case: one in
// another case would open only where case does not matter.
void WriteDemoBanners(const std::string& dir) {
    const std::vector<DemoBanner> banners = {
        {QStringLiteral("Korvan 35 je na kioscima!"), QStringLiteral("Novi broj s diskom punim programa – posjetite nas"),
         QColor(0x0b, 0x2a, 0x6f), QColor(0x1f, 0x8f, 0xd6), QColor(0xff, 0xb3, 0x2e),
         QStringLiteral("Posjetite naše stranice: www.korvan.hr"), QStringLiteral("https://www.korvan.hr/"), 4},
        {QStringLiteral("Šah za početnike"), QStringLiteral("Upute za igru i vježbe – pročitajte ih s diska"),
         QColor(0x3b, 0x1d, 0x0c), QColor(0xb8, 0x6b, 0x1e), QColor(0xf5, 0xe6, 0xc4),
         QStringLiteral("Pročitajte upute s diska"), QStringLiteral("upute\\procitaj me.txt"), 3},
        {QStringLiteral("Đački kutak"), QStringLiteral("Zadaće iz hrvatskog, fizike i kemije – uz malo pomoći"),
         QColor(0x0d, 0x4d, 0x2b), QColor(0x4c, 0xb0, 0x5a), QColor(0xff, 0xf3, 0x7a),
         QStringLiteral("Škola bez muke – đački kutak na webu"), QStringLiteral("https://www.korvan.hr/dacki-kutak"), 3},
        {QStringLiteral("Pretplatite se i uštedite"), QStringLiteral("Dvanaest brojeva, dvanaest diskova, ćao gužvi na kiosku"),
         QColor(0x5a, 0x0b, 0x3d), QColor(0xd6, 0x3f, 0x6b), QColor(0xff, 0xd1, 0xe0),
         QStringLiteral("Pretplata: žurite, ponuda traje do kraja mjeseca"), QStringLiteral("https://www.korvan.hr/pretplata"), 0},
    };

    std::vector<std::vector<std::string>> records;
    std::vector<QImage> pictures;
    for (const auto& banner : banners) {
        records.push_back({EncodeText(banner.hint), EncodeText(banner.action), std::to_string(banner.duration)});
        pictures.push_back(DrawBanner(banner));
    }
    WriteBytes(dir + "banners.tbl", TableBytes({"hint", "action", "duration"}, records));
    WriteBytes(dir + "banners.img", ImageListBytes(pictures));
    // Opened by the desktop's own editor, so it is written the way this desktop reads text.
    QDir().mkpath(QFile::decodeName(dir.c_str()) + QStringLiteral("upute"));
    WriteBytes(dir + "upute/procitaj me.txt",
               QStringLiteral("Šah za početnike\n\nPostavite figure, povucite prvi potez i pratite upute "
                              "u programu. Sretno!\n")
                   .toStdString());
}
