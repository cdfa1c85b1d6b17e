#pragma once

#include <QApplication>
#include <QLabel>
#include <QTextDocument>

// The text a label puts on screen: its own text where the label takes it as
// plain text, else the text of the document its markup makes.
inline QString ShownText(const QLabel& label) {
    const Qt::TextFormat format = label.textFormat();
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(label.text())))
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// The text of the tooltip on screen; empty when none shows.
inline QString ShownTooltip() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("qtooltip_label") && widget->isVisible())
            if (const auto* label = qobject_cast<const QLabel*>(widget)) return ShownText(*label);
    return QString();
}
