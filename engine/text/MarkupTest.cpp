/*
 * Checks the markup reader through its results: the characters left once tags are taken out, and
 * the spans and links that describe them. Read parses with a fixed three-letter sprite sheet, and
 * Shown reduces that to the visible text. The last test covers the UTF-8 decoding beneath it all.
 */
#include "engine/text/Markup.h"

#include "engine/text/StyledText.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

StyledText Read(std::string_view markup) {
    StyledText styled;
    styled.ReadMarkup(markup, "0×x");
    return styled;
}

std::string Shown(std::string_view markup) { return Unicode::Encode(Read(markup).codes); }

TEST(Markup, WhatIsNoTagShowsAsItStands) {
    for (const char* text : {"a < b > c", "<", "<b", "<>", "</>", "<blink>", "<size=>", "<size=big>", "<size=nan>",
                             "<size=1e30>", "<color=#12>", "<alpha=80>", "<sprite>", "<sprite=x>", "<b c>", "< b>"})
        EXPECT_EQ(Shown(text), text);
    // The first "<" is text because another follows before any ">". The surplus closing tags are
    // swallowed.
    EXPECT_EQ(Shown("<<B>a</b></b></size></color><br>b"), "<a\nb");
    EXPECT_EQ(Shown("<noparse><b></noparse><b>x<noparse></b>"), "<b>x</b>");
}

TEST(Markup, SizesAndColoursNest) {
    const StyledText styled = Read("<size= 30>a<color=#FF0000><size=50%>b</size>c</color></size><size=+4>d");
    std::vector<float> sizes;
    std::vector<bool> red;
    for (const TextSpan& span : styled.spans) {
        sizes.push_back(span.Size(40));
        red.push_back(span.color == Rgb(0xff0000));
    }
    // The 50% gives 20, half of the label's 40 and not of the enclosing 30. Closing it brings back
    // 30.
    EXPECT_THAT(sizes, testing::ElementsAre(30, 20, 30, 44));
    EXPECT_THAT(red, testing::ElementsAre(false, true, true, false));
}

TEST(Markup, SpritesLinksAndAlpha) {
    const StyledText styled =
        Read(R"(<sprite=1><sprite index=10 tint=1><sprite name="x"><alpha=#33><link="http://a/?b=c d">e</link>f)");
    ASSERT_EQ(styled.spans.size(), 5u);
    EXPECT_EQ(styled.spans[0].sprite, 1);
    EXPECT_FALSE(styled.spans[0].tintsSprite);
    EXPECT_EQ(styled.spans[1].sprite, 10);
    EXPECT_TRUE(styled.spans[1].tintsSprite);
    // The letter x is third in the names that Read passes, hence index 2.
    EXPECT_EQ(styled.spans[2].sprite, 2);
    EXPECT_EQ(styled.links.at(std::size_t(styled.spans[3].link)), "http://a/?b=c d");
    EXPECT_EQ(styled.spans[4].link, -1);
    // 0x33 is 51, and 51 / 255 is 0.2. Closing the link leaves the alpha alone.
    EXPECT_FLOAT_EQ(styled.spans[4].alpha, 0.2f);
}

TEST(Markup, EscapedTextCannotOpenOrCloseATag) {
    for (const std::string text : {"<size=900>", "</noparse><sprite=1>", "</NOPARSE></b>", "<<</noparse", "a<", ""}) {
        const StyledText styled = Read("<b>[" + EscapeMarkup(text) + "]</b>");
        EXPECT_EQ(Unicode::Encode(styled.codes), "[" + text + "]");
        // A closing tag that slipped through would end the bold before the final bracket.
        for (const TextSpan& span : styled.spans) EXPECT_TRUE(span.bold) << text;
    }
}

TEST(Unicode, MalformedBytesBecomeReplacements) {
    EXPECT_EQ(Unicode::Encode(Unicode::Decode("aé€😀")), "aé€😀");
    // In order: a lone continuation byte, a cut-off sequence, an overlong form, a surrogate, a
    // value above U+10FFFF and a byte that UTF-8 never uses. Each becomes one replacement, and the
    // z after it survives.
    for (const char* bytes : {"\x80", "\xe2\x82", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"})
        EXPECT_EQ(Unicode::Decode(std::string(bytes) + "z"), U"\ufffdz");
}

} // namespace
} // namespace Engine
