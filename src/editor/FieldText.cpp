/*
 * Turns typed text into the bytes a table value holds, or into a message that refuses it. Line
 * breaks first become spaces. Then three cases are refused, checked in this order: a lone tab, the
 * 0x1A byte, and any character outside the code page. Only text that passes all three is encoded.
 */
#include "editor/FieldText.h"

#include <QRegularExpression>

#include "toolkit/TextCodec.h"

QString OneLine(const QString& typed) {
    // CR LF is matched first as one break, so it becomes one space, not two.
    static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}\\x{85}\\x{0B}\\x{0C}]"));
    QString text = typed;
    return text.replace(lineBreaks, QStringLiteral(" "));
}

TFieldText FieldTextOf(const QString& typed) {
    const QString text = OneLine(typed);
    if (text == QStringLiteral("\t"))
        return {std::nullopt, QStringLiteral("Vrijednost ne može biti samo tabulator: on zatvara zapis.")};
    // The end-of-data byte would hide the rest of the file from the menu.
    if (const qsizetype at = text.indexOf(QChar(0x1A)); at >= 0)
        return {std::nullopt, QStringLiteral("Znak Ctrl+Z (0x1A) završava podatke datoteke; ne može biti u vrijednosti.")};
    // A character beyond U+FFFF is two UTF-16 units, so the pair is joined to show the whole
    // character. Its code is printed in upper-case hex, at least four digits: 0x3c0 becomes
    // "03C0".
    if (const qsizetype at = FirstCharacterOutsideCodePage(text); at >= 0) {
        const char32_t code = text.at(at).isHighSurrogate() && at + 1 < text.size()
                                  ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1))
                                  : text.at(at).unicode();
        const QString shown = QString::fromUcs4(&code, 1);
        return {std::nullopt, QStringLiteral("Znak „%1” (U+%2) nije u kodnoj stranici Windows-1250 pa ga datoteke ne mogu "
                                             "zapisati.")
                                  .arg(shown, QStringLiteral("%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper())};
    }
    return {EncodeText(text), {}};
}
