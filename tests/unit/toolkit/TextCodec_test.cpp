/*
 * Checks that DecodeText reads bytes as the code page says and that EncodeText gives every byte
 * value back unchanged.
 */
#include "toolkit/TextCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextCodecTest, BytesDecodeAsTheCodePageNamesThem) {
    const struct {
        std::string bytes;
        QString text;
    } cases[] = {{"", QString()},
                 {"Igre", QStringLiteral("Igre")},
                 {"\x8A\x9A\x8E\x9E\xC8\xE8\xC6\xE6\xD0\xF0", QStringLiteral("ŠšŽžČčĆćĐđ")},
                 {"\x80 \x84\x93\x94 \x96 \xA0|\xFF", QStringLiteral("€ „“” – \u00A0|˙")},
                 {std::string("A\0B", 3), QString::fromUtf16(u"A\0B", 3)}};
    // Each case streams its bytes on failure; the NUL case is built with explicit lengths so the
    // zero byte is kept.
    for (const auto& c : cases) EXPECT_EQ(DecodeText(c.bytes), c.text) << c.bytes;
}

TEST(TextCodecTest, EveryByteComesBackFromTheEncoder) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const QString text = DecodeText(all);
    // One character per byte, none dropped or merged, so the round trip below covers all 256
    // values.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeText(text), all);
}

}  // namespace
