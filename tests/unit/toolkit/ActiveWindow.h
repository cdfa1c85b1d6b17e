#pragma once

#include <QTest>
#include <QWidget>

// Shows `window` and makes it the active window, so the keyboard focus and the
// keys behave as on a desktop. False when the platform never activated it.
inline bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The focus on `widget` as Tab would put it there, so its focus frame shows.
inline void TabInto(QWidget& widget) {
    widget.setFocus(Qt::TabFocusReason);
    widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);
}
