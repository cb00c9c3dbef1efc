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
    EXPECT_NEAR(peak, 1.54f, 0.01f);
    EXPECT_FLOAT_EQ(card.Scale().x, 1.4f);
    EXPECT_FLOAT_EQ(card.Scale().y, 1.4f);
    // The move that was under way as it began has gone on, and ends where it was going.
    EXPECT_GT(card.Position().y, 100);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(card.Position().y, 300);
}

} // namespace
} // namespace Kit
