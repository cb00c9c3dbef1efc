#include "engine/render/AreaScale.h"

#include "engine/testing/SceneTest.h"

namespace Engine {
namespace {

Bitmap Checkerboard(int side) {
    Bitmap board(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) board.Set(x, y, (x + y) % 2 ? Color::White : Color::Black);
    return board;
}

Bitmap Scaled(const Bitmap& from, int width, int height) {
    Bitmap to(width, height);
    ScaleDownInto(from, {0, 0, from.width, from.height}, to, {0, 0, width, height});
    return to;
}

TEST(AreaScale, ACheckerboardAveragesToGreyAtAnyRatio) {
    // A filter that samples a few texels would show black and white squares, or stripes. At a ratio that is not whole
    // a pixel covers a little more of one colour than of the other.
    for (const auto [side, leeway] : {std::pair{8, 1}, {4, 1}, {1, 1}, {5, 12}, {3, 6}}) {
        const Bitmap grey = Scaled(Checkerboard(16), side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Color pixel = grey.At(x, y);
                EXPECT_NEAR(pixel.r * 255, 127.5, leeway) << side << " at " << x << "," << y;
                EXPECT_EQ(pixel.r, pixel.g);
                EXPECT_FLOAT_EQ(pixel.a, 1);
            }
        }
    }
}

TEST(AreaScale, AnEdgeStaysWhereItWas) {
    // Black up to 12 of 40 columns, white after: at a quarter, 3 of 10; at a fifth, 2.4 of 8.
    Bitmap edge(40, 6, Color::White);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x) edge.Set(x, y, Color::Black);

    const Bitmap quarter = Scaled(edge, 10, 3);
    for (int x = 0; x < 10; ++x) EXPECT_FLOAT_EQ(quarter.At(x, 1).r, x < 3 ? 0 : 1) << x;

    const Bitmap fifth = Scaled(edge, 8, 2);
    EXPECT_FLOAT_EQ(fifth.At(1, 0).r, 0);
    EXPECT_NEAR(fifth.At(2, 0).r * 255, 0.6 * 255, 1);
    EXPECT_FLOAT_EQ(fifth.At(3, 0).r, 1);
}

TEST(AreaScale, ClearPixelsLendNoColour) {
    Bitmap half(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) half.Set(x, y, Color{1, 0, 0, 1});
    const Color pixel = Scaled(half, 1, 1).At(0, 0);
    EXPECT_FLOAT_EQ(pixel.r, 1);
    EXPECT_FLOAT_EQ(pixel.g, 0);
    EXPECT_NEAR(pixel.a * 255, 127.5, 1);
    EXPECT_EQ(Scaled(Bitmap(4, 4), 2, 2).At(1, 1), Color::Clear);
}

TEST(AreaScale, WritesOnlyItsTargetAndRefusesToGrow) {
    const Bitmap board = Checkerboard(8);
    Bitmap page(6, 6, Color::White);
    ScaleDownInto(board, {2, 2, 4, 4}, page, {1, 1, 2, 2});
    EXPECT_EQ(page.At(0, 0), Color::White);
    EXPECT_EQ(page.At(3, 3), Color::White);
    EXPECT_NEAR(page.At(1, 2).r * 255, 127.5, 1);

    EXPECT_THROW(ScaleDownInto(board, {0, 0, 2, 2}, page, {0, 0, 3, 3}), std::invalid_argument);
    EXPECT_THROW(ScaleDownInto(board, {4, 4, 8, 8}, page, {0, 0, 2, 2}), std::invalid_argument);
    EXPECT_THROW(ScaleDownInto(board, {0, 0, 4, 4}, page, {5, 5, 2, 2}), std::invalid_argument);
}

} // namespace
} // namespace Engine
