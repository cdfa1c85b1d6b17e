/*
 * Gives the caption's font, Arial 13 point bold, and measures a caption's width in it.
 */
#include "shell/TitleBand.h"

#include "toolkit/Canvas.h"

#include <QFontMetrics>

namespace TitleBand {

QFont CaptionFont() { return PageFont(QStringLiteral("Arial"), 13, true); }

int CaptionWidth(const QString& text) { return QFontMetrics(CaptionFont()).horizontalAdvance(text); }

}  // namespace TitleBand
