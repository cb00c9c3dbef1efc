/*
 * Plays short runs of lettered pictures and compares the letters seen, one for each tenth of a
 * second, with the expected string.
 */
#include "kit/slot_controller/FrameAnimation.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Controller {
namespace {

struct FrameAnimationTest : SceneTest {
    /// A picture for each letter, a tenth of a second each.
    Controller::Frames Letters(std::string_view names) const {
        // Three letters give a speed of 1.25, and 3 / 24 / 1.25 is 0.1 seconds.
        Controller::Frames frames{.AnimationSpeed = float(names.size()) / 2.4f};
        for (const char name : names) frames.textureArray.emplace_back(sheet.GetTexture(), std::string(1, name));
        return frames;
    }

    /// What shows in the middle of each of the next tenths of a second.
    std::string Watch(int steps) {
        std::string seen;
        for (int step = 0; step < steps; ++step) {
            // Looking midway keeps the sample clear of the moment when the picture changes.
            Frames(3);
            seen += image.GetSprite().Name();
            Frames(3);
        }
        return seen;
    }

    Sprite sheet = Sprite::FromBitmap(Bitmap(1, 1));
    // The dash is on the image before the animation is added, so it is the rest picture.
    Image& image = root.AddChild("Symbol").Add<Image>(Sprite(sheet.GetTexture(), "-"));
};

TEST_F(FrameAnimationTest, ARunEndsOnItsLastFrameAndStartsAgainOnlyAfterAStop) {
    FrameAnimation& animation = FrameAnimation::On(image, Letters("abc"), false);
    animation.StartAnimation();
    EXPECT_EQ(Watch(5), "aabcc");
    EXPECT_FALSE(animation.IsPlaying());
    // Only rewinds the index, as the ended run's state is still PLAYING.
    animation.StartAnimation();
    EXPECT_EQ(Watch(1), "c");
    animation.StopAnimation();
    EXPECT_EQ(Watch(1), "-");
}

TEST_F(FrameAnimationTest, ABorrowedSequenceGivesWayToItsOwnLoop) {
    FrameAnimation& animation = FrameAnimation::On(image, Letters("ab"));
    animation.delayBetweenLoop = 0.2f;
    animation.PlaySequence(Letters("xyz"), false);
    EXPECT_EQ(Watch(5), "xxyzz");
    animation.ResetToFirstFrame();
    // The borrowed run has ended, so the reset alone would leave the dash on show.
    animation.Restart();
    // The first b keeps its own tenth and the pause's two.
    EXPECT_EQ(Watch(7), "aabbbab");
}

} // namespace
} // namespace Kit::Controller
