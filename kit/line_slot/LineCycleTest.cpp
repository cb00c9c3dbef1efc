/*
 * Plays `CycleCombinations` on reels built for the test and checks when it shows and hides two
 * combinations. `Cycle` starts the routine with callbacks that append to `events`, and `Run` steps
 * the frames and advances `elapsed`, which stamps each event. A test therefore starts the cycle
 * first and then runs it.
 */
#include "kit/line_slot/LineCycle.h"

#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"

namespace Kit::LineSlot {
namespace {

struct CombinationCycleTest : SceneTest {
    CombinationCycleTest() {
        const std::string manifest = R"({"format": 1, "pages": [{"file": "pages/0.png", "width": 4, "height": 4}],
            "sprites": {"symbol/0": {"page": 0, "rect": [0, 0, 4, 4], "size": [40, 40]}}})";
        const std::string bytes =
            Samples::Zip({{"manifest.json", manifest}, {"pages/0.png", Bitmap(4, 4, Rgb(0xffffff)).EncodePng()}});
        Assets::Mount(root, *Bundle::FromMemory(bytes));
        reels = Reels::Build(root);
    }
    ~CombinationCycleTest() override {
        // Faults about missing assets are let through, as the bundle holds a single sprite; one
        // with another beginning fails the test.
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no")) << fault;
    }

    /// Runs the cycle of two combinations, 1 s each with a rest of 0.5 s and 1 s between passes, and writes down what
    /// it shows and hides at whole tenths of a second.
    RoutineHandle Cycle(std::function<bool()> endsAfterPass) {
        const std::vector<WaysWin> wins{{.cells = {{0, 0}, {1, 1}}, .payout = 1}, {.cells = {{2, 4}}, .payout = 2}};
        const auto note = [this](std::string what) {
            events.push_back(fmt::format("{} {:.1f}", what, std::round(elapsed * 10) / 10));
        };
        return reels->StartRoutine(
            CycleCombinations(*reels, wins,
                              {.showSeconds = 1,
                               .restSeconds = 0.5f,
                               .passSeconds = 1,
                               .endsAfterPass = std::move(endsAfterPass),
                               .shown = [note](const WaysWin& win) { note(fmt::format("show {}", win.payout)); },
                               .hidden = [note](const WaysWin& win) { note(fmt::format("hide {}", win.payout)); },
                               .passed = [note] { note("pass"); }}));
    }
    void Run(double seconds) {
        // `elapsed` grows after the frame, so an event carries the time before its frame. The 1e-9
        // keeps rounding in the sum from adding a frame.
        for (double end = elapsed + seconds; elapsed < end - 1e-9; elapsed += frameSeconds) Frames();
    }

    Ref<Reels> reels;
    std::vector<std::string> events;
    double elapsed = 0;
};

TEST_F(CombinationCycleTest, ManualPlayGoesRoundAgainAfterThePauseUntilStopped) {
    RoutineHandle cycle = Cycle({});
    // Each combination takes 1 + 0.5 s and the pause 1 s, so the second round starts at 4.0 and
    // its first hide would come at 5.5, after this run.
    Run(5.2);
    EXPECT_EQ(events, (std::vector<std::string>{"show 1 0.0", "hide 1 1.5", "show 2 1.5", "hide 2 3.0", "pass 3.0",
                                                "show 1 4.0"}));
    cycle.Stop();
    Run(5);
    // Without the stop, the hide due at 5.5 would be a seventh event.
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(CombinationCycleTest, APassThatEndsTheCycleShowsEachCombinationOnce) {
    RoutineHandle cycle = Cycle([] { return true; });
    Run(8);
    EXPECT_EQ(events, (std::vector<std::string>{"show 1 0.0", "hide 1 1.5", "show 2 1.5", "hide 2 3.0", "pass 3.0"}));
    EXPECT_FALSE(cycle.IsRunning());
}

} // namespace
} // namespace Kit::LineSlot
