#pragma once

#include <QRect>

class QPainter;
class QWidget;

// The one focus frame of the window: a dotted line of the index panel's blue
// over the list column's grey-blue, so it shows on the dark bar, the white tab
// strip, the highlight bar and the grey details alike.
void DrawFocusFrame(QPainter& painter, const QRect& frame);

// The frame shows where the keys act only once the keys are in use, as the
// desktop's own controls do: a mouse user keeps the window as it always looked.
bool FocusShown(const QWidget& widget);

// A key acted on `widget`: from now on its window shows where the keys are.
void KeysInUse(QWidget& widget);
