/*
 * Checks the reels, the overlays laid on them and the cycles that show wins, by stepping scene
 * time and then reading node positions, sprite names and noted events. `ReelsTest` mounts a small
 * bundle of pictures under the root, and the other fixtures derive from it, so the pictures are in
 * place before their constructors build a grid. A reel test starts a reel, lets time pass and
 * compares where its column stands, mostly as a share of one pass. The cycle fixtures advance an
 * `elapsed` clock of their own together with the frames and compare what the callbacks noted with
 * the times that the options add up to.
 */
#include "kit/line_slot/Reels.h"

#include "kit/line_slot/LineCycle.h"
#include "kit/line_slot/Overlays.h"

#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"

namespace Kit::LineSlot {
namespace {

struct ReelsTest : SceneTest {
    ReelsTest() {
        // Only the ids 0 and 1 have a `symbol/` picture. `ring` is both a sprite and a sequence of
        // two frames, which gives the overlay tests something to play, and `halo` cuts the same
        // quarter of the page as `ring`.
        const std::string manifest = R"({"format": 1, "pages": [{"file": "pages/0.png", "width": 8, "height": 8}],
            "sprites": {"symbol/0": {"page": 0, "rect": [0, 0, 4, 4], "size": [40, 40]},
                        "symbol/1": {"page": 0, "rect": [4, 0, 4, 4], "size": [40, 40]},
                        "ring": {"page": 0, "rect": [0, 4, 4, 4], "size": [40, 40]},
                        "ring/1": {"page": 0, "rect": [4, 4, 4, 4], "size": [40, 40]},
                        "halo": {"page": 0, "rect": [0, 4, 4, 4], "size": [40, 40]}},
            "sequences": {"ring": {"fps": 24, "frames": [{"sprite": "ring"}, {"sprite": "ring/1"}]}}})";
        // The path of the page in the archive has to be the one that the manifest names.
        const std::string bytes =
            Samples::Zip({{"manifest.json", manifest}, {"pages/0.png", Bitmap(8, 8, Rgb(0xffffff)).EncodePng()}});
        Assets::Mount(root, *Bundle::FromMemory(bytes));
    }
    /// Whatever else a cabinet would have drawn.
    ~ReelsTest() override {
        // A missing picture is let through by the start of its message; a fault of any other kind
        // fails the test that raised it.
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no")) << fault;
    }

    /// How far the first reel has run of a pass, from 0 at its top to 1 at its bottom.
    float Share(const Reels& reels) const {
        // A column runs down from y = `top` to y = `bottom`. With 3 rows, 5 loop cells and a cell
        // height of 222 that is from 1776 to 666, so y = 1221 gives 555 / 1110 = 0.5. Nothing is
        // clamped: a column at rest, at y = 0, gives 1.6, so the share means something only during
        // a pass.
        const ReelOptions& options = reels.Options();
        const float top = options.cell.y * float(options.rows + options.motion.loopCells);
        const float bottom = options.cell.y * float(options.rows);
        return (top - reels.ColumnOf(0).Position().y) / (top - bottom);
    }
};

// Halfway through the lead of 0.6 s a cubic ease has covered 0.5 cubed, 0.125 of the pass, where
// an even run would have covered half. The next wait ends the lead and goes 0.25 s into a loop of
// 0.5 s, so the share is back at 0.5.
TEST_F(ReelsTest, ALeadStartsSlowlyFromTheLookOfRestAndGivesWayToTheLoop) {
    Reels& reels = Reels::Build(root, {.motion = {.loopSeconds = 0.5f, .leadSeconds = 0.6f}});
    reels.StartReel(0);
    EXPECT_FLOAT_EQ(Share(reels), 0);
    Seconds(0.3);
    EXPECT_LT(Share(reels), 0.25f);
    Seconds(0.3 + 0.25);
    EXPECT_NEAR(Share(reels), 0.5f, 0.05f);
    Seconds(2);
    EXPECT_TRUE(reels.IsTurning(0));
    EXPECT_TRUE(reels.MotionOf(0).IsActive());
}

TEST_F(ReelsTest, WithoutALeadTheLoopRunsEvenlyFromTheStart) {
    Reels& reels = Reels::Build(root, {.motion = {.loopSeconds = 0.5f}});
    reels.StartReel(0);
    Seconds(0.25);
    EXPECT_NEAR(Share(reels), 0.5f, 0.05f);
}

