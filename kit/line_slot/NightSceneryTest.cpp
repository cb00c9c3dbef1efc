/*
 * Checks when night falls and lifts, and reads which sprites were requested from the faults that
 * missing pictures leave.
 */
#include "kit/line_slot/NightScenery.h"

#include "engine/testing/SceneTest.h"

namespace Kit::LineSlot {
namespace {

struct NightSceneryTest : SceneTest {
    // `Build` looks the image up by the default node name, so the child must bear it.
    NightSceneryTest() { root.AddChild("Scenery").Add<Image>(); }
    /// The pictures asked for so far, which a game's bundle would hold.
    std::vector<std::string> Asked() {
        std::vector<std::string> names;
        // Taking the faults clears them, so a second call lists just what was asked for since the
        // first.
        for (const std::string& fault : TakeFaults())
            for (const char* name : {"\"dusk\"", "\"day\""})
                if (fault.find(name) != std::string::npos) names.emplace_back(name);
        return names;
    }
};

TEST_F(NightSceneryTest, NightFallsAfterItsDelayAndADayInBetweenCallsItOff) {
    NightScenery& night = NightScenery::Build(root, {.day = "day", .night = "dusk", .after = 2});
    night.Fall();
    Seconds(1.9);
    EXPECT_FALSE(night.IsNight());
    Seconds(0.2);
    EXPECT_TRUE(night.IsNight());
    EXPECT_EQ(Asked(), std::vector<std::string>{"\"dusk\""});

    night.Lift();
    night.Fall();
    Seconds(1);
    night.Lift();
    Seconds(3);
    EXPECT_FALSE(night.IsNight());
    // Both lifts set the day, and no dusk stands between them: the second night was called off 1 s
    // into its 2.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"\"day\"", "\"day\""}));
}

TEST_F(NightSceneryTest, WithoutADelayNightFallsAtOnce) {
    NightScenery& night = NightScenery::Build(root, {.day = "day", .night = "dusk"});
    night.Fall();
    EXPECT_TRUE(night.IsNight());
    EXPECT_EQ(Asked(), std::vector<std::string>{"\"dusk\""});
}

} // namespace
} // namespace Kit::LineSlot
