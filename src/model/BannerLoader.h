#pragma once

#include <string>

#include "model/LoadWatcher.h"

class TBanners;

// Appends one banner per record of "banners.tbl" in `dataDirectory`, each with
// its picture from "banners.img". A missing table gives no banners; a missing
// or unreadable picture file raises, leaving the banners read so far in place.
void LoadBanners(TBanners& banners, const std::string& dataDirectory, TLoadWatcher& watcher = NoWatcher());
