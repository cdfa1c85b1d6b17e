// Draws the window's built-in pictures: the banner strip with its title band and
// window buttons, the left bar background, the two page backgrounds and the
// program icon.
//     artwork <assets-directory>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {

const QColor kNavyDeep(0x08, 0x17, 0x3a);
const QColor kNavy(0x12, 0x2f, 0x6e);
const QColor kBlue(0x1f, 0x5f, 0xc4);
const QColor kAmber(0xff, 0xb3, 0x2e);
const QColor kCloseRed(0xd9, 0x3f, 0x2b);
// The pages' scroller column: the thumb's eraser picture has this colour, so
// the column must be plain wherever the thumb travels.
const QColor kColumn(0xcd, 0xd4, 0xe3);
const QColor kGlyph(0x44, 0x55, 0x7f);
const QColor kRule(0x8c, 0x9a, 0xc0);
const QColor kRuleLight(0xb8, 0xc2, 0xdc);
const QColor kDetail(0xed, 0xed, 0xed);
const QColor kFormBlue(0x24, 0x57, 0xa6);
const QColor kFooterText(0xa9, 0xbc, 0xe0);

// Right-hand buttons of the title band: their columns are where the title bar
// looks for the pointer, so they must not move.
constexpr QRect kMinimizeButton(594, 0, 15, 14);
constexpr QRect kMaximizeButton(610, 0, 14, 14);
constexpr QRect kCloseButton(625, 0, 15, 14);
constexpr int kBandHeight = 16;
constexpr QRect kStage(167, 22, 480, 60);

QFont Font(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// A pressed silver disc with a rainbow sheen: the brand's mark.
void DrawDisc(QPainter& painter, QPointF centre, double radius) {
    painter.save();
    painter.setPen(Qt::NoPen);
    QRadialGradient shadow(centre + QPointF(radius * 0.08, radius * 0.12), radius * 1.12);
    shadow.setColorAt(0.85, QColor(0, 0, 0, 110));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setBrush(shadow);
    painter.drawEllipse(centre + QPointF(radius * 0.08, radius * 0.12), radius * 1.12, radius * 1.12);

    QConicalGradient sheen(centre, 35);
    sheen.setColorAt(0.00, QColor(0xe8, 0xec, 0xf4));
    sheen.setColorAt(0.12, QColor(0xb7, 0xe3, 0xff));
    sheen.setColorAt(0.22, QColor(0xf6, 0xc6, 0xff));
    sheen.setColorAt(0.32, QColor(0xff, 0xf1, 0xb8));
    sheen.setColorAt(0.45, QColor(0xc9, 0xcf, 0xdb));
    sheen.setColorAt(0.55, QColor(0xee, 0xf1, 0xf7));
    sheen.setColorAt(0.64, QColor(0xb3, 0xf0, 0xd9));
    sheen.setColorAt(0.74, QColor(0xcf, 0xc4, 0xff));
    sheen.setColorAt(0.86, QColor(0xff, 0xd9, 0xc2));
    sheen.setColorAt(1.00, QColor(0xe8, 0xec, 0xf4));
    painter.setBrush(sheen);
    painter.setPen(QPen(QColor(0x8a, 0x94, 0xa8), radius / 28.0));
    painter.drawEllipse(centre, radius, radius);

    painter.setPen(QPen(QColor(255, 255, 255, 120), radius / 40.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 0.82, radius * 0.82);
    painter.drawEllipse(centre, radius * 0.58, radius * 0.58);

    painter.setPen(QPen(QColor(0x7d, 0x86, 0x99), radius / 40.0));
    painter.setBrush(QColor(0xd5, 0xda, 0xe3));
    painter.drawEllipse(centre, radius * 0.34, radius * 0.34);
    painter.setBrush(kNavyDeep);
    painter.drawEllipse(centre, radius * 0.13, radius * 0.13);
    painter.restore();
}

void DrawTitleBand(QPainter& painter, int width) {
    QLinearGradient band(0, 0, width, 0);
    band.setColorAt(0.0, kNavyDeep);
    band.setColorAt(0.45, kBlue);
    band.setColorAt(1.0, kNavy);
    painter.fillRect(0, 0, width, kBandHeight, band);
    QLinearGradient gloss(0, 0, 0, kBandHeight);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 18));
    gloss.setColorAt(0.51, QColor(255, 255, 255, 0));
    painter.fillRect(0, 0, width, kBandHeight, gloss);
    painter.fillRect(0, kBandHeight - 1, width, 1, QColor(0x04, 0x0c, 0x22));
    painter.fillRect(0, kBandHeight - 2, width, 1, QColor(255, 255, 255, 28));
    painter.setRenderHint(QPainter::Antialiasing);
    DrawDisc(painter, QPointF(20.5, 7.5), 6.2);
}

