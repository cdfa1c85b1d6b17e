/*
 * Fills the category page's detail area from one program. Labels get decoded disc text and fixed
 * colours. Each mark label is set on or off by its colour, its boldness and an accessible
 * description. The program's picture and uninstall mark are painted straight into the page's
 * background picture.
 */
#include "pages/ProgramDetails.h"

#include "model/kategorija.h"
#include "pages/CategoryPage.h"
#include "pages/PagePictures.h"
#include "toolkit/Canvas.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/DiscText.h"
#include "toolkit/FlatPictureButton.h"
#include "toolkit/PictureControl.h"
#include "toolkit/TextCodec.h"

#include <QLabel>

namespace {

const QColor kHighlighted(0x99, 0x00, 0x00);
const QColor kDimmed(0xB6, 0xB8, 0xCB);

// Only the text colour changes; the label's other palette roles are kept.
void SetColour(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

// Screen readers cannot see the colour, so they are told in words.
void SetMarkState(QLabel& label, bool on) {
    label.setAccessibleDescription(on ? QStringLiteral("da") : QStringLiteral("ne"));
}

void SetMark(QLabel& label, bool on) {
    SetColour(label, on ? kHighlighted : kDimmed);
    QFont font = label.font();
    font.setBold(on);
    label.setFont(font);
    SetMarkState(label, on);
}

}  // namespace

void TProgramDetails::Show(const TProgram* program) {
    // Disabled before the null check, so a missing program leaves Install off; it is enabled again
    // further down only for a program with a path.
    Page.btnInstall->setEnabled(false);
    if (program == nullptr) return;

    TCanvas back(Page.imgCatBack->Picture());
    // Not cleared first: a smaller picture, or none, leaves the last one's edges showing.
    if (!program->Bitmap().Empty()) back.Draw(320, 58, program->Bitmap().Image());
    SetColour(*Page.lblTitle, kHighlighted);
    SetDiscText(*Page.lblTitle, DecodeText(program->Title()));
    SetDiscText(*Page.lblVendor, DecodeText(program->Vendor()));
    SetDiscText(*Page.lblURL, DecodeText(program->Url()));
    // Resized to fit its new text.
    Page.lblURL->adjustSize();
    Page.lblURL->setCursor(program->Url().empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // Only an address there is to open is a stop for Tab.
    Page.lblURL->setFocusPolicy(program->Url().empty() ? Qt::NoFocus : Qt::TabFocus);

    const TPagePictures& pictures = PagePictures();
    // Drawn with the bitmap's see-through colour left out, so only the mark covers the background.
    back.DrawTransparent(250, 336, program->Uninstall() ? pictures.UninstallOn : pictures.UninstallOff);
    SetMarkState(*Page.lblUninstall, program->Uninstall());

    // One licence only, by precedence; the "ostalo" value itself is never read.
    QLabel* licence = program->Demo()        ? Page.lblDemo
                      : program->Shareware() ? Page.lblShareware
                      : program->Freeware()  ? Page.lblFreeware
                                             : Page.lblOstalo;
    // Each of the four is set on or off, so the last program's licence mark never lingers; with
    // demo and freeware both flagged, only the demo label is on.
    for (QLabel* mark : {Page.lblDemo, Page.lblShareware, Page.lblFreeware, Page.lblOstalo})
        SetMark(*mark, mark == licence);

    // The systems are independent: any number of them may be marked at once.
    SetMark(*Page.lblWin9x, program->Win9x());
    SetMark(*Page.lblWinNt, program->WinNt());
    SetMark(*Page.lblWin2k, program->Win2k());
    SetMark(*Page.lblWinMe, program->WinMe());
    SetMark(*Page.lblWinXp, program->WinXp());

    Page.btnInstall->setEnabled(!program->Path().empty());
    SetColour(*Page.lblCijena, kHighlighted);
    SetDiscText(*Page.lblCijena, DecodeText(program->Price()));
    Page.lblCijena->adjustSize();
    SetDiscText(*Page.lblDescription, DecodeText(program->Description()));
}
