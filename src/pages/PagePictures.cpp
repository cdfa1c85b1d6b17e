/*
 * Loads the pages' built-in pictures once and makes page controls from them. Buttons and
 * background controls are made as children of the given panel. Backgrounds are rescaled to the
 * panel's device pixel ratio and marked with it, so painting into them stays in logical points
 * while it fills every device pixel.
 */
#include "pages/PagePictures.h"

#include "toolkit/BuiltInPicture.h"
#include "toolkit/FlatPictureButton.h"
#include "toolkit/PictureControl.h"

namespace {

// A bitmap that draws with every pixel of `colour` left out.
Bitmap SeeThrough(QImage image, QRgb colour) {
    Bitmap picture;
    picture.SetImage(std::move(image));
    picture.SetTransparentColor(colour);
    picture.SetTransparent(true);
    return picture;
}

Bitmap Opaque(QImage image) {
    Bitmap picture;
    picture.SetImage(std::move(image));
    return picture;
}

}  // namespace

TFlatPictureButton* NewPageButton(QWidget& panel, QRect place, const Bitmap& picture, const QString& hint) {
    auto* button = new TFlatPictureButton(&panel);
    button->setGeometry(place);
    button->SetGlyph(picture);
    button->SetHint(hint);
    // An empty hint turns hints off rather than showing a blank tip.
    button->SetShowHint(!hint.isEmpty());
    return button;
}

TPictureControl* NewPageBackground(QWidget& panel, const QImage& background) {
    auto* control = new TPictureControl(&panel);
    control->setGeometry(panel.rect());
    control->SetPicture(PageBackground(background, panel.devicePixelRatioF()));
    return control;
}

QImage PageBackground(const QImage& background, qreal devicePixelRatio) {
    // Whole ratios keep the background's hard edges; a fractional one cannot.
    const auto sampling = devicePixelRatio == qRound(devicePixelRatio) ? Qt::FastTransformation : Qt::SmoothTransformation;
    // At ratio 2, a 582 x 390 background becomes 1164 x 780 pixels, then goes to a 32-bit format
    // without alpha.
    QImage scaled = background.scaled(background.size() * devicePixelRatio, Qt::IgnoreAspectRatio, sampling)
                        .convertToFormat(QImage::Format_RGB32);
    // With the ratio set, painters see the picture as 582 x 390 again, so page coordinates need no
    // scaling.
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

const TPagePictures& PagePictures() {
    // A function-local static is built once, and a first use from several threads at once waits
    // for that single build.
    static const TPagePictures pictures = [] {
        TPagePictures loaded;
        loaded.CategoryBackground = BuiltInPicture("catback");
        loaded.IndexBackground = BuiltInPicture("indback");
        loaded.ProgramHighlight = BuiltInPicture("prghi");
        loaded.Scroller = BuiltInPicture("scroller");
        loaded.ScrollerEraser = BuiltInPicture("scrollerbg");
        loaded.UninstallOn = SeeThrough(BuiltInPicture("uninstallon"), qRgb(255, 255, 255));
        loaded.UninstallOff = SeeThrough(BuiltInPicture("uninstalloff"), qRgb(255, 255, 255));
        loaded.InstallButton = Opaque(BuiltInPicture("install"));
        const QImage exit = BuiltInPicture("exit");
        loaded.ExitButton = SeeThrough(exit, exit.pixel(0, 0));
        loaded.SearchButton = Opaque(BuiltInPicture("search"));
        return loaded;
    }();
    return pictures;
}
