/*
 * Checks `SettleIn` frame by frame: its peak, its landing on the rest, and that it neither stops a
 * move under way nor prevents more steps being appended.
 */
#include "kit/popups/Dialog.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct DialogTest : SceneTest {};

TEST_F(DialogTest, ASettlingCardPassesItsRestAndLandsOnItWhileWhatMovesItGoesOn) {
    Node& card = root.AddChild("Card");
    Tweens::MoveY(card, 300, 1);
    SettleIn(card, 1.4f, {.overshoot = 1.1f, .growSeconds = 0.2f, .settleSeconds = 0.1f, .settleEase = Ease::OutQuad});
    EXPECT_FLOAT_EQ(card.Scale().x, 0);
    float peak = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        peak = std::max(peak, card.Scale().x);
    }
    // 1.1 times the rest of 1.4 is 1.54; the tolerance covers a peak that falls between two
    // frames.
    EXPECT_NEAR(peak, 1.54f, 0.01f);
    EXPECT_FLOAT_EQ(card.Scale().x, 1.4f);
    EXPECT_FLOAT_EQ(card.Scale().y, 1.4f);
    // The move that was under way as it began has gone on, and ends where it was going.
    EXPECT_GT(card.Position().y, 100);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(card.Position().y, 300);
}

TEST_F(DialogTest, ACardThatSettlesOnAnUnevenRestKeepsItsProportionsAndGoesOnToWhatFollows) {
    Node& card = root.AddChild("Card");
    const Tween shown = SettleIn(card, Vec2(2, 1), {.overshoot = 1.2f, .growSeconds = 0.5f, .settleSeconds = 0.3f})
                            .AppendInterval(0.5f)
                            .Append(Tweens::Scale(card, 0.0f, 0.2f));
    Vec2 peak{0};
    // The frames must end inside the hold, which lasts from 0.8 to 1.3 seconds, for the scale to
    // be at rest below.
    for (int frame = 0; frame < 50; ++frame) {
        Frames();
        if (card.Scale().x > peak.x) peak = card.Scale();
    }
    EXPECT_NEAR(peak.x, 2.4f, 0.02f);
    EXPECT_NEAR(peak.y, 1.2f, 0.01f);
    EXPECT_FLOAT_EQ(card.Scale().x, 2);
    EXPECT_FLOAT_EQ(card.Scale().y, 1);
    EXPECT_TRUE(shown.IsActive());
    // The whole sequence takes 0.5 + 0.3 + 0.5 + 0.2 = 1.5 seconds, so this runs past its end.
    Seconds(0.7);
    EXPECT_FALSE(shown.IsActive());
    EXPECT_FLOAT_EQ(card.Scale().x, 0);
}

} // namespace
} // namespace Kit