void DrawButtonFace(QPainter& painter, const QRect& place, const QColor& top, const QColor& bottom, int alpha) {
    QLinearGradient face(place.topLeft(), place.bottomLeft());
    QColor from = top, to = bottom;
    from.setAlpha(alpha);
    to.setAlpha(alpha);
    face.setColorAt(0, from);
    face.setColorAt(1, to);
    painter.setPen(QPen(QColor(255, 255, 255, alpha / 2 + 40), 1));
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
}

void DrawWindowButtons(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor glass(0x9c, 0xbd, 0xf0);
    const QColor glassDark(0x2a, 0x55, 0x9e);

    DrawButtonFace(painter, kMinimizeButton, glass, glassDark, 150);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(kMinimizeButton.left() + 4, 10), QPointF(kMinimizeButton.right() - 3, 10));

    // Shown for the look of a familiar window; it has no zone and stays dimmed.
    DrawButtonFace(painter, kMaximizeButton, glass, glassDark, 60);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(kMaximizeButton.left() + 3.5, 3.5, 6, 6));

    DrawButtonFace(painter, kCloseButton, kCloseRed.lighter(140), kCloseRed.darker(120), 255);
    painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = QRectF(kCloseButton).center();
    painter.drawLine(c + QPointF(-3.2, -3.2), c + QPointF(3.2, 3.2));
    painter.drawLine(c + QPointF(-3.2, 3.2), c + QPointF(3.2, -3.2));
}

