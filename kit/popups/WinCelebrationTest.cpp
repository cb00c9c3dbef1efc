/*
 * Checks the choice of a tier on plain numbers, and the skip and the count on a scene whose time
 * the tests step. `Standing` is a small popup around `StandUntilSkipped`: its routine shows the
 * node, waits and hides it, so the end of the wait can be read from `IsShowing`.
 */
#include "kit/popups/WinCelebration.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

TEST(HighestTier, AWinTakesTheHighestTierItReaches) {
    const std::array<double, 3> from = {5, 10, 20};
    // Both sides of the thresholds: 9.99 misses 10 and stays at index 0, 10 itself gives index 1,
    // and 19.5 has not reached 20.
    const std::pair<double, std::optional<std::size_t>> cases[] = {
        {0, std::nullopt}, {4.99, std::nullopt}, {5, 0}, {9.99, 0}, {10, 1}, {19.5, 1}, {20, 2}, {1000, 2},
    };
    for (const auto& [ratio, tier] : cases)
        EXPECT_EQ(HighestTier(from, [ratio](double threshold) { return ratio >= threshold; }), tier) << ratio;
    // With no tiers the loop never runs, so even a test that accepts everything finds none.
    EXPECT_EQ(HighestTier(std::vector<double>{}, [](double) { return true; }), std::nullopt);
}

/// A popup that stands until it is skipped or its time is up.
class Standing : public WinCelebration {
public:
    explicit Standing(Node& popup) : WinCelebration(popup) {}

    Routine Show(double seconds) {
        // Cleared before the wait, or a second show would end at once on the skip of the first.
        skipped = false;
        popup->SetActive(true);
        co_await StandUntilSkipped(seconds);
        popup->SetActive(false);
    }
};

struct WinCelebrationTest : SceneTest {
    Standing& popup = root.Add<Standing>(root.AddChild("Popup"));
};

TEST_F(WinCelebrationTest, ASkipEndsTheStandBeforeItsTimeAndTheNextShowStandsItsTimeAgain) {
    int skips = 0;
    popup.onSkipped.Add(&popup, [&skips] { ++skips; });
    popup.StartRoutine([this] { return popup.Show(3); });
    Seconds(1);
    EXPECT_TRUE(popup.IsShowing());
    popup.Skip();
    Frames(2);
    EXPECT_FALSE(popup.IsShowing()) << "the skip did not end the stand";
    EXPECT_TRUE(popup.WasSkipped());
    EXPECT_EQ(skips, 1);

    popup.StartRoutine([this] { return popup.Show(3); });
    // Just short of the 3 s stand; the 0.2 s further down carry it to 3.1 s.
    Seconds(2.9);
    EXPECT_TRUE(popup.IsShowing()) << "the earlier skip cut the next show short";
    EXPECT_FALSE(popup.WasSkipped());
    Seconds(0.2);
    EXPECT_FALSE(popup.IsShowing());
}

TEST_F(WinCelebrationTest, ACountRestartedEndsTheEarlierOneWhereItStands) {
    WinCount count;
    std::vector<double> first, second;
    count.Start(&popup, 100, 1, [&first](double shown) { first.push_back(shown); });
    Seconds(0.5);
    ASSERT_FALSE(first.empty());
    const double stoodAt = first.back();
    EXPECT_GT(stoodAt, 0);
    EXPECT_LT(stoodAt, 100);
    bool ended = false;
    count.Start(&popup, 40, 1, [&second](double shown) { second.push_back(shown); }).OnComplete([&ended] {
        ended = true;
    });
    Seconds(0.3);
    // The first count had half a second left, so it would have written again during these 0.3 s
    // had it run on.
    EXPECT_EQ(first.back(), stoodAt) << "the earlier count went on writing";
    EXPECT_TRUE(count.IsCounting());
    // At 0.3 s of 1 s the count is still under way, so the final 40 and the completion both have
    // to come from this call.
    count.Finish();
    EXPECT_TRUE(ended);
    EXPECT_EQ(second.back(), 40);
    EXPECT_FALSE(count.IsCounting());
}

} // namespace
} // namespace Kit
