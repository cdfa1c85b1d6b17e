#include "shell/ViewRepository.h"

#include "pages/PagePictures.h"
#include "toolkit/FlatPictureButton.h"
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

}  // namespace

TfrmRepository::TfrmRepository() {
    pnlCategory = NewPage(this);
    CategoryPage = std::make_unique<TCategoryPage>(*pnlCategory);
    CategoryPage->btnExit->OnClick = [this](QObject* sender) { btnExitClick(sender); };
    pnlIndex = NewPage(this);
    imgIndBack = new TPictureControl(pnlIndex);
    imgIndBack->SetPicture(PageBackground(QStringLiteral(":/assets/indback.png"), devicePixelRatioF()));
    imgIndBack->setGeometry(pnlIndex->rect());
}

TfrmRepository::~TfrmRepository() = default;

void TfrmRepository::btnExitClick(QObject*) { QCoreApplication::quit(); }
