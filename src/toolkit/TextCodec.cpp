#include "toolkit/TextCodec.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {

// The code page is single-byte, so each byte stands for one character whatever
// surrounds it: one decode of every byte, made once, serves every call. A fresh
// converter per call cost far more than the compares and draws that decode.
const std::array<QChar, 256>& CodePage() {
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> characters;
        QStringDecoder decoder("windows-1250");
        for (int byte = 0; byte < 256; ++byte) {
            const char one = static_cast<char>(byte);
            const QString decoded = decoder.decode(QByteArrayView(&one, 1));
            characters[static_cast<size_t>(byte)] =
                decoded.size() == 1 ? decoded.front() : QChar(QChar::ReplacementCharacter);
        }
        return characters;
    }();
    return table;
}

}  // namespace

qsizetype FirstCharacterOutsideCodePage(const QString& text) {
    static const QSet<char16_t> held = [] {
        QSet<char16_t> characters;
        for (const QChar character : CodePage())
            if (character != QChar(QChar::ReplacementCharacter)) characters.insert(character.unicode());
        return characters;
    }();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!held.contains(text[i].unicode())) return i;
    return -1;
}

QString DecodeText(std::string_view bytes) {
    const auto& codePage = CodePage();
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) *out++ = codePage[static_cast<unsigned char>(byte)];
    return text;
}

std::string EncodeText(const QString& text) {
    QStringEncoder encoder("windows-1250");
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
