#include <QApplication>

#include <gtest/gtest.h>

// Widget tests need a real application object; the offscreen platform gives
// one without a display.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
