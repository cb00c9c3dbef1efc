/*
 * Turns a card on a bare node and checks which face shows and how often `onTurned` is raised,
 * whether the turn runs out, is killed, is overtaken or is completed early. The sprites share one
 * blank bitmap and are told apart by name alone.
 */
#include "kit/cards/PlayingCard.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct CardScriptTest : SceneTest {
    CardScriptTest() {
        Node& node = root.AddChild("Card");
        image = node.Add<Image>(Named("back"));
        card = node.Add<CardScript>();
        card->onTurned.Add(&*card, [this] { ++turned; });
    }

    Sprite Named(std::string name) const { return Sprite(sheet.GetTexture(), std::move(name)); }
    std::string Shown() const { return image->GetSprite().Name(); }

    const Sprite sheet = Sprite::FromBitmap(Bitmap(1, 1));
    Ref<Image> image;
    Ref<CardScript> card;
    int turned = 0;
};

constexpr FlipTiming turnUp{.seconds = 0.45f, .faceAt = 0.22f};
constexpr FlipTiming turnDown{.seconds = 0.3f, .faceAt = 0.1f};

TEST_F(CardScriptTest, AFlipPutsItsFaceOnPartWayAndEndsFlat) {
    card->OnFlipMethod(Named("AS"), turnUp);
    // The face is due at 0.22 s: it is still to come at 0.15 s and on at 0.3 s. By 0.6 s the turn
    // of 0.45 s is over.
    Seconds(0.15);
    EXPECT_EQ(Shown(), "back");
    Seconds(0.15);
    EXPECT_EQ(Shown(), "AS");
    Seconds(0.3);
    EXPECT_EQ(card->GetNode().Tilt().y, 0);
    EXPECT_EQ(turned, 1);
}

// A table covered, or a hand cleared, while a card still turns: the face it was turning to must not come after.
TEST_F(CardScriptTest, AFlipKilledOrOvertakenNeverShowsItsFace) {
    Tween flip = card->OnFlipMethod(Named("AS"), turnUp);
    Seconds(0.1);
    flip.Kill();
    Seconds(1);
    EXPECT_EQ(Shown(), "back");

    card->OnFlipMethod(Named("KH"), turnUp);
    Seconds(0.05);
    card->OnFlipMethod(Named("back"), turnDown);
    Seconds(1);
    EXPECT_EQ(Shown(), "back");
    // Neither turn to a face counts; the one raise comes from the turn to the back.
    EXPECT_EQ(turned, 1);
}

TEST_F(CardScriptTest, AFlipEndedAtOnceStillShowsItsFace) {
    // `Kill(true)` completes the turn, so its completion handler puts the face on; the later wait
    // would show up a timer that still fired.
    card->OnFlipMethod(Named("QD"), turnUp).Kill(true);
    Frames(2);
    EXPECT_EQ(Shown(), "QD");
    Seconds(1);
    EXPECT_EQ(turned, 1);
}

} // namespace
} // namespace Kit
