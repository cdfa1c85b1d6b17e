#include "pages/CategoryPage.h"

#include "pages/PagePictures.h"
#include "toolkit/Canvas.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/PaintedList.h"
#include "toolkit/PictureControl.h"

#include <QLabel>

namespace {

// Family names handed to PageFont.
const QString kArial = QStringLiteral("Arial");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

// A label of fixed size when one is given, else as wide and high as its text.
template <typename Label = QLabel>
Label* NewLabel(QWidget& panel, QPoint at, const QString& text, const QFont& font, QSize size = {}) {
    // With the panel as parent, Qt deletes the label together with the panel.
    auto* label = new Label(&panel);
    // Program titles and names are shown literally, even when they hold characters that rich text
    // would read as markup.
    label->setTextFormat(Qt::PlainText);
    // Else the label takes its text colour from the role its parent paints with.
    label->setForegroundRole(QPalette::WindowText);
    label->setFont(font);
    label->setText(text);
    label->move(at);
    // A default QSize is invalid (-1 by -1), so leaving the size out means the label fits its
    // text.
    if (size.isValid())
        label->resize(size);
    else
        label->adjustSize();
    return label;
}

}  // namespace

TCategoryPage::TCategoryPage(QWidget& panel) : pnlCategory(panel) {
    // Made first, so every later sibling lies above it.
    imgCatBack = NewPageBackground(panel, PagePictures().CategoryBackground);
    tabStrip = new TPaintedList(&panel, QAccessible::PageTabList, QStringLiteral("Kategorije"));
    // These match the presenter's layout: the tabs run from y 2 with height 19, and the list from
    // y 23 with height 342, ending at 365 and 136 wide, as in its constants.
    tabStrip->setGeometry(0, 2, 579, 19);
    programList = new TPaintedList(&panel, QAccessible::List, QStringLiteral("Programi"));
    programList->setGeometry(0, 23, 136, 342);

    // The heading font is bold; the mark font is the same Arial at the same size, but regular.
    const QFont heading = PageFont(kArial, 11, true);
    const QFont mark = PageFont(kArial, 11);
    // The captions are never changed, so no pointers to them are kept.
    NewLabel(panel, {168, 256}, QStringLiteral("URL: "), heading);
    NewLabel(panel, {168, 280}, QStringLiteral("licenca: "), heading);
    NewLabel(panel, {168, 296}, QStringLiteral("cijena:"), heading);
    NewLabel(panel, {168, 312}, QStringLiteral("OS: "), heading);
    NewLabel(panel, {168, 336}, QStringLiteral("deinstalacija: "), heading);

    // Starts with its own name as its text.
    lblTitle = NewLabel(panel, {160, 24}, QStringLiteral("lblTitle"), PageFont(kArial, 19, true), {409, 25});
    lblVendor = NewLabel(panel, {163, 64}, QString(), PageFont(kArial, 15, true), {153, 65});
    lblDescription = NewLabel(panel, {163, 136}, QString(), PageFont(kSansSerif, 11), {153, 105});
    // These two have fixed boxes holding several lines, so their text wraps and starts at the top
    // left.
    for (QLabel* wrapped : {lblVendor, lblDescription}) {
        wrapped->setWordWrap(true);
        wrapped->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    lblURL = NewLabel<TClickLabel>(panel, {195, 256}, QString(), PageFont(kSansSerif, 11, false, true));
    QPalette link = lblURL->palette();
    // Blue goes into the WindowText role, the role NewLabel made the label paint its text with.
    link.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    lblURL->setPalette(link);
    lblCijena = NewLabel(panel, {232, 296}, QString(), heading);

    // The demo mark uses MS Sans Serif; the other marks use Arial.
    lblDemo = NewLabel(panel, {232, 280}, QStringLiteral("demo"), PageFont(kSansSerif, 11), {33, 13});
    lblShareware = NewLabel(panel, {272, 280}, QStringLiteral("shareware"), mark, {65, 14});
    lblFreeware = NewLabel(panel, {336, 280}, QStringLiteral("freeware"), mark, {52, 14});
    lblOstalo = NewLabel(panel, {392, 280}, QStringLiteral("ostalo"), mark, {33, 14});
    lblWin9x = NewLabel(panel, {232, 312}, QStringLiteral("95/98"), mark, {32, 13});
    lblWinNt = NewLabel(panel, {280, 312}, QStringLiteral("Nt"), mark, {17, 13});
    lblWin2k = NewLabel(panel, {312, 312}, QStringLiteral("2000"), mark, {33, 13});
    lblWinMe = NewLabel(panel, {352, 312}, QStringLiteral("Me"), mark, {25, 13});
    lblWinXp = NewLabel(panel, {384, 312}, QStringLiteral("Xp"), mark, {25, 13});
    lblUninstall = NewLabel(panel, {250, 336}, QString(), mark, {13, 13});
    // Clicks pass through this label to the background picture below it, where the mark is
    // painted.
    lblUninstall->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The label's text is empty, so this name is what screen readers announce.
    lblUninstall->setAccessibleName(QStringLiteral("deinstalacija"));

    // The buttons come last: Install above Exit, both at the right edge.
    const TPagePictures& pictures = PagePictures();
    btnInstall = NewPageButton(panel, {523, 282, 50, 47}, pictures.InstallButton, QStringLiteral("Instaliraj"));
    btnExit = NewPageButton(panel, {523, 347, 49, 41}, pictures.ExitButton, QStringLiteral("Izlaz"));
}
