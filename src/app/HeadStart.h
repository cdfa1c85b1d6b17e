#pragma once

#include <thread>

// Gets ready, on threads of their own, what the window's first frame needs
// and the window's thread would otherwise wait for:
// - the font configuration, read before the application object exists, while
//   the application connects to the display;
// - the session bus, connected as soon as the application object exists: the
//   screen readers' bridge connects to it when the first label gets its text,
//   and waits until the connection is made, or has failed, which takes longer
//   still where there is no bus.
// Whatever the window asks for sooner, it waits for.
class THeadStart {
public:
    THeadStart();  // before the application object
    ~THeadStart();
    THeadStart(const THeadStart&) = delete;
    THeadStart& operator=(const THeadStart&) = delete;

    void ApplicationMade();

private:
    std::thread FontConfiguration;
    std::thread SessionBus;
};
