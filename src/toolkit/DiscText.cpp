#include "toolkit/DiscText.h"

#include <QLabel>
#include <QTextDocument>

void SetDiscText(QLabel& label, const QString& text) {
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
}

// A tooltip has no plain-text switch: it guesses rich text from the content,
// so the text goes in already escaped, inside markup that keeps its spaces.
QString TooltipOf(const QString& text) { return Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap); }
