#include "shell/ViewRepository.h"

#include "toolkit/PictureControl.h"

#include <QCoreApplication>

namespace {

constexpr int kPageWidth = 582;
constexpr int kPageHeight = 390;

QWidget* NewPage(QWidget* holder) {
    auto* page = new QWidget(holder);
    page->resize(kPageWidth, kPageHeight);
    return page;
}

TPictureControl* NewBackground(QWidget* page, const QString& asset) {
    auto* background = new TPictureControl(page);
    // The pages keep painting tabs, rows and the thumb into it, which a 32-bit picture takes fastest.
    background->SetPicture(QImage(asset).convertToFormat(QImage::Format_RGB32));
    background->setGeometry(page->rect());
    return background;
}

}  // namespace

TfrmRepository::TfrmRepository() {
    pnlCategory = NewPage(this);
    imgCatBack = NewBackground(pnlCategory, QStringLiteral(":/assets/catback.png"));
    pnlIndex = NewPage(this);
    imgIndBack = NewBackground(pnlIndex, QStringLiteral(":/assets/indback.png"));
}

void TfrmRepository::btnExitClick(QObject*) { QCoreApplication::quit(); }
