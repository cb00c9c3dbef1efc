/*
 * Checks the turn of a star as pure arithmetic, and the stars that a burst places on real nodes.
 * The node tests read the pool straight after `PlayStarBurst`, before any update, so they see only
 * prewarmed stars. Since ends and alphas are random, they check bounds and relations instead of
 * exact positions.
 */
#include "kit/widgets/StarFountain.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

TEST(StarFountainTest, AStarPutPartWayAlongHasTurnedItsShareAndTurnsAFreshShareOnTheRest) {
    // A quarter of the way along as it is put there.
    const StarStream::Star fresh{.spin = 60, .life = 2};
    const StarStream::Star placed{.spin = 60, .life = 2, .firstAge = 0.5f, .restSpin = -40};
    // Half-way, OutQuad gives 0.75 and Linear 0.5. The fresh star has then turned 45 or 30, the
    // placed one 15 - 22.5 = -7.5 or 15 - 15 = 0.
    for (const auto& [turn, freshHalfWay, placedHalfWay] :
         {std::tuple{Ease::OutQuad, 45.0f, 15 - 0.75f * 40 * 0.75f}, {Ease::Linear, 30.0f, 15 - 0.75f * 40 * 0.5f}}) {
        SCOPED_TRACE(int(turn));
        EXPECT_FLOAT_EQ(StarFountain::TurnOf(fresh, 0, turn), 0);
        EXPECT_FLOAT_EQ(StarFountain::TurnOf(fresh, 0.5f, turn), freshHalfWay);
        EXPECT_FLOAT_EQ(StarFountain::TurnOf(fresh, 1, turn), 60);
        EXPECT_FLOAT_EQ(StarFountain::TurnOf(placed, 0.25f, turn), 15);
        // 0.625 lies midway between the placing at 0.25 and the end at 1.
        EXPECT_FLOAT_EQ(StarFountain::TurnOf(placed, 0.625f, turn), placedHalfWay);
        EXPECT_FLOAT_EQ(StarFountain::TurnOf(placed, 1, turn), 15 - 30);
    }
}

struct StarAreaTest : SceneTest {};

TEST_F(StarAreaTest, EachSideOfNoSizeTakesItsOwnStandInAndEveryStarEndsOnTheEdgeOfThatArea) {
    // Each pair is the size given to the node and the area that the stars should cross.
    for (const auto& [size, area] : {std::pair{Vec2(1000, 0), Vec2(1000, 600)},
                                     {Vec2(0, 200), Vec2(800, 200)},
                                     {Vec2(0, 0), Vec2(800, 600)},
                                     {Vec2(1000, 200), Vec2(1000, 200)}}) {
        Node& node = root.AddChild("Stars");
        node.SetSize(size);
        StarFountain& stars = node.Add<StarFountain>(StarOptions{.sprite = Sprite::FromBitmap(Bitmap(1, 1))});
        stars.PlayStarBurst();
        // `Prewarm` places at least 25; without this check an empty pool would pass the count
        // below.
        ASSERT_GE(stars.Stars().size(), 25u);
        const auto offTheEdge = std::ranges::count_if(stars.Stars(), [area](const StarStream::Star& star) {
            // On the edge the larger of |x| / width and |y| / height is 0.5, so twice that less 1
            // is 0. In 1000 by 600, (500, 120) gives 0.5 and 0.2, hence 0.
            return std::abs(std::max(std::abs(star.end.x) / area.x, std::abs(star.end.y) / area.y) * 2 - 1) > 1e-3f;
        });
        EXPECT_EQ(offTheEdge, 0) << "of " << stars.Stars().size() << " in " << size.x << " x " << size.y;
        node.Destroy();
    }
}

TEST_F(StarAreaTest, StarsThatKeepTheirLookStartAtANearlyWholeAlphaAndTheOthersAtAWholeOne) {
    for (const bool keep : {false, true}) {
        Node& node = root.AddChild("Stars");
        StarFountain& stars = node.Add<StarFountain>(
            StarOptions{.sprite = Sprite::FromBitmap(Bitmap(1, 1)), .disableEndFadeAndScale = keep});
        stars.PlayStarBurst();
        ASSERT_GE(stars.Stars().size(), 25u);
        // Reads the alpha stored in the star, not the drawn one: the fade comes from `LookOf` and
        // does not touch this value.
        for (const StarStream::Star& star : stars.Stars()) {
            if (keep) EXPECT_TRUE(star.alpha >= 0.9f && star.alpha <= 1) << star.alpha;
            else EXPECT_EQ(star.alpha, 1);
        }
        node.Destroy();
    }
}

} // namespace
} // namespace Kit