// The fall covers 1.2 + 0.25 = 1.45 cells in 0.35 s. After 0.34 s the column is about 0.21 cells
// below its place, past the 0.15 asked for. Fall and settle last 0.5 s together, and the second
// wait ends at 0.54 s. The one tween covers both, so it is still active at the dip.
TEST_F(ReelsTest, ALandingWithASettleGoesPastItsPlaceAndComesBack) {
    const ReelMotion motion{
        .landingSeconds = 0.35f, .landingEase = Ease::Linear, .landingDipCells = 0.25f, .settleSeconds = 0.15f};
    Reels& reels = Reels::Build(root, {.motion = motion});
    reels.StartReel(0);
    Seconds(0.3);
    const Tween landing = reels.StopReel(0);
    Seconds(0.34);
    EXPECT_LT(reels.ColumnOf(0).Position().y, -0.15f * reels.Options().cell.y);
    EXPECT_TRUE(landing.IsActive());
    Seconds(0.2);
    EXPECT_FLOAT_EQ(reels.ColumnOf(0).Position().y, 0);
    EXPECT_FALSE(landing.IsActive());
}

TEST_F(ReelsTest, AtAFixedSpeedEveryMoveTakesItsDistanceOverIt) {
    // A pass of 10 cells of 100 is 1000 units: 0.5 s at 2000 a second; a landing from 4 cells 0.2 s.
    const ReelMotion motion{.loopCells = 10,
                            .loopSeconds = 5,
                            .landingCells = 4,
                            .landingSeconds = 5,
                            .landingEase = Ease::Linear,
                            .unitsPerSecond = 2000};
    // If the loop's 5 s counted, the share after 0.25 s would be 0.05 and not 0.5, so the samples
    // tell the two ways of timing apart.
    Reels& reels = Reels::Build(root, {.cell = {100, 100}, .motion = motion});
    reels.StartReel(0);
    Seconds(0.25);
    EXPECT_NEAR(Share(reels), 0.5f, 0.05f);
    const Tween landing = reels.StopReel(0);
    Seconds(0.1);
    // Halfway down from 400. The tolerance of 20 units is 0.01 s of travel at this speed.
    EXPECT_NEAR(reels.ColumnOf(0).Position().y, 200, 20);
    Seconds(0.12);
    EXPECT_FALSE(landing.IsActive());
}

// `over` is held by reference while the routine is suspended, so the flag must outlive the wait;
// `wait` is taken by value and lives in the coroutine itself.
Routine Note(WaitUntil wait, bool& over) {
    co_await wait;
    over = true;
}

// Upwards the share falls from 1 to 0, so 0.1 s into a pass of 0.5 s it is 0.8. Reel 1 runs the
// usual way beside it and shows that the direction belongs to one reel.
TEST_F(ReelsTest, AReversedReelRunsUpwardsAndRisesIntoPlace) {
    Reels& reels = Reels::Build(root, {.motion = {.loopSeconds = 0.5f, .landingEase = Ease::Linear}});
    reels.StartReel(0, true);
    reels.StartReel(1);
    Seconds(0.1);
    EXPECT_NEAR(Share(reels), 0.8f, 0.05f);
    // Both samples of reel 1, at 0.1 s and 0.2 s, lie within its first pass. Across the end of a
    // pass the column jumps back to the top, and y would rise.
    const float before = reels.ColumnOf(1).Position().y;
    Seconds(0.1);
    EXPECT_LT(reels.ColumnOf(1).Position().y, before);
    const Tween landing = reels.StopReel(0);
    // Read before any time passes: the landing puts the column below its place at once.
    EXPECT_LT(reels.ColumnOf(0).Position().y, 0);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(reels.ColumnOf(0).Position().y, 0);
    EXPECT_FALSE(landing.IsActive());
}

// The waits begin 0.2 s into a pass of 0.5 s and are still open at 0.4 s. Reel 0 then ends its
// pass at 0.5 s, while reel 1 is stopped at 0.4 s and ends its wait that way; both are looked at
// by 0.55 s.
TEST_F(ReelsTest, APassEndsAtTheEndOfTheLoopOrWhenTheReelStops) {
    Reels& reels = Reels::Build(root, {.motion = {.loopSeconds = 0.5f}});
    reels.StartReel(0);
    reels.StartReel(1);
    Seconds(0.2);
    bool passed = false, stopped = false;
    StartRoutineFor(root, Note(reels.PassEnd(0), passed));
    StartRoutineFor(root, Note(reels.PassEnd(1), stopped));
    Seconds(0.2);
    EXPECT_FALSE(passed);
    reels.StopReel(1);
    Seconds(0.15);
    EXPECT_TRUE(passed);
    EXPECT_TRUE(stopped);
}