// What shows below the band wherever no banner has been painted: the brand on
// the left and a greeting on the banner stage.
void DrawDefaultBanner(QPainter& painter, int width, int height) {
    const QRect below(0, kBandHeight, width, height - kBandHeight);
    QLinearGradient sky(below.topLeft(), below.bottomLeft());
    sky.setColorAt(0.0, kNavy);
    sky.setColorAt(1.0, kNavyDeep);
    painter.fillRect(below, sky);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const struct { double x, y, r; int alpha; } glows[] = {
        {120, 30, 60, 40}, {330, 95, 80, 30}, {560, 20, 70, 34}, {610, 85, 40, 26}, {250, 18, 30, 22}};
    for (const auto& glow : glows) {
        QRadialGradient light(glow.x, glow.y, glow.r);
        light.setColorAt(0, QColor(0x6f, 0xa8, 0xff, glow.alpha));
        light.setColorAt(1, QColor(0x6f, 0xa8, 0xff, 0));
        painter.setBrush(light);
        painter.drawEllipse(QPointF(glow.x, glow.y), glow.r, glow.r);
    }
    painter.setPen(QPen(QColor(255, 255, 255, 16), 1));
    for (int x = -90; x < width; x += 14) painter.drawLine(x, height, x + 90, kBandHeight);

    DrawDisc(painter, QPointF(38, 53), 27);

    painter.setPen(Qt::white);
    painter.setFont(Font(21, true));
    painter.drawText(QRect(74, 30, 92, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KORVAN"));
    painter.setPen(kAmber);
    painter.setFont(Font(11, true));
    painter.drawText(QRect(75, 55, 92, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CD  \u00b7  IZDANJE"));

    QPainterPath stage;
    stage.addRoundedRect(QRectF(kStage).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    QLinearGradient panel(kStage.topLeft(), kStage.bottomLeft());
    panel.setColorAt(0.0, QColor(255, 255, 255, 46));
    panel.setColorAt(1.0, QColor(255, 255, 255, 10));
    painter.fillPath(stage, panel);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
    painter.drawPath(stage);
    painter.fillRect(QRect(kStage.left() + 14, kStage.top() + 12, 4, 36), kAmber);

    painter.setPen(Qt::white);
    painter.setFont(Font(20, true));
    painter.drawText(QRect(kStage.left() + 28, kStage.top() + 7, 440, 26), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Dobrodošli na Korvan CD!"));
    painter.setPen(QColor(0xcf, 0xdc, 0xf5));
    painter.setFont(Font(12, false));
    painter.drawText(QRect(kStage.left() + 29, kStage.top() + 33, 440, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Programi, igre i alati \u2013 odaberite skupinu na lijevoj traci."));
}

QImage BannerStrip() {
    QImage strip(640, 90, QImage::Format_RGB888);
    QPainter painter(&strip);
    DrawDefaultBanner(painter, strip.width(), strip.height());
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawTitleBand(painter, strip.width());
    DrawWindowButtons(painter);
    return strip;
}

QImage LeftBar() {
    QImage bar(58, 390, QImage::Format_RGB888);
    QPainter painter(&bar);
    QLinearGradient depth(0, 0, bar.width(), 0);
    depth.setColorAt(0.0, kNavy);
    depth.setColorAt(1.0, kNavyDeep);
    painter.fillRect(bar.rect(), depth);
    QLinearGradient fade(0, 0, 0, bar.height());
    fade.setColorAt(0.0, QColor(0x6f, 0xa8, 0xff, 40));
    fade.setColorAt(1.0, QColor(0x6f, 0xa8, 0xff, 0));
    painter.fillRect(bar.rect(), fade);
    for (int y = 8; y < bar.height(); y += 12)
        for (int x = 6 + (y / 12 % 2) * 6; x < bar.width() - 4; x += 12)
            painter.fillRect(x, y, 1, 1, QColor(255, 255, 255, 22));
    painter.fillRect(bar.width() - 2, 0, 1, bar.height(), QColor(255, 255, 255, 30));
    painter.fillRect(bar.width() - 1, 0, 1, bar.height(), QColor(0x04, 0x0c, 0x22));
    return bar;
}

// The thumb pictures are 11 pixels wide and drawn from thumbLeft: the arrows
// centre on them, the up arrow five rows high from upTop, the down arrow four.
void DrawScrollerColumn(QPainter& painter, const QRect& column, int thumbLeft, int upTop, int downTop) {
    painter.fillRect(column, kColumn);
    const int centre = thumbLeft + 5;
    for (int row = 0; row < 5; ++row) painter.fillRect(centre - row, upTop + row, 2 * row + 1, 1, kGlyph);
    for (int row = 0; row < 4; ++row) painter.fillRect(centre - 3 + row, downTop + row, 7 - 2 * row, 1, kGlyph);
}

// A strip along the bottom of a page with a short note for the user on its left.
void DrawFooter(QPainter& painter, const QRect& strip, const QColor& colour, const QString& note) {
    painter.fillRect(strip, colour);
    painter.fillRect(strip.left(), strip.top() + 1, strip.width(), 1, QColor(255, 255, 255, 26));
    painter.setPen(kFooterText);
    painter.setFont(Font(11, false));
    painter.drawText(strip.adjusted(10, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, note);
}

// The category page: tab strip on top, the program list on the left with its
// scroller, the details on the right. The page paints its tabs, rows and thumb
// over this, so every zone it fills must keep to its rectangle here.
QImage CategoryBack() {
    QImage back(582, 390, QImage::Format_RGB888);
    QPainter painter(&back);
    painter.fillRect(back.rect(), Qt::white);
    painter.fillRect(0, 0, back.width(), 2, QColor(0xf2, 0xf4, 0xf9));
    painter.fillRect(0, 21, back.width(), 1, kRule);
    painter.fillRect(0, 22, back.width(), 1, kRuleLight);

    DrawScrollerColumn(painter, QRect(136, 23, 15, 342), 139, 28, 357);
    painter.fillRect(151, 23, 1, 342, kRuleLight);
    painter.fillRect(152, 23, back.width() - 152, 342, kDetail);
    // Sets the description apart from the address, licence and systems below it.
    painter.fillRect(163, 248, 346, 1, QColor(0xd2, 0xd4, 0xda));
    painter.fillRect(163, 249, 346, 1, Qt::white);

    DrawFooter(painter, QRect(0, 365, back.width(), 25), kNavyDeep,
               QStringLiteral("Dvoklik na program ili gumb Instaliraj pokreće instalaciju."));
    return back;
}

// The index page: the result list with its column headings and scroller on
// the left, the search form on a blue panel on the right.
QImage IndexBack() {
    QImage back(582, 390, QImage::Format_RGB888);
    QPainter painter(&back);
    painter.fillRect(back.rect(), Qt::white);

    painter.setPen(QColor(0x7b, 0x82, 0x96));
    painter.setFont(Font(11, true));
    const struct { int x; const char16_t* text; } headings[] = {
        {15, u"Naziv"}, {241, u"Kategorija"}, {352, u"CD Br"}};
    for (const auto& heading : headings)
        painter.drawText(QRect(heading.x, 0, 120, 24), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf16(heading.text));
    for (int x : {233, 344}) painter.fillRect(x, 6, 1, 13, QColor(0xd5, 0xda, 0xe6));
    painter.fillRect(0, 24, 437, 1, kRuleLight);

    painter.fillRect(421, 25, 1, 338, QColor(0x1b, 0x2a, 0x4e));
    DrawScrollerColumn(painter, QRect(422, 25, 15, 338), 423, 28, 356);

    painter.fillRect(437, 0, back.width() - 437, 363, kFormBlue);
    painter.fillRect(437, 0, 1, 363, kNavy);
    painter.fillRect(438, 0, 1, 363, kFormBlue.lighter(125));

    DrawFooter(painter, QRect(0, 363, back.width(), 27), kNavy,
               QStringLiteral("Indeks programa sa svih Korvan diskova"));
    return back;
}

// The selected row's bar: the column colour, lit along its top, ruled below that and along its bottom.
QImage ProgramHighlight() {
    QImage bar(136, 26, QImage::Format_RGB888);
    bar.fill(kColumn);
    QPainter painter(&bar);
    painter.fillRect(0, 0, bar.width(), 1, QColor(0xf4, 0xf6, 0xfb));
    painter.fillRect(0, 1, bar.width(), 1, kRuleLight);
    painter.fillRect(0, bar.height() - 1, bar.width(), 1, kRule);
    return bar;
}

QImage ScrollerThumb() {
    QImage thumb(11, 93, QImage::Format_RGB888);
    thumb.fill(QColor(0xe0, 0xe3, 0xff));
    QPainter painter(&thumb);
    painter.setPen(QColor(0x80, 0x86, 0x99));
    painter.drawRect(0, 0, thumb.width() - 1, thumb.height() - 1);
    for (int y = 42; y <= 50; y += 4) painter.drawLine(3, y, 7, y);
    return thumb;
}

// Drawn over the old thumb to erase it, so it is the column's own colour.
QImage ScrollerEraser() {
    QImage eraser(11, 93, QImage::Format_RGB888);
    eraser.fill(kColumn);
    return eraser;
}

// A round mark on white: the pages draw it with white see-through, so only the
// disc shows. Antialiasing stays off, or the rim would leave light pixels. The
// highlight goes three fifths of the way to white and never all of it: a white
// one would let the mark drawn there before show through.
QImage UninstallMark(const QColor& colour) {
    QImage mark(13, 13, QImage::Format_RGB888);
    mark.fill(Qt::white);
    QPainter painter(&mark);
    painter.setPen(colour.darker(140));
    painter.setBrush(colour);
    painter.drawEllipse(1, 1, 10, 10);
    const auto towardsWhite = [](int channel) { return channel + (255 - channel) * 3 / 5; };
    painter.fillRect(4, 4, 2, 2,
                     QColor(towardsWhite(colour.red()), towardsWhite(colour.green()), towardsWhite(colour.blue())));
    return mark;
}

// A page button with its picture and a short word under it, on the page's
// own colour, so the flat button shows no seam.
QImage PageButton(QSize size, const QColor& back, const QColor& face, const QString& word,
                  void (*drawSymbol)(QPainter&, const QRectF&)) {
    QImage button(size, QImage::Format_RGB888);
    button.fill(back);
    QPainter painter(&button);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF symbol(size.width() / 2.0 - 13, 3, 26, 26);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawRoundedRect(symbol, 6, 6);
    drawSymbol(painter, symbol);
    painter.setPen(back.lightness() > 128 ? kNavyDeep : Qt::white);
    painter.setFont(Font(10, true));
    painter.drawText(QRect(0, 30, size.width(), size.height() - 30), Qt::AlignHCenter | Qt::AlignTop, word);
    return button;
}

void DrawInstallSymbol(QPainter& painter, const QRectF& box) {
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF top(box.center().x(), box.top() + 5);
    const QPointF tip(box.center().x(), box.bottom() - 7);
    painter.drawLine(top, tip);
    painter.drawPolyline(QPolygonF{tip + QPointF(-6, -6), tip, tip + QPointF(6, -6)});
    painter.drawLine(QPointF(box.left() + 6, box.bottom() - 3), QPointF(box.right() - 6, box.bottom() - 3));
}

// The exit button stands where the detail area meets the footer, so its
// background is a key colour the pages see through, and nothing is blended
// with that colour.
QImage ExitButton() {
    QImage button(49, 41, QImage::Format_RGB888);
    button.fill(QColor(0xff, 0x00, 0xff));
    QPainter painter(&button);
    const QRect face(11, 7, 27, 27);
    painter.fillRect(face, kCloseRed);
    painter.fillRect(face.left(), face.bottom(), face.width(), 1, kCloseRed.darker(140));
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(face.topLeft() + QPoint(8, 8), face.bottomRight() - QPoint(8, 8));
    painter.drawLine(face.topRight() + QPoint(-8, 8), face.bottomLeft() + QPoint(8, -8));
    return button;
}

void DrawSearchSymbol(QPainter& painter, const QRectF& box) {
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(box.left() + 5, box.top() + 5, 12, 12));
    painter.drawLine(QPointF(box.left() + 15.5, box.top() + 15.5), QPointF(box.right() - 5, box.bottom() - 5));
}

QImage Icon() {
    QImage icon(128, 128, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(4, 4, 120, 120), 24, 24);
    QLinearGradient back(0, 4, 0, 124);
    back.setColorAt(0.0, kBlue);
    back.setColorAt(1.0, kNavyDeep);
    painter.fillPath(tile, back);
    DrawDisc(painter, QPointF(64, 60), 42);
    painter.setPen(kAmber);
    painter.setFont(Font(30, true));
    painter.drawText(QRect(0, 90, 128, 34), Qt::AlignCenter, QStringLiteral("K"));
    return icon;
}

bool Save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Pictures are drawn with fonts, which need the application object, yet no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artwork <assets-directory>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + u'/';
    const bool saved = Save(BannerStrip(), dir + QStringLiteral("bannerstrip.png")) &&
                       Save(LeftBar(), dir + QStringLiteral("leftbar.png")) &&
                       Save(CategoryBack(), dir + QStringLiteral("catback.png")) &&
                       Save(IndexBack(), dir + QStringLiteral("indback.png")) &&
                       Save(ProgramHighlight(), dir + QStringLiteral("prghi.png")) &&
                       Save(ScrollerThumb(), dir + QStringLiteral("scroller.png")) &&
                       Save(ScrollerEraser(), dir + QStringLiteral("scrollerbg.png")) &&
                       Save(UninstallMark(QColor(0xd0, 0x1c, 0x1c)), dir + QStringLiteral("uninstallon.png")) &&
                       Save(UninstallMark(QColor(0xa4, 0xa8, 0xb4)), dir + QStringLiteral("uninstalloff.png")) &&
                       Save(PageButton({50, 47}, kDetail, QColor(0x2e, 0x9d, 0x4f), QStringLiteral("Instaliraj"),
                                       DrawInstallSymbol),
                            dir + QStringLiteral("install.png")) &&
                       Save(ExitButton(), dir + QStringLiteral("exit.png")) &&
                       Save(PageButton({50, 50}, kFormBlue, kAmber.darker(115), QStringLiteral("Traži"),
                                       DrawSearchSymbol),
                            dir + QStringLiteral("search.png")) &&
                       Save(Icon(), dir + QStringLiteral("icon.png"));
    return saved ? 0 : 1;
}
