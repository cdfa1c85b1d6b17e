// Writes a complete demo disc, its content described in code:
//     demodisc <directory>
#include "DemoDisc.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char* argv[]) {
    // Pictures are drawn with fonts, which need the application object, yet no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: demodisc <directory>\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(target)) {
        std::fprintf(stderr, "demodisc: cannot create %s\n", argv[1]);
        return 1;
    }
    const std::string dir = QFile::encodeName(QDir(target).absolutePath()).toStdString() + '/';
    try {
        WriteDemoCaption(dir);
        WriteDemoBanners(dir);
        WriteDemoGroups(dir);
        WriteDemoIndex(dir);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "demodisc: %s\n", error.what());
        return 1;
    }
    return 0;
}
