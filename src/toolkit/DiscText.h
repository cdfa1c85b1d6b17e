#pragma once

#include <QString>

class QLabel;
class QMessageBox;

// Text from a disc is data, never markup. Every label, hint and message that
// shows it goes through here, so none of them can take it for rich text.
void SetDiscText(QLabel& label, const QString& text);
void SetDiscText(QMessageBox& box, const QString& text);

// What a tooltip must be given so that it shows `text` exactly as its characters
// stand; no text gives no tooltip.
QString TooltipOf(const QString& text);
