#include "shell/TitleBand.h"

#include <QFontMetrics>

namespace TitleBand {

QFont CaptionFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

int CaptionWidth(const QString& text) { return QFontMetrics(CaptionFont()).horizontalAdvance(text); }

}  // namespace TitleBand
