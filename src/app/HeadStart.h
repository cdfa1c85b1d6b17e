#pragma once

#include <thread>

// Gets ready, on a thread of its own, what the window's first frame needs and
// the display plays no part in: the built-in pictures decoded and the font
// configuration read. Each takes about as long as connecting to the display
// does, so made before the application object, it is done by the time the
// window asks for it; whatever the window asks for sooner, it waits for.
class THeadStart {
public:
    THeadStart();
    ~THeadStart();
    THeadStart(const THeadStart&) = delete;
    THeadStart& operator=(const THeadStart&) = delete;

private:
    std::thread Worker;
};
