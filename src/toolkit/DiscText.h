#pragma once

#include <QString>

class QLabel;

// Text from a disc is data, never markup. Every label, hint and message that
// shows it goes through here, so none of them can take it for rich text.
void SetDiscText(QLabel& label, const QString& text);

// What a tooltip must be given so that it shows `text` exactly as its characters stand.
QString TooltipOf(const QString& text);
