#include "shell/ViewRepository.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ViewRepositoryTest, HoldsBothPagePanelsWithoutEverShowing) {
    TfrmRepository repository;
    EXPECT_EQ(repository.pnlCategory->size(), QSize(582, 390));
    EXPECT_EQ(repository.pnlIndex->size(), QSize(582, 390));
    EXPECT_EQ(repository.pnlCategory->parentWidget(), &repository);
    EXPECT_EQ(repository.pnlIndex->parentWidget(), &repository);
    EXPECT_FALSE(repository.isVisible());
}

TEST(ViewRepositoryTest, ExitButtonEndsTheProgramNormally) {
    TfrmRepository repository;
    QTimer::singleShot(0, &repository, [&] { repository.btnExitClick(repository.pnlCategory); });
    // Only a broken exit would still be running by then; it then ends with a failure status.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
