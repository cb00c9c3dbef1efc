/*
 * Tests the planning of a smaller page, the pixels made from a plan, and the screen scale, using
 * small pages whose layouts can be worked out by hand.
 */
#include "engine/content/DrawnPages.h"

#include "engine/testing/SceneTest.h"

namespace Engine {
namespace {

TEST(DrawnPages, APageIsMadeAnewOnlyWhenAPictureShrinksAndTheNewOneIsSmaller) {
    const PagePiece own{{2, 2, 100, 50}, 100, 50};
    EXPECT_FALSE(PageLayout::Plan(128, 64, {own}));
    // Smaller, but shelves as wide as a page of 64 take more than the page's pixels.
    EXPECT_FALSE(PageLayout::Plan(64, 64, {{{0, 0, 60, 2}, 60, 1}, {{0, 2, 60, 2}, 60, 1}, {{0, 4, 60, 60}, 60, 60}}));

    // The first cell is 104x54 with its margins and the third piece's is 14x29, so they share a
    // shelf and end at 118. The second piece's cell would end at 132, past 128, and starts a shelf
    // at 54.
    const std::optional<PageLayout> layout =
        PageLayout::Plan(128, 64, {own, {{2, 56, 10, 6}, 10, 6}, {{106, 2, 20, 50}, 10, 25}});
    ASSERT_TRUE(layout);
    // The tallest first, each 2 inside its margin.
    EXPECT_EQ(layout->places[0], (PixelRect{2, 2, 100, 50}));
    EXPECT_EQ(layout->places[2], (PixelRect{106, 2, 10, 25}));
    EXPECT_EQ(layout->places[1], (PixelRect{2, 56, 10, 6}));
    // The widest shelf, not the page's 128. With a height of 54 + 10 that is 7552 pixels against
    // 8192.
    EXPECT_EQ(layout->width, 118);
    EXPECT_EQ(layout->height, 64);

    // A piece 12 wide cannot come from a picture 10 wide.
    EXPECT_THROW(PageLayout::Plan(128, 64, {{{0, 0, 10, 10}, 12, 10}}), std::invalid_argument);
}

TEST(DrawnPages, EachPieceKeepsItsPixelsWithItsEdgesRepeatedAroundIt) {
    // Blue at 0, 0 of 4x4, and a red and green half at 4, 0 of 8x4, made 4x2.
    Bitmap page(12, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x) page.Set(x, y, x < 4 ? Rgb(0x0000ff) : x < 8 ? Rgb(0xff0000) : Rgb(0x00ff00));
    const std::vector<PagePiece> pieces{{{0, 0, 4, 4}, 4, 4}, {{4, 0, 8, 4}, 4, 2}};
    // Planned for 12x24 although the page is 12x4: with margins the cells are 8x8 and 8x6, which
    // stack to 8x14, or 112 pixels. That is more than the 48 of the real page, which would give no
    // layout.
    const std::optional<PageLayout> layout = PageLayout::Plan(12, 24, pieces);
    ASSERT_TRUE(layout);
    const Bitmap made = layout->Make(page, pieces);
    ASSERT_EQ(made.width, layout->width);

    const PixelRect blue = layout->places[0], halves = layout->places[1];
    // Runs over the margin too, corners included.
    for (int y = blue.y - 2; y < blue.y + blue.height + 2; ++y)
        for (int x = blue.x - 2; x < blue.x + blue.width + 2; ++x)
            EXPECT_EQ(made.At(x, y), Rgb(0x0000ff)) << x << "," << y;
    for (int y = halves.y - 2; y < halves.y + halves.height + 2; ++y) {
        // Each made column averages two of one colour, so red and green stay unmixed: columns 0
        // and 1 are red, 2 and 3 green. The outer two checks are the far edges of the margins.
        EXPECT_EQ(made.At(halves.x - 2, y), Rgb(0xff0000));
        EXPECT_EQ(made.At(halves.x + 1, y), Rgb(0xff0000));
        EXPECT_EQ(made.At(halves.x + 2, y), Rgb(0x00ff00));
        EXPECT_EQ(made.At(halves.x + 5, y), Rgb(0x00ff00));
    }
}

TEST(DrawnPages, TheScreenScaleIsItsLargerSideOverTheReferenceWindows) {
    for (const auto& [width, height, scale] : {std::tuple{1920, 1080, 1.0f},
                                               {2560, 1440, 4 / 3.0f},
                                               {1920, 1200, 1200 / 1080.0f},
                                               {3440, 1440, 3440 / 1920.0f},
                                               {1080, 1920, 1920 / 1080.0f},
                                               {1600, 900, 1600 / 1920.0f}}) {
        DrawnSizes::SetScreen(width, height);
        EXPECT_FLOAT_EQ(DrawnSizes::ScreenScale(), scale) << width << "x" << height;
    }
    // An empty screen is ignored, so the scale of the last case above, 1600x900, is still there.
    DrawnSizes::SetScreen(0, 0);
    EXPECT_FLOAT_EQ(DrawnSizes::ScreenScale(), 1600 / 1920.0f);
    // The scale outlives the test, so it is put back to 1.
    DrawnSizes::SetScreen(DrawnSizes::referenceWidth, DrawnSizes::referenceHeight);
}

} // namespace
} // namespace Engine
