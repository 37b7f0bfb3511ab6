/*
 * Checks the conversion between QString and the Korean code page in both directions, including
 * input that has no counterpart.
 */
#include "platform/code_page.h"
#include "support/testing.h"

namespace fenro {
namespace {

TEST(CodePage, ConvertsBothWays)
{
    // 0x8C63 lies outside the older EUC-KR.
    const struct {
        QString text;
        const char* hex;
    } cases[] = {{"", ""}, {"A\\1", "415c31"}, {"가1", "b0a131"}, {"똠", "8c63"}};
    for (const auto& c : cases) {
        EXPECT_EQ(from_ansi(QByteArray::fromHex(c.hex)), c.text);
        EXPECT_STREQ(to_ansi(c.text).toHex().constData(), c.hex);
    }
}

TEST(CodePage, ReplacesWhatItCannotConvertAndGoesOn)
{
    // FF starts no letter and the last B0 lacks its second byte; both are replaced, while 41 and
    // B0A1 between them survive.
    EXPECT_EQ(from_ansi(QByteArray::fromHex("ff41b0a1b0")), "\uFFFDA가\uFFFD");
    EXPECT_EQ(from_ansi(QByteArray::fromHex("a2e8")).front(), QChar::ReplacementCharacter);
    EXPECT_STREQ(to_ansi("a\U0001F68Cb").constData(), "a?b");
}

} // namespace
} // namespace fenro
