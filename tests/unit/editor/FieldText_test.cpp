/*
 * Checks that FieldTextOf turns typed text into one line of code-page bytes, with each line break
 * (CR LF, LF or U+2028) becoming one space, or else gives no bytes and a refusal that names the
 * offending character.
 */
#include <gtest/gtest.h>

#include "editor/FieldText.h"

namespace {

TEST(FieldTextTest, TextIsTakenAsOneLineInTheCodePageOrRefusedWithTheReason) {
    struct Case {
        QString Typed;
        std::optional<std::string> Bytes;
        const char* Refusal;  // a part of the message
    };
    const Case cases[] = {
        {QStringLiteral("Šah i čačkalica"), "\x8A" "ah i \xE8" "a\xE8kalica", ""},
        {QStringLiteral("prvi\r\ndrugi\ntreći\u2028četvrti"), "prvi drugi tre\xE6i \xE8" "etvrti", ""},
        {QStringLiteral("\t"), std::nullopt, "tabulator"},
        {QStringLiteral("\t "), "\t ", ""},
        {QStringLiteral("igra\u20ACeuro"), "igra\x80" "euro", ""},
        {QStringLiteral("Игра"), std::nullopt, "„И” (U+0418)"},
        {QStringLiteral("smajli 😀"), std::nullopt, "U+1F600"},
        {QStringLiteral("kraj\u001Adiska"), std::nullopt, "0x1A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        const TFieldText text = FieldTextOf(c.Typed);
        EXPECT_EQ(text.Bytes, c.Bytes);
        // An empty Refusal part is contained in any message, so for accepted text only the next
        // check limits the message.
        EXPECT_TRUE(text.Refusal.contains(QString::fromUtf8(c.Refusal))) << text.Refusal.toStdString();
        // The message is empty exactly when bytes are given: a lone tab is refused, yet a tab
        // followed by a space is kept.
        EXPECT_EQ(text.Refusal.isEmpty(), c.Bytes.has_value());
    }
}

}  // namespace
