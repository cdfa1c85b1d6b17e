/*
 * Gives out one shared watcher whose every call does nothing.
 */
#include "model/LoadWatcher.h"

TLoadWatcher& NoWatcher() {
    static TLoadWatcher watcher;
    return watcher;
}
