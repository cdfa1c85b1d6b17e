#include "toolkit/DiscText.h"

#include <QLabel>
#include <QMessageBox>

void SetDiscText(QLabel& label, const QString& text) {
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
}

void SetDiscText(QMessageBox& box, const QString& text) {
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

// A tooltip has no plain-text switch: it guesses rich text from the content.
// So the text goes in escaped, inside markup that keeps its spaces and line
// breaks and does not wrap, as a plain tooltip would show it.
QString TooltipOf(const QString& text) {
    if (text.isEmpty()) return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
