#include "shell/ViewRepository.h"

#include <QCoreApplication>

namespace {

constexpr int kPageWidth = 582;
constexpr int kPageHeight = 390;

}  // namespace

TfrmRepository::TfrmRepository() {
    pnlCategory = new QWidget(this);
    pnlCategory->resize(kPageWidth, kPageHeight);
    pnlIndex = new QWidget(this);
    pnlIndex->resize(kPageWidth, kPageHeight);
}

void TfrmRepository::btnExitClick(QObject*) { QCoreApplication::quit(); }
