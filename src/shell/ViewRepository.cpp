/*
 * Creates the hidden holder's two fixed-size page panels; the category page's controls are built
 * with the window and the index page's on first request, and each page's exit button ends the
 * program.
 */
#include "shell/ViewRepository.h"

#include "toolkit/FlatPictureButton.h"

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
}

TIndexPage& TfrmRepository::IndexPage() {
    // Only the first call builds the controls; pnlIndex, made by the constructor, must already
    // exist.
    if (!IndexControls) {
        IndexControls = std::make_unique<TIndexPage>(*pnlIndex);
        IndexControls->btnExit2->OnClick = [this](QObject* sender) { btnExitClick(sender); };
    }
    return *IndexControls;
}

TfrmRepository::~TfrmRepository() = default;

void TfrmRepository::btnExitClick(QObject*) { QCoreApplication::quit(); }
