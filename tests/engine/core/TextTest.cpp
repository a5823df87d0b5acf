/*
 * Checks UTF-8 text handling by character, not byte, and the strictness of number parsing.
 */
#include <gmock/gmock.h>

#include "engine/core/Text.h"

namespace nv {
namespace {

TEST(Text, CountsAndCutsByCharacter) {
    // Characters of 1, 2, 3, 4 and 1 bytes; the fish takes two UTF-16 units.
    const std::string text = "aé鱼🐟z";
    EXPECT_EQ(CharCount(text), 5);
    EXPECT_EQ(Substring(text, 2, 2), "鱼🐟");
    EXPECT_EQ(Substring(text, 4, 10), "z");
    EXPECT_EQ(Substring(text, 9), "");
    EXPECT_EQ(ToUtf16(text), u"aé鱼🐟z");
    EXPECT_EQ(FromUtf16(u"aé鱼🐟z"), text);
}

TEST(Text, MalformedSequencesBecomeTheReplacementCharacter) {
    // A stray continuation byte, a cut sequence, an overlong form, a surrogate and a value above
    // U+10FFFF: each becomes one replacement, and the "a" after it survives.
    for (const char* bad : {"\x80", "\xE9\xB1", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(ToUtf32(std::string(bad) + "a"), U"\uFFFDa");
    }
    EXPECT_EQ(FromUtf16(std::u16string{0xD83D, 'a'}), "\uFFFDa");
}

TEST(Text, SplitKeepsEmptyPieces) {
    EXPECT_THAT(Split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
    // Matches are taken from the left without overlap, so of three underscores the last stays.
    EXPECT_EQ(Replace("a__b___c", "__", "-"), "a-b-_c");
}

TEST(Text, ANumberMustBeTheWholeText) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseFloat("-1.5E+02"), -150.0f);
    // The last is one more than an int holds.
    for (const char* bad : {"", "c", "12.5", "1 2", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e99", "1.2.3"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

}  // namespace
}  // namespace nv
