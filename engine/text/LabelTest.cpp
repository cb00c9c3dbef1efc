/*
 * Checks labels from the outside, by their measures, their lines and the pixels of screenshots.
 * Each test hangs labels under the scene's root, changes their box or style and asks again, so it
 * also exercises what a label recomputes after a change. The glyph atlas outlives the tests, so
 * those that look into it compare with a count or page height taken at their start. Tests that
 * draw several labels switch off the nodes that should no longer show.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/testing/SceneTest.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"

#include <random>

namespace Engine {
namespace {

class LabelTest : public SceneTest {
protected:
    // An empty `size` gives a box without width or height, which sets the text no limits.
    Label& Make(std::string text, Vec2 size, const TextStyle& style = {}) {
        return root.AddChild("Label", {.size = size}).Add<Label>(std::move(text), style);
    }

    // Uses the line's character positions as byte offsets into the source, so it suits only ASCII
    // text without markup. `inkEnd` leaves out the space at which a line wrapped.
    static std::vector<std::string> LinesOf(const Label& label) {
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : label.Layout().Lines())
            lines.push_back(label.GetText().substr(std::size_t(line.first), std::size_t(line.inkEnd - line.first)) +
                            (line.endsInEllipsis ? "…" : ""));
        return lines;
    }
};

TEST_F(LabelTest, ALabelDrawnBeforeNewLettersThatGrowTheirPageLooksTheSameInThatFrame) {
    // The letters are the process's: ones not made before are drawn until one lands on a page that can still grow.
    const auto pageOf = [](const Label& label) {
        const ShapedText& text = label.Layout().text;
        const ShapedText::Glyph& glyph = text.GlyphsOf(text[0]).front();
        return GlyphAtlas::Get(*glyph.face, glyph.id).texture;
    };
    // The box of 400 by 200 in the middle of the screen covers columns 440 to 839 and rows 260 to
    // 459, the region compared below.
    Label& first = Make("", {400, 200}, {.size = 120});
    const Texture* page = nullptr;
    // A page already at its full height cannot grow, so such a page sends the search on to the
    // next letter.
    for (char32_t fresh = 0x100; fresh < 0x180 && (!page || page->Height() >= GlyphAtlas::pageSize); ++fresh) {
        std::string letter;
        Unicode::Append(letter, fresh);
        first.SetText(letter);
        Renderer::BuildBatches();
        page = pageOf(first);
    }
    // Also fails if every candidate was used up without finding a page with room.
    ASSERT_LT(page->Height(), GlyphAtlas::pageSize);
    const int height = page->Height();
    const Bitmap before = *Renderer::Screenshot();

    // Drawn after the first label, in the same frame and in a strip of the screen away from it, new letters until
    // they need more rows.
    for (char32_t letter = 0x400; letter < 0x500 && page->Height() == height; letter += 32) {
        std::string strip;
        for (char32_t each = letter; each < letter + 32; ++each) Unicode::Append(strip, each);
        Label& more = Make(strip, {1280, 60}, {.font = Font::Display, .size = 30});
        // 320 above the middle is row 40, so the strip of 60 covers about rows 10 to 70, clear of
        // the first label.
        more.GetNode().SetY(320);
        // The growth has to happen within this frame to count. A letter at 0.5 of a page 256 high
        // sits on row 128, which is 0.25 once the page is 512 high; coordinates taken before the
        // growth would show other rows.
        const Bitmap during = *Renderer::Screenshot();
        // Hidden again so that the next strip is drawn with the first label alone.
        more.GetNode().SetActive(false);
        for (int y = 260; y < 460; ++y)
            for (int x = 440; x < 840; ++x) ASSERT_EQ(during.At(x, y), before.At(x, y)) << x << "," << y;
    }
    EXPECT_GT(page->Height(), height) << "the page grew";
}

TEST_F(LabelTest, ShrinksToItsMinimumThenOverflowsOrIsCut) {
    Label& label = Make("Insufficient balance", {});
    const float width = label.PreferredSize().x;
    EXPECT_EQ(label.FittedFontSize(), 32);
    EXPECT_FALSE(label.Overflows());

    // Three quarters of the width calls for 32 * 0.75 = 24, still above the minimum.
    label.GetNode().SetSize({width * 0.75f, 32});
    EXPECT_NEAR(label.FittedFontSize(), 24, 0.01);
    EXPECT_FALSE(label.Overflows());

    // 0.4 of the width would need 12.8, so the size stops at 16 and the text sticks out.
    label.GetNode().SetWidth(width * 0.4f);
    EXPECT_EQ(label.FittedFontSize(), 16);
    EXPECT_TRUE(label.Overflows());

    label.SetStyle({.ellipsis = true});
    EXPECT_FALSE(label.Overflows());
    EXPECT_THAT(LinesOf(label), testing::ElementsAre(testing::MatchesRegex("Insuf.*…")));
    EXPECT_LE(label.TextBounds().Width(), width * 0.4f);

    // Wrapped in two lines, whatever the height of its box: what the shrink takes as fitting is shown whole.
    Label& wrapped = Make("Network error: Server returned nothing (no headers, no data)", {},
                          {.size = 30, .wrap = true, .ellipsis = true});
    const Vec2 box{wrapped.PreferredSize().x * 0.6f, 0};
    // Steps of a quarter unit look for heights at which the shrink and the cut disagree. A cut at
    // any size but 24 would mean that the shrink stopped early at a size it took as fitting.
    for (float height = 40; height <= 80; height += 0.25f) {
        wrapped.GetNode().SetSize({box.x, height});
        const bool cut = LinesOf(wrapped).back().ends_with("…");
        if (cut) EXPECT_NEAR(wrapped.FittedFontSize(), 24, 0.01) << "cut in a box " << height << " high";
        EXPECT_FALSE(wrapped.Overflows()) << height;
    }
}

TEST_F(LabelTest, ItsInkIsWhatIsDrawnAndOverflowsWhereItLeavesTheBox) {
    struct Case {
        const char* name;
        std::string text;
        TextStyle style;
        /// Whether its ink leaves a box as large as the laid-out letters.
        bool overflows;
    };
    // At size 100 a length in ems reads easily in units: an outline of 0.1 reaches 10. Without
    // auto size, nothing shrinks to hide an overflow.
    const TextStyle plain{.font = Font::Display, .size = 100, .autoSize = false, .markup = true};
    const auto with = [&](auto change) {
        TextStyle style = plain;
        change(style);
        return style;
    };
    const Case cases[] = {
        {"plain", "1250", plain, false},
        {"outlined", "1250", with([](TextStyle& s) { s.outline = {0.1f, Rgb(0xff0000)}; }), true},
        {"shadowed", "1250", with([](TextStyle& s) { s.shadow = {Rgb(0x00ff00), {0.08f, -0.08f}, 0}; }), true},
        {"outlined and shadowed", "1250", with([](TextStyle& s) {
             s.outline = {0.05f, Rgb(0xff0000)};
             s.shadow = {Rgb(0x00ff00), {-0.1f, -0.1f}, 0};
         }),
         true},
        {"letters past their advance", "jiff", plain, true},
        {"slanted letters", "<i>HIT</i>", plain, true},
        {"sprite digits", "<sprite=1><sprite=0><sprite=0>", plain, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The background alone; whatever differs from it in the next shot is the label's ink.
        const Bitmap empty = *Renderer::Screenshot();
        Label& label = Make(each.text, {900, 400}, each.style);
        // The pictures are set for every case, though only the last one uses them.
        label.SetSprites(
            {Sprite::FromBitmap(Bitmap(6, 11, Rgb(0x0000ff))), Sprite::FromBitmap(Bitmap(4, 11, Rgb(0x0000ff)))});
        const Bitmap shot = *Renderer::Screenshot();
        // Starts inside out, so that the first differing pixel sets all four sides.
        Rect drawn{Vec2(1e9f), Vec2(-1e9f)};
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const Color a = shot.At(x, y), b = empty.At(x, y);
                // The threshold on the summed channels leaves out the faintest edge pixels, which
                // the tolerance of 2 below makes up for.
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f)
                    drawn = {glm::min(drawn.min, Vec2(x, y)), glm::max(drawn.max, Vec2(x + 1, y + 1))};
            }
        // The screen counts down from its top left corner; the scene up from its middle.
        const Rect ink = label.InkBounds();
        // The node sits at the middle of a screen of 1280 by 720, so ink reaching 50 up ends at
        // row 360 - 50 = 310. Top and bottom change places with the flip.
        const Rect onScreen{{640 + ink.min.x, 360 - ink.max.y}, {640 + ink.max.x, 360 - ink.min.y}};
        EXPECT_NEAR(onScreen.min.x, drawn.min.x, 2);
        EXPECT_NEAR(onScreen.max.x, drawn.max.x, 2);
        EXPECT_NEAR(onScreen.min.y, drawn.min.y, 2);
        EXPECT_NEAR(onScreen.max.y, drawn.max.y, 2);
        EXPECT_FALSE(label.Overflows()) << "in a box with room";

        // A box that holds the letters as they are laid out, and no more.
        const Vec2 letters = label.PreferredSize() - Vec2(0, 0.3f * 100);
        label.GetNode().SetSize(letters);
        EXPECT_FALSE(label.Layout().Overflows());
        // The layout alone fits in every case, so a difference here comes from the ink.
        EXPECT_EQ(label.Overflows(), each.overflows);

        // The shrink leaves the ink room, and so does the alignment, without shrinking what has room.
        label.SetAutoSize(true);
        EXPECT_FALSE(label.Overflows());
        // Only the cases whose ink left the box may shrink; the plain one has to keep its 100.
        EXPECT_EQ(label.FittedFontSize() < 100, each.overflows) << label.FittedFontSize();
        label.GetNode().SetWidth(letters.x + 100);
        label.GetNode().SetHeight(letters.y + 100);
        // Against either edge the letters have to move in by the reach of their ink, although the
        // box has width to spare.
        for (const Align align : {Align::Left, Align::Right}) {
            label.SetAlign(align);
            EXPECT_FALSE(label.Overflows());
            EXPECT_EQ(label.FittedFontSize(), 100);
        }
        // The next case takes its background shot without this label.
        label.GetNode().SetActive(false);
    }
}

TEST_F(LabelTest, ABoxThatHoldsOnlyTheLettersCentresTheLettersWhateverTheirSizes) {
    Label& label = Make("<size=30>Free</size>\nG\nA", {},
                        {.font = Font::Display, .size = 70, .outline = {0.09f}, .autoSize = false, .markup = true});
    // Without the air above the small first line and below the large last one.
    label.GetNode().SetSize({400, label.PreferredSize().y - 0.15f * (30 + 70)});
    EXPECT_FALSE(label.Layout().Overflows());
    EXPECT_NEAR(label.Layout().LetterBounds().Center().y, 0, 0.01);
    EXPECT_FALSE(label.Overflows()) << label.InkOverhang();
}

TEST_F(LabelTest, WrapsAtWordsAndSplitsOnlyWhatCannotFit) {
    Label& label = Make("mmm mmm", {}, {.wrap = true, .autoSize = false});
    // Measured before the longer text is set: the width of "mmm mmm" and the height of one line.
    const Vec2 line = label.PreferredSize();
    label.GetNode().SetSize({line.x, 1000});
    label.SetText("mmm mmm mmm\n\nmmmmmmmm");
    // The empty line between the two breaks is kept. The long word splits after six letters, as
    // the box is six letters and a space wide and a seventh needs more than the space.
    EXPECT_THAT(LinesOf(label), testing::ElementsAre("mmm mmm", "mmm", "", "mmmmmm", "mm"));
    // The same five lines whether the width is passed in or taken from the node.
    EXPECT_NEAR(label.PreferredSize(line.x).y, line.y * 5, 0.01);
    EXPECT_NEAR(label.LayoutHeight().preferred, line.y * 5, 0.01);

    label.GetNode().SetHeight(line.y * 2);
    EXPECT_TRUE(label.Overflows());
    label.SetStyle({.wrap = true, .autoSize = false, .ellipsis = true});
    EXPECT_THAT(LinesOf(label), testing::ElementsAre("mmm mmm", "mmm…"));
    label.SetStyle({.wrap = true, .minSize = 8});
    EXPECT_FALSE(label.Overflows());
    // Five lines in the height of two would need 32 * 2 / 5 = 12.8. A size above 14 shows that the
    // smaller letters were wrapped anew, on fewer lines.
    EXPECT_THAT(label.FittedFontSize(), testing::AllOf(testing::Gt(14), testing::Lt(24)));
}

TEST_F(LabelTest, AlignsInItsBox) {
    Label& label = Make("5x 100", {400, 200}, {.align = Align::Right, .verticalAlign = VerticalAlign::Bottom});
    // The box is centred on its node, so its right edge is at 200 and its bottom at -100.
    EXPECT_NEAR(label.TextBounds().max.x, 200, 0.01);
    EXPECT_NEAR(label.TextBounds().min.y, -100, 0.01);
    label.SetAlign(Align::Flush);
    // Flush stretches the line to both edges: the first of the six characters starts at -200 and
    // the last ends at 200.
    EXPECT_NEAR(label.Layout().CellOf(0).left, -200, 0.01);
    EXPECT_NEAR(label.Layout().CellOf(5).right, 200, 0.01);
}

TEST_F(LabelTest, CountsCharactersAsAReaderDoes) {
    Label& label = Make("<b>e\u0301</b> 👨‍👩‍👧🇳🇱👍🏽", {}, {.markup = true});
    // The accented letter, the space, the family, the flag and the hand with its skin tone. Each
    // emoji joins several code points and has to come out as one glyph of the colour face.
    ASSERT_EQ(label.CharacterCount(), 5);
    const ShapedText& shaped = label.Layout().text;
    for (const int emoji : {2, 3, 4}) {
        ASSERT_EQ(shaped[emoji].glyphCount, 1u);
        EXPECT_TRUE(shaped.GlyphsOf(shaped[emoji])[0].face->IsColor());
    }
    label.SetMarkup(false);
    // Without markup the tags are text: three characters for `<b>` and four for `</b>` on top of
    // the five.
    EXPECT_EQ(label.CharacterCount(), 12);
}

TEST_F(LabelTest, FindsLinksUnderATurnedParent) {
    Label& label = Make(R"(<link="left">mmmm</link>mmmm<link="right">mmmm</link>)", {600, 60}, {.markup = true});
    label.GetNode().SetRotation(-90);
    // Takes points in the label's own axes and turns them into the world, so `LinkAt` has to undo
    // the rotation to find them.
    const auto at = [&](float x, float y) { return label.LinkAt(label.GetNode().ToWorld({x, y})); };
    EXPECT_EQ(at(-110, 0), "left");
    EXPECT_EQ(at(110, 0), "right");
    EXPECT_EQ(at(0, 0), std::nullopt);
    // Inside the box of 600 by 60 but past the end of the line; the next point is above the
    // letters. Neither may count as a hit.
    EXPECT_EQ(at(280, 0), std::nullopt);
    EXPECT_EQ(at(110, 28), std::nullopt);
}

TEST_F(LabelTest, WhatIsMissingIsAFaultUnlessItComesFromOutside) {
    Make("∞ × → ← ♠♥♦♣ ✓ ⚠️ ✅ — • … ₹ € Привет", {}).Layout();
    // Marked as outside text as a whole, or escaped into a label's own markup as below, the
    // missing character raises no fault and still takes up width.
    Make("\U0010fff0", {}, {.outsideText = true}).Layout();
    EXPECT_GT(Make(EscapeMarkup("\U0010fff0"), {}, {.markup = true}).PreferredSize().x, 0);
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());

    // Two of the same missing character, yet exactly one fault.
    Make("\U0010fff0\U0010fff0", {}).Layout();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("U+10FFF0")));

    // The sheet has one picture, so the second sprite is a fault, but it still reads as "1"
    // because the default names cover it.
    Label& pictures = Make("<sprite=0><sprite=1>", {});
    pictures.SetSprites({Sprite::FromBitmap(Bitmap(8, 8))});
    pictures.Layout();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("<sprite=1>")));
    EXPECT_EQ(pictures.PlainText(), "01");
}

TEST_F(LabelTest, GlyphsAreMadeOnlyWhenDrawn) {
    const int before = GlyphAtlas::Count();
    // Pictures are kept by face and glyph, so the count holds only if these letters were not drawn
    // in this face before.
    Label& label = Make("ЖЩЮ", {200, 50});
    label.SetVisibleCharacters(2);
    label.Layout();
    Frames(2);
    EXPECT_EQ(GlyphAtlas::Count(), before);
    Renderer::BuildBatches();
    // Two of the three letters are visible, and only those get pictures.
    EXPECT_EQ(GlyphAtlas::Count(), before + 2);
}

TEST_F(LabelTest, TheNewLettersOfAFrameAreMadeTogetherEachWithItsOwnShape) {
    const int before = GlyphAtlas::Count();
    const Label& tall = Make("¦", {100, 50});
    const Label& wide = Make("—", {100, 50});
    Renderer::BuildBatches();
    ASSERT_EQ(GlyphAtlas::Count(), before + 2);
    // If pictures made together were handed to the wrong glyphs, the tall bar and the wide dash
    // would swap boxes. The rim adds half an em both ways, which evens out the proportions, hence
    // a factor of only 1.5.
    const auto boxOf = [](const Label& label) {
        const ShapedText& text = label.Layout().text;
        const ShapedText::Glyph& glyph = text.GlyphsOf(text[0]).front();
        return GlyphAtlas::Get(*glyph.face, glyph.id).box.Size();
    };
    EXPECT_GT(boxOf(tall).y, 1.5f * boxOf(tall).x);
    EXPECT_GT(boxOf(wide).x, 1.5f * boxOf(wide).y);
}

TEST_F(LabelTest, ALetterLooksTheSameAfterItsPageGrowsAndMovesOn) {
    Label& first = Make("Ag", {400, 200}, {.size = 120});
    const Bitmap before = *Renderer::Screenshot();
    const ShapedText::Glyph& glyph = first.Layout().text.GlyphsOf(first.Layout().text[0]).front();
    // Held as a reference across the growth, so the checks below see the updated coordinates in
    // the same entry.
    const GlyphAtlas::Picture& picture = GlyphAtlas::Get(*glyph.face, glyph.id);
    const Texture* page = picture.texture;
    const int height = page->Height();
    const float row = picture.uv.min.y * float(height);

    // Letters enough to fill more than a page's first rows, drawn once and hidden.
    std::string many;
    // 350 code points in the bold face, whose fields share pages with those of other faces.
    for (char32_t letter = 0x21; letter < 0x17f; ++letter) Unicode::Append(many, letter);
    Node& more = Make(many, {1280, 720}, {.font = Font::Bold, .size = 16}).GetNode();
    Renderer::BuildBatches();
    more.SetActive(false);
    ASSERT_GT(page->Height(), height) << "the page grew";
    EXPECT_EQ(picture.texture, page);
    // Exact equality works because page heights are powers of two, so rescaling loses no bits.
    EXPECT_EQ(picture.uv.min.y * float(page->Height()), row) << "on the rows that it had";
    EXPECT_EQ(Renderer::Screenshot()->pixels, before.pixels);
}

TEST_F(LabelTest, CapitalsAreCentredAndTheColourLeavesOutlineAndTagsAlone) {
    Make("I<color=#00FF00>I", {400, 400},
         {.font = Font::Bold, .size = 200, .color = Rgb(0xff0000), .outline = {0.05f, Rgb(0x0000ff)}, .markup = true});
    const Bitmap shot = *Renderer::Screenshot();
    // Matches colours exactly, so blended edge pixels are left out. The region scanned surrounds
    // the middle of the screen.
    const auto boxOf = [&](Color color) {
        Rect box{Vec2(1e9f), Vec2(-1e9f)};
        for (int y = 200; y < 520; ++y)
            for (int x = 500; x < 780; ++x)
                if (shot.At(x, y) == color)
                    box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
        return box;
    };
    EXPECT_NEAR(boxOf(Rgb(0xff0000)).Center().y, 360, 1);
    EXPECT_NEAR(boxOf(Rgb(0x00ff00)).Center().y, 360, 1);
    // An outline of 0.05 em at size 200 is 10 above and 10 below, so the blue box is 20 higher
    // than the red one.
    EXPECT_NEAR(boxOf(Rgb(0x0000ff)).Height() - boxOf(Rgb(0xff0000)).Height(), 20, 2);
}

TEST_F(LabelTest, SurvivesMalformedAndDeeplyNestedMarkup) {
    // Besides whole tags, these hold unfinished ones, half of a UTF-8 sequence, a lone joiner and
    // accent, one half of a flag and a zero byte.
    const std::vector<std::string> pieces = {
        "<",       ">",      "</",      "=",       "\"",       " ",         "\n",         "\r",
        "word",    "<b>",    "<u>",     "<i>",     "<size=0>", "<size=",    "-900",       "2000%",
        "</size>", "<link=", "<color=", "<sprite", "\xf0\x9f", "<noparse>", "</noparse>", "<sprite=0>",
        "\u200d",  "\u0301", "😀",      "🇳",       "\uffff",   "<br>",      "\t",         {'\0'}};
    // The fixed seed makes a failing round repeat.
    std::mt19937 random(7);
    Label& label = Make("", {});
    label.SetSprites({Sprite::FromBitmap(Bitmap(8, 8))});
    for (int round = 0; round < 400; ++round) {
        std::string text;
        for (int i = 0; i < round % 40; ++i) text += pieces[random() % pieces.size()];
        label.SetText(text);
        // Sizes of 0, 20 and 40, and boxes that may have no width or height, so that a division by
        // zero in the fitting would show as a value that is not finite.
        label.SetStyle({.size = float(random() % 3 * 20),
                        .align = Align(random() % 5),
                        .wrap = random() % 2 == 0,
                        .ellipsis = random() % 2 == 0,
                        .markup = true,
                        .outsideText = true});
        label.GetNode().SetSize({random() % 200, random() % 100});
        Renderer::BuildBatches();
        EXPECT_TRUE(std::isfinite(label.TextBounds().Width() + label.TextBounds().Height())) << text;
    }
    // Outside text raises no fault for missing characters, which leaves only sprites beyond the
    // sheet's one picture.
    for (const std::string& fault : TakeFaults()) EXPECT_THAT(fault, testing::HasSubstr("<sprite="));

    std::string deep;
    // 60000 tags stay open at once, a depth at which reading them by recursion could exhaust the
    // stack.
    for (int i = 0; i < 20000; ++i) deep += "<b><size=20><color=red>";
    label.SetText(deep + "x" + std::string(20000, '<'));
    // The "x" and each of the 20000 brackets, which open no tag and so count as text.
    EXPECT_EQ(label.CharacterCount(), 20001);
}

} // namespace
} // namespace Engine
