#pragma once

#include <QString>
#include <ostream>

struct TShotClicks;

// Starts the menu on the disc in the current directory as a user would see it,
// presses what `clicks` names, and saves the whole window into `fileName` as a
// PNG. Needs the application object, on any platform: the window is never
// shown on a screen. What the menu's error box would say goes to `problems`.
// Returns the exit status: 0 when the picture was saved; 1 with the reason on
// `problems` when a press found nothing to press or the file could not be
// written.
int RunShot(const TShotClicks& clicks, const QString& fileName, std::ostream& problems);
