#include "kit/reels/DrumReels.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct DrumTest : SceneTest {
    /// There is no bundle, so the symbols have no pictures.
    ~DrumTest() override {
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no sprite"));
    }

    /// The left reel of a machine whose blank is 0 and whose symbols are 1 to 14, bent and shrunk toward its ends.
    Drum& Build(DrumLanding landing = {}) {
        const DrumOptions options{.firstSymbolId = 1,
                                  .symbolCount = 14,
                                  .blankId = 0,
                                  .landing = landing,
                                  .edgeScale = 0.94f,
                                  .outerScale = 0.9f,
                                  .middleRowBoost = 1.1f};
        Node& window = root.AddChild("Reel", {.size = options.reelSize});
        return window.Add<Drum>(window, 0, -1.0f, options);
    }

    Node& Cell(int index) { return *root.Find(fmt::format("Reel/Strip/Cell{}", index)); }
    float StripY() { return root.Find("Reel/Strip")->Position().y; }
};

TEST_F(DrumTest, SymbolsAreTheirRangeLessTheBlank) {
    Drum& drum = Build();
    for (const auto& [id, isSymbol] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {14, true}, {15, false}})
        EXPECT_EQ(drum.IsSymbol(id), isSymbol) << id;
}

TEST_F(DrumTest, ABlankInTheMiddleRestsTheReelOnAGap) {
    Drum& drum = Build();
    drum.RestOn({3, 0, 8});
    EXPECT_EQ(drum.CellOf(1), nullptr);
    EXPECT_NE(drum.CellOf(0), nullptr);
    drum.RestOn({0, 5, 0});
    EXPECT_NE(drum.CellOf(1), nullptr);
}

TEST_F(DrumTest, CellsShrinkAndMoveInTowardTheEndsAsFarAsTheCurveAllows) {
    Drum& drum = Build();
    drum.RestOn({2, 5, 7});
    Frames();
    // The middle row is on the payline, and cell 2 lies beyond the window's edge.
    EXPECT_FLOAT_EQ(Cell(5).Scale().x, 1.1f);
    EXPECT_FLOAT_EQ(Cell(2).Scale().x, 0.9f);
    EXPECT_FLOAT_EQ(Cell(2).Position().x, 32);

    drum.SetCurve(0);
    Frames();
    EXPECT_FLOAT_EQ(Cell(5).Scale().x, 1.1f);
    EXPECT_FLOAT_EQ(Cell(2).Scale().x, 1);
    EXPECT_FLOAT_EQ(Cell(2).Position().x, 0);
}

TEST_F(DrumTest, ALandingFallsPastItsPlaceAndSettlesAsItsOptionsSay) {
    // A reel with a symbol in the middle rests half a cell up.
    Drum& drum = Build({.run = 580, .dip = 50, .fallSeconds = 0.2f, .settleSeconds = 0.3f, .runsToMiddle = false});
    const float rest = DrumOptions().symbolHeight / 2;
    bool touched = false;
    drum.onTouchDown.Add(&drum, [&] { touched = true; });
    drum.Land({2, 5, 7}, false);
    Frames();
    EXPECT_GT(StripY(), rest + 400);
    Seconds(0.18);
    EXPECT_NEAR(StripY(), rest - 50, 6);
    Seconds(0.05);
    EXPECT_TRUE(touched);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(StripY(), rest);
}

/// Reels whose last one stops long after the others, as under a tension frame.
class LateReels : public DrumReels {
public:
    using DrumReels::DrumReels;
    RoutineHandle StartLanding(Matrix matrix) { return StartRoutine(Land(std::move(matrix), Landing::Quick)); }

protected:
    float StopDelay(int column, Landing landing) const override {
        return DrumReels::StopDelay(column, landing) + (column == 2 ? 3.5f : 0);
    }
};

TEST_F(DrumTest, AReelThatIsToStopLateIsAwaitedNotCutShort) {
    LateReels& reels = DrumReels::Build<LateReels>(root, root.Add<GameAudio>());
    int touchdowns = 0;
    reels.GetNode().Find("Reel2")->Require<Drum>().onTouchDown.Add(&reels, [&] { ++touchdowns; });
    reels.StartSpin();
    Seconds(1);
    const RoutineHandle landing = reels.StartLanding({{1, 2, 3}, {4, 5, 6}, {7, 8, 0}});
    Seconds(3);
    EXPECT_TRUE(landing.IsRunning());
    Seconds(1.2);
    EXPECT_FALSE(landing.IsRunning());
    EXPECT_EQ(touchdowns, 1);
}

} // namespace
} // namespace Kit