TEST_F(ReelsTest, EachReelDrawsItsOwnSymbolsAndCanRestBesideItsLine) {
    Reels& reels = Reels::Build(root, {.reels = 2,
                                       .randomSymbolsOf = [](int reel) { return std::pair{reel, reel + 1}; },
                                       .motion = {.landingEase = Ease::Linear}});
    // The pair is the first id and the one past the last, so reel 0 can draw only 0 and reel 1
    // only 1. Draws from both ids would match all six cells by chance once in 64 rounds, which
    // four rounds make very unlikely.
    for (int round = 0; round < 4; ++round) {
        reels.ShowRandom();
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(reels.At({row, 0}).Id(), 0);
            EXPECT_EQ(reels.At({row, 1}).Id(), 1);
        }
    }
    reels.StartReel(0);
    Seconds(0.1);
    const Tween landing = reels.StopReel(0, 0.5f);
    Seconds(0.6);
    EXPECT_FALSE(landing.IsActive());
    // Half a cell above the line is 222 / 2 = 111 units; y grows upwards.
    EXPECT_FLOAT_EQ(reels.ColumnOf(0).Position().y, reels.Options().cell.y / 2);
}

TEST_F(ReelsTest, AStripDrawnOnceShowsTheSameStripEveryPassAndEndsAPassAsItBegan) {
    Reels& reels = Reels::Build(root, {.reels = 2, .motion = {.loopCells = 6, .refillsEachPass = false}});
    // Goes by the order of the children, which has to be the strip's order from the top for the
    // indexes below to hold.
    const auto stripOf = [&](int reel) {
        std::vector<std::string> strip;
        for (const std::unique_ptr<Node>& child : reels.ColumnOf(reel).ChildrenView())
            if (child->Name() == "Filler") strip.push_back(child->Get<Image>()->GetSprite().Name());
        return strip;
    };
    // Each direction has a reel of its own, so the second case starts from a reel that has not
    // turned yet.
    for (const bool reversed : {false, true}) {
        const int reel = reversed ? 1 : 0;
        reels.StartReel(reel, reversed);
        const std::vector<std::string> first = stripOf(reel);
        // The one above the cells leads; then the loop's cells, and the rows in view at rest after them.
        ASSERT_EQ(first.size(), 1u + 6 + 3);
        // Fillers 1 to 3 repeat the result cells, so the start shows no change of picture. Fillers
        // 7 to 9 repeat 1 to 3, so the jump at the end of a pass of 6 cells lands on the same
        // view.
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(first[1 + row], fmt::format("symbol/{}", reels.At({row, reel}).Id())) << row;
            EXPECT_EQ(first[1 + 6 + row], first[1 + row]) << row;
        }
        for (int pass = 0; pass < 12; ++pass) {
            // The default loop lasts 0.2 s, so each wait is one whole pass.
            Seconds(0.2);
            EXPECT_EQ(stripOf(reel), first) << (reversed ? "reversed, pass " : "pass ") << pass;
        }
    }
}

struct OverlaysTest : ReelsTest {
    // Five columns of 200 wide and three rows of 100 high: a reel's column is 200 x 300, which the
    // sizes below build on.
    OverlaysTest() : reels(Reels::Build(root, {.cell = {200, 100}})) {}

    // Finds the overlay by name under the grid's node, so `ReelOverlays::Build` has to come first.
    Node& Overlay(int reel) const { return reels->GetNode()["ReelOverlays"][fmt::format("Overlay{}", reel)]; }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (int reel = 0; reel < reels->Options().reels; ++reel) shown.push_back(Overlay(reel).IsActiveSelf());
        return shown;
    }
    ImageAnimation& FramesOf(int reel) const { return *Overlay(reel)["Picture"].Get<ImageAnimation>(); }

    Ref<Reels> reels;
};

