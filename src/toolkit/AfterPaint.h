#pragma once

#include <functional>

class QObject;

// Runs `work` on this thread once the paints asked for so far are done: Qt
// paints at low event priority, so a call posted at that priority after them
// comes after them. Dropped if `context` goes first.
void RunAfterPendingPaints(QObject& context, std::function<void()> work);
