#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// Pointer events sent straight to a control with the held buttons spelled out,
// the way Qt hands them over while the control has the pointer captured.
inline void SendMouse(QWidget& target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
    QMouseEvent event(type, at, target.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &event);
}

inline void Press(QWidget& target, Qt::MouseButton button, QPoint at) {
    SendMouse(target, QEvent::MouseButtonPress, button, button, at);
}

inline void Release(QWidget& target, Qt::MouseButton button, QPoint at) {
    SendMouse(target, QEvent::MouseButtonRelease, button, Qt::NoButton, at);
}

inline void Move(QWidget& target, Qt::MouseButtons held, QPoint at) {
    SendMouse(target, QEvent::MouseMove, Qt::NoButton, held, at);
}