TEST_F(OverlaysTest, EachReelHasAnOverlayOverItsColumnThatPlaysItsFramesOnlyWhileItShows) {
    ReelOverlays& rings = ReelOverlays::Build(*reels, {.picture = "ring", .grow = {40, 20}});
    EXPECT_EQ(Shown(), std::vector<bool>(5, false));
    // `grow` adds to the column's whole size: 200 + 40 by 300 + 20. The overlay spans all the
    // rows, so only x comes from the cell, and y is the grid's middle.
    for (const int reel : {0, 2, 4}) {
        EXPECT_EQ(Overlay(reel).Position(), Vec2(reels->CentreOf({0, reel}).x, 0)) << reel;
        EXPECT_EQ(Overlay(reel).Size(), Vec2(240, 320)) << reel;
        EXPECT_EQ(Overlay(reel)["Picture"].Size(), Vec2(240, 320)) << reel;
    }

    rings.Show(2);
    rings.Show(4);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false, true}));
    EXPECT_TRUE(FramesOf(2).IsPlaying());
    EXPECT_FALSE(FramesOf(1).IsPlaying());
    rings.HideAll();
    EXPECT_EQ(Shown(), std::vector<bool>(5, false));
    EXPECT_FALSE(FramesOf(2).IsPlaying());
    // Shown again, it plays again.
    rings.Show(2);
    EXPECT_TRUE(FramesOf(2).IsPlaying());
    // Valid reels are 0 to 4; one past either end throws.
    EXPECT_THROW(rings.Show(5), std::out_of_range);
    EXPECT_THROW(rings.Show(-1), std::out_of_range);
}

TEST_F(OverlaysTest, APictureOfItsOwnSizeStandsInTheMiddleOverWhatLiesUnderIt) {
    ReelOverlays::Build(*reels, {.picture = "ring",
                                 .pictureSize = Vec2{50, 60},
                                 .under = PictureOptions{.anchor = Anchor::Fill, .sprite = "halo"}});
    Node& overlay = Overlay(3);
    ASSERT_EQ(overlay.ChildCount(), 2);
    // The lower picture is the first child and the main one comes after it.
    EXPECT_EQ(&overlay.Child(0), &overlay["Under"]);
    EXPECT_EQ(overlay["Under"].Size(), Vec2(200, 300));
    EXPECT_EQ(overlay["Picture"].Size(), Vec2(50, 60));
    EXPECT_EQ(overlay["Picture"].Position(), Vec2(0, 0));
}

TEST_F(OverlaysTest, APictureOverEachCellStandsHiddenAtItsCentreByReelThenRow) {
    Node& holder = Group(reels->GetNode(), "Splashes");
    // The given `at` does not count, as each picture takes the centre of its cell. The result is
    // indexed by reel and then row, the reverse of `Cell`, which is {row, reel}.
    const CellPictures pictures = PicturesOverCells(holder, *reels, {.at = {999, 999}, .size = {30, 30}});
    ASSERT_EQ(pictures.size(), 5u);
    for (int reel = 0; reel < 5; ++reel) {
        ASSERT_EQ(pictures[reel].size(), 3u);
        for (int row = 0; row < 3; ++row) {
            const Node& node = pictures[reel][row]->GetNode();
            EXPECT_EQ(&node, &holder[fmt::format("Cell{}_{}", reel, row)]);
            EXPECT_EQ(node.Position(), reels->CentreOf({row, reel})) << reel << " " << row;
            EXPECT_EQ(node.Size(), Vec2(30, 30));
            EXPECT_FALSE(node.IsActiveSelf());
        }
    }
}

struct CombinationCycleTest : ReelsTest {
    CombinationCycleTest() : reels(Reels::Build(root)) {}

    /// Runs the cycle of two combinations, 1 s each with a rest of 0.5 s and 1 s between passes, and writes down what
    /// it shows and hides at whole tenths of a second.
    RoutineHandle Cycle(std::function<bool()> endsAfterPass) {
        const std::vector<WaysWin> wins{{.cells = {{0, 0}, {1, 1}}, .payout = 1}, {.cells = {{2, 4}}, .payout = 2}};
        // Copied into each callback, because these run after `Cycle` has returned. Rounding to
        // tenths hides the length of a frame.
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
        // `elapsed` moves on after the frame, so a callback notes the time at which its frame
        // began. The 1e-9 keeps the rounding of summed frame times from adding one frame too many.
        for (double end = elapsed + seconds; elapsed < end - 1e-9; elapsed += frameSeconds) Frames();
    }

    Ref<Reels> reels;
    std::vector<std::string> events;
    double elapsed = 0;
};

