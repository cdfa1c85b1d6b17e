#include "app/HeadStart.h"

#include "pages/PagePictures.h"
#include "shell/WindowPictures.h"

#include <QThread>

#include <fontconfig/fontconfig.h>

THeadStart::THeadStart() {
    // Qt takes the first thread that asks for its thread data as the main one,
    // and reading a picture asks: this thread must ask before the worker does.
    QThread::currentThread();
    // In the order the window needs them.
    Worker = std::thread([] {
        WindowPictures();
        FcInit();
        PagePictures();
    });
}

THeadStart::~THeadStart() { Worker.join(); }
