/*
 * Plays particles in a test scene and checks their number and the fate of their node as time
 * passes.
 */
#include "engine/render/Particles.h"

#include "engine/testing/SceneTest.h"

namespace Engine {
namespace {

using ParticlesTest = SceneTest;

TEST_F(ParticlesTest, EmitForTheirDurationAndThenTakeTheNodeWithThem) {
    const Ref<Particles> sparks = root.AddChild("Sparks").Add<Particles>(
        ParticleOptions{.burst = 10, .rate = 25, .duration = 1, .life = 2, .destroyWhenDone = true});
    EXPECT_EQ(sparks->Count(), 10);
    Seconds(1.5);
    // The burst of 10 still lives, and one second at 25 has added 25, give or take a carried
    // fraction.
    EXPECT_NEAR(sparks->Count(), 35, 1);
    Seconds(1);
    EXPECT_TRUE(sparks->IsPlaying());
    Seconds(0.6);
    // The last particles start at about 1 second and live for 2, so by 3.1 the node is gone.
    EXPECT_FALSE(sparks);
}

TEST_F(ParticlesTest, StayUnderTheirLimitAndStartAfreshWhenShownAgain) {
    Node& node = root.AddChild("Coins");
    Particles& coins = node.Add<Particles>(ParticleOptions{.burst = 3, .rate = 1e6f, .maxCount = 50});
    Frames(3);
    EXPECT_EQ(coins.Count(), 50);
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(coins.Count(), 3);
}

} // namespace
} // namespace Engine
