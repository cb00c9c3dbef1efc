/*
 * Runs a ring of six items through simulated time and checks which lights show, which items were
 * visited and when the run ends. `Run` chains `Spin` and `Land` in one routine, as a game would,
 * and sets a flag at the end. The tests read that flag between waits placed off the moments at
 * which steps fall.
 */
#include "kit/line_slot/SelectorRing.h"

#include "engine/testing/SceneTest.h"

namespace Kit::LineSlot {
namespace {

struct SelectorRingTest : SceneTest {
    /// Six items whose ids are 10 and on.
    SelectorRingTest() {
        for (int index = 0; index < 6; ++index) {
            Node& item = root.AddChild(fmt::format("Item{}", index));
            ring.Add({.id = 10 + index, .node = item, .selector = item.AddChild("Light")});
        }
        // Puts out the lights of the newly added items, so that each test starts dark at index 0.
        ring.Reset();
    }

    /// The items whose light shows.
    std::vector<int> LitItems() const {
        std::vector<int> lit;
        for (std::size_t index = 0; index < ring.Items().size(); ++index)
            if (ring.Items()[index].selector->IsActive()) lit.push_back(int(index));
        return lit;
    }

    /// With `counted`, each step is one of the game's own that moves the light as the ring's does and keeps the item
    /// it came to.
    void Run(RingRunOptions options, std::function<bool()> ready, int lands, bool& done, bool counted = true) {
        // Without `counted` the options carry no step, so the ring moves its light itself and
        // `visited` stays empty.
        if (counted)
            options.step = [this, backwards = options.backwards] {
                ring.Step(backwards);
                visited.push_back(ring.Lit()->id - 10);
            };
        // `done` is written when the routine ends, so the caller's flag has to live until then.
        root.Add<Component>().StartRoutine([this, options, ready, lands, &done]() -> Routine {
            co_await ring.Spin(options, ready);
            co_await ring.Land(options, [lands](const RingItem& item) { return item.id == lands; });
            done = true;
        });
    }

    SelectorRing ring;
    std::vector<int> visited;
};

TEST_F(SelectorRingTest, TheLightRunsItsLapsAndOnUntilReadyThenLandsOnTheFirstItemNamed) {
    bool ready = false, done = false;
    Run({.stepSeconds = 0.1, .laps = 1, .landingSeconds = 0.5}, [&ready] { return ready; }, 13, done);
    Seconds(0.55);
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5, 0})) << "one lap, from the first item on";
    EXPECT_EQ(LitItems(), std::vector<int>{0}) << "one light at a time";
    // Steps at 0.6, 0.7 and 0.8 s join the six of the lap. `ready` is looked at only after a
    // step's wait, so the landing begins at about 0.9 s, with index 4, and reaches index 3 five
    // steps of 0.5 s later.
    Seconds(0.3);
    EXPECT_EQ(visited.size(), 9u) << "it goes on at the same pace while the answer is awaited";
    ready = true;
    Seconds(0.15);
    const std::size_t landingFrom = visited.size();
    Seconds(0.3);
    EXPECT_FALSE(done);
    EXPECT_LE(visited.size(), landingFrom + 1) << "the landing steps every 0.5 s";
    Seconds(3);
    ASSERT_TRUE(done);
    EXPECT_EQ(visited.back(), 3);
    EXPECT_EQ(LitItems(), std::vector<int>{3}) << "the light stays on the item it landed on";
    ASSERT_NE(ring.Lit(), nullptr);
    EXPECT_EQ(ring.Lit()->id, 13);
}

TEST_F(SelectorRingTest, BackwardsItStartsAtTheLastItemAndHoldsWhereItLands) {
    bool done = false;
    Run({.stepSeconds = 0.1, .laps = 1, .backwards = true, .landingSeconds = 0.1, .holdSeconds = 1}, {}, 14, done,
        false);
    // No time has passed: the first step is taken at once, before any wait.
    EXPECT_EQ(LitItems(), std::vector<int>{5});
    Seconds(0.55);
    EXPECT_EQ(LitItems(), std::vector<int>{0}) << "one lap backwards";
    // The landing steps to 5 at 0.6 s and to 4, whose id is 14, at 0.7 s. The hold of 1 s then
    // ends at 1.7 s, between the last two samples.
    Seconds(0.2);
    EXPECT_EQ(LitItems(), std::vector<int>{4}) << "landed on the second step of the last lap";
    EXPECT_FALSE(done) << "the light holds for its time";
    Seconds(0.8);
    EXPECT_FALSE(done);
    Seconds(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(LitItems(), std::vector<int>{4});
}

// A ring that has no item of the answer: one lap, and the light either stays on the item it came to or goes out.
TEST_F(SelectorRingTest, ALandingThatFindsNoItemEndsAfterOneLap) {
    struct Case {
        bool goesOut;
        std::vector<int> lit;
        double lasts;
    };
    // Six steps have five waits between them, 0.5 s. Going out adds the wait after the sixth and
    // `missSeconds`: 0.6 + 0.2 = 0.8 s. `done` is sampled 0.08 s before and after each time.
    for (const Case& test : {Case{false, {0}, 0.5}, Case{true, {}, 0.8}}) {
        // The case before left the light on, and each case counts from a dark ring at index 0.
        ring.Reset();
        visited.clear();
        bool done = false;
        Run({.stepSeconds = 0.1, .laps = 0, .landingSeconds = 0.1, .missGoesOut = test.goesOut, .missSeconds = 0.2}, {},
            99, done);
        Seconds(test.lasts - 0.08);
        EXPECT_FALSE(done) << "goes out: " << test.goesOut;
        Seconds(0.16);
        EXPECT_TRUE(done) << "goes out: " << test.goesOut;
        EXPECT_EQ(visited.size(), 6u) << "goes out: " << test.goesOut;
        EXPECT_EQ(LitItems(), test.lit) << "goes out: " << test.goesOut;
    }
}

TEST_F(SelectorRingTest, AShorterRingHidesTheItemsItNoLongerHas) {
    ring.Step(false);
    ring.Step(false);
    ring.Step(false);
    // The light is on index 3, the first one cut off, so the ring resets. The step back then goes
    // from 0 to (0 + 2) % 3 = 2.
    ring.Keep(3);
    ASSERT_EQ(ring.Items().size(), 3u);
    EXPECT_FALSE(root["Item4"].IsActive());
    EXPECT_TRUE(root["Item2"].IsActive());
    EXPECT_EQ(ring.Lit(), nullptr) << "the light was on an item that left the ring";
    ring.Step(true);
    EXPECT_EQ(LitItems(), std::vector<int>{2}) << "from the start again, backwards to the new last item";
    // Neither 0 nor the current size of 3 changes the ring.
    ring.Keep(0);
    ring.Keep(3);
    EXPECT_EQ(ring.Items().size(), 3u) << "outside the ring's size nothing changes";
}

} // namespace
} // namespace Kit::LineSlot