// Each combination takes 1 + 0.5 s, so the pass ends at 3.0 and the next begins 1 s later. The run
// stops at 5.2, before the hide due at 5.5; after `Stop` not even that hide is noted.
TEST_F(CombinationCycleTest, ManualPlayGoesRoundAgainAfterThePauseUntilStopped) {
    RoutineHandle cycle = Cycle({});
    Run(5.2);
    EXPECT_EQ(events, (std::vector<std::string>{"show 1 0.0", "hide 1 1.5", "show 2 1.5", "hide 2 3.0", "pass 3.0",
                                                "show 1 4.0"}));
    cycle.Stop();
    Run(5);
    EXPECT_EQ(events.size(), 6u);
}

// A second pass would have begun at 4.0, well within the 8 s.
TEST_F(CombinationCycleTest, APassThatEndsTheCycleShowsEachCombinationOnce) {
    RoutineHandle cycle = Cycle([] { return true; });
    Run(8);
    EXPECT_EQ(events, (std::vector<std::string>{"show 1 0.0", "hide 1 1.5", "show 2 1.5", "hide 2 3.0", "pass 3.0"}));
    EXPECT_FALSE(cycle.IsRunning());
}

/// The cycle of a game that lights the cells of its wins itself, sampled at times between its changes.
struct CellCycleTest : ReelsTest {
    CellCycleTest() : owner(Reels::Build(root)) {}

    RoutineHandle Cycle(LineCycleOptions options) {
        const std::vector<std::vector<Cell>> wins{{{0, 0}, {1, 1}}, {{2, 4}}};
        return owner->StartRoutine(CyclePaylines(
            wins,
            [this](Cell cell, bool on) {
                if (on) lit.insert({cell.row, cell.reel});
                else lit.erase({cell.row, cell.reel});
            },
            options));
    }
    /// What is lit at each of `times`, in seconds from the start.
    std::vector<std::string> LitAt(std::vector<double> times) {
        std::vector<std::string> seen;
        for (const double time : times) {
            // `times` count from the start of the cycle and must ascend, also from one call to the
            // next, since `elapsed` is never wound back.
            for (; elapsed < time - 1e-9; elapsed += frameSeconds) Frames();
            std::string cells;
            for (const auto& [row, reel] : lit) cells += fmt::format("{}{},{}", cells.empty() ? "" : " ", row, reel);
            seen.push_back(cells);
        }
        return seen;
    }

    Ref<Reels> owner;
    // Pairs of row and reel. The set sorts them, so `LitAt` gives the same text in whatever order
    // the cells were lit.
    std::set<std::pair<int, int>> lit;
    double elapsed = 0;
};

TEST_F(CellCycleTest, EachPassShowsTheWinsTogetherAndThenAloneInTheirOrderWithGapsAndTheCycleEndsAfterTheLast) {
    RoutineHandle cycle = Cycle({.togetherSeconds = 1, .holdSeconds = 1, .gapSeconds = 0.5f, .passes = 2});
    // A pass: together to 1 s, a gap, the first win 1.5 to 2.5 s, a gap, the second 3 to 4 s, a gap.
    EXPECT_EQ(
        LitAt({0.5, 1.2, 2, 2.7, 3.5, 4.2, 5, 6.5, 8, 8.7}),
        (std::vector<std::string>{"0,0 1,1 2,4", "", "0,0 1,1", "", "2,4", "", "0,0 1,1 2,4", "0,0 1,1", "2,4", ""}));
    // A pass lasts 4.5 s with its last gap, so the second ends at 9 s.
    LitAt({9.1});
    EXPECT_FALSE(cycle.IsRunning());
}

// After the first second the two wins take turns of 1 s: the first from each odd second, the
// second from each even one, so 21.5 s shows the first again.
TEST_F(CellCycleTest, WithoutPassesTheWinsShowTogetherOnceAndThenAloneUntilTheCycleIsStopped) {
    RoutineHandle cycle = Cycle({.togetherSeconds = 1, .holdSeconds = 1});
    EXPECT_EQ(LitAt({0.5, 1.5, 2.5, 3.5, 4.5, 21.5}),
              (std::vector<std::string>{"0,0 1,1 2,4", "0,0 1,1", "2,4", "0,0 1,1", "2,4", "0,0 1,1"}));
    // Stopping puts nothing out: the win lit at that moment stays lit, and clearing it is left to
    // the caller.
    cycle.Stop();
    EXPECT_EQ(LitAt({23}), (std::vector<std::string>{"0,0 1,1"}));
}

} // namespace
} // namespace Kit::LineSlot
