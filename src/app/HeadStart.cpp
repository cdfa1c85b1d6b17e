#include "app/HeadStart.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>

// Nothing of Qt's is touched here: Qt takes the first thread that asks for
// its thread data as the main one, and that must be this one.
THeadStart::THeadStart() : FontConfiguration([] { FcInit(); }) {}

void THeadStart::ApplicationMade() {
    SessionBus = std::thread([] { QDBusConnection::sessionBus(); });
}

THeadStart::~THeadStart() {
    FontConfiguration.join();
    if (SessionBus.joinable()) SessionBus.join();
}
