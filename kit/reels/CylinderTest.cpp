#include "kit/reels/CylinderReels.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct CylinderTest : SceneTest {
    /// There is no bundle, so the symbols have no pictures.
    ~CylinderTest() override {
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no"));
    }

    /// Symbols 1 to 14 with a blank 0 that rests on the line, as a classic machine has them.
    template <class Reels = CylinderReels> Reels& Build(bool winsUnbend = false) {
        std::vector<int> fillers(14);
        std::iota(fillers.begin(), fillers.end(), 1);
        Reels& reels = CylinderReels::Build<Reels>(
            root, root.Add<GameAudio>(),
            {.fill = {.fillers = fillers, .straddledBlank = 0, .blanks = {0}}, .winsUnbend = winsUnbend});
        reels.SetInitialMatrix({{3, 5, 7}, {0, 5, 0}, {3, 0, 8}});
        Frames();
        return reels;
    }

    Node& Cell(int reel, int image) { return *root.Find(fmt::format("Reel{}/Strip/Cell{}", reel, image)); }

    /// The top row of the left reel wins while the player waits, then a spin begins.
    void WinsOnTheTopRow(bool unbends) {
        CylinderReels& reels = Build(unbends);
        const CylinderCurve curve;
        const float bent = curve.ScaleAt(250, 1);
        const float pulledIn = Cell(0, 6).Position().x;
        ASSERT_NEAR(Cell(0, 6).Scale().x, bent, 1e-4);
        reels.StartRoutine(reels.ShowWins({{.positions = {0}, .winAmount = 1}}, {}));
        Seconds(3);
        EXPECT_NEAR(Cell(0, 6).Scale().x, unbends ? 1 : bent, 1e-4);
        EXPECT_NEAR(Cell(0, 4).Scale().x, unbends ? 1 : curve.outerScale, 1e-4);
        EXPECT_FLOAT_EQ(Cell(0, 6).Position().x, pulledIn);
        reels.StartSpin();
        Frames();
        EXPECT_LT(Cell(0, 6).Scale().x, 0.99f);
    }

    /// From a spin that has turned long enough to the end of its landing.
    double LandingSeconds(CylinderReels& reels, Landing landing, bool tension = false) {
        reels.StartSpin();
        Seconds(3);
        reels.SetTension(tension);
        const RoutineHandle stop = reels.StartRoutine(reels.Land({{2, 5, 7}, {2, 5, 7}, {2, 5, 7}}, landing));
        double elapsed = 0;
        for (; stop.IsRunning() && elapsed < 5; elapsed += frameSeconds) Frames();
        return elapsed;
    }
};

TEST_F(CylinderTest, CellsShrinkAndTheOuterReelsPullInTowardTheEdges) {
    Build();
    const CylinderCurve curve;
    // The line's cell is flat; the top row's is a quarter-turn on; the cells beyond the window are bent in full.
    const float t = (250.0f / 360) * (250.0f / 360);
    const std::vector<std::tuple<int, int, float, float>> cases{
        {0, 7, 0, 1},
        {0, 6, t * curve.reelEdgeX, 1 + t * (curve.edgeScale - 1)},
        {0, 4, curve.reelOuterX, curve.outerScale},
        {2, 4, 0, 1},
    };
    for (const auto& [reel, image, x, scale] : cases) {
        EXPECT_NEAR(Cell(reel, image).Position().x, reel == 0 ? x : -x, 1e-3) << reel << "/" << image;
        EXPECT_NEAR(Cell(reel, image).Scale().x, reel == 2 ? 1 : scale, 1e-4) << reel << "/" << image;
    }
    // The middle reel is never pulled sideways.
    EXPECT_FLOAT_EQ(Cell(1, 4).Position().x, 0);
}

TEST_F(CylinderTest, WinsLeaveTheStripsBent) { WinsOnTheTopRow(false); }

TEST_F(CylinderTest, WinsThatUnbendTheStripsLeaveThemSoUntilTheNextSpin) { WinsOnTheTopRow(true); }

TEST_F(CylinderTest, ABlankOnTheLineRestsTheReelBetweenItsNeighboursAndFlat) {
    CylinderReels& reels = Build();
    EXPECT_FLOAT_EQ(reels.StripOf(0).Position().y, 125);
    EXPECT_FLOAT_EQ(reels.StripOf(2).Position().y, 0);
    EXPECT_FLOAT_EQ(reels.CurveOf(2), 0);
}

TEST_F(CylinderTest, ALineOfTheTopRowWithAWiderGapRestsAndBendsOnlyWhereItLands) {
    // Twelve images, the top row of each column on the line: a symbol rests half its pitch up, a blank's gap at the
    // middle with the images further apart; the strips stay as they are bent while they turn.
    CylinderReels& reels = CylinderReels::Build(root, root.Add<GameAudio>(),
                                                {.symbolHeight = 100,
                                                 .symbolPitch = 350,
                                                 .gapPitch = 430,
                                                 .imageCount = 12,
                                                 .lineRow = 0,
                                                 .minSpinCyclesBeforeStop = 0,
                                                 .fill = {.straddledBlank = 0},
                                                 .curve = {.reelEdgeX = 0, .reelOuterX = 0, .atRestOnly = true}});
    reels.SetInitialMatrix({{3, 0, 0}, {0, 5, 5}, {4, 0, 5}});
    Frames();
    const auto gap = [&](int reel) { return Cell(reel, 5).Position().y - Cell(reel, 6).Position().y; };
    EXPECT_FLOAT_EQ(reels.StripOf(0).Position().y, 175);
    EXPECT_FLOAT_EQ(reels.StripOf(1).Position().y, 0);
    EXPECT_FLOAT_EQ(gap(0), 350);
    EXPECT_FLOAT_EQ(gap(1), 430);
    // A blank on the line leaves the reel bent.
    EXPECT_FLOAT_EQ(reels.CurveOf(1), 1);
    EXPECT_LT(Cell(1, 5).Scale().x, 1);

    const float bent = Cell(0, 5).Scale().x;
    reels.StartSpin();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Cell(0, 5).Scale().x, bent);
    const RoutineHandle stop = reels.StartRoutine(reels.Land({{0, 1, 1}, {6, 0, 0}, {4, 4, 4}}, Landing::Quick));
    for (double elapsed = 0; stop.IsRunning() && elapsed < 3; elapsed += frameSeconds) Frames();
    EXPECT_FLOAT_EQ(reels.StripOf(0).Position().y, 0);
    EXPECT_FLOAT_EQ(reels.StripOf(1).Position().y, 175);
    EXPECT_FLOAT_EQ(gap(0), 430);
    EXPECT_FLOAT_EQ(gap(1), 350);
}

TEST_F(CylinderTest, EachLandingTakesTheTimeOfItsOwnStops) {
    CylinderReels& reels = Build();
    const std::vector<std::tuple<Landing, bool, double>> cases{
        {Landing::Normal, false, 0.74}, {Landing::Turbo, false, 0.37}, {Landing::Quick, false, 0.32},
        {Landing::Normal, true, 2.74},  {Landing::Quick, true, 2.32},
    };
    for (const auto& [landing, tension, seconds] : cases) {
        EXPECT_NEAR(LandingSeconds(reels, landing, tension), seconds, 0.05) << int(landing) << tension;
        EXPECT_FALSE(reels.IsSpinning());
        EXPECT_FALSE(reels.TensionFrame().IsActiveSelf());
    }
}

TEST_F(CylinderTest, ACellWithoutAPictureShowsNothing) {
    // The test has no bundle: no symbol has its picture.
    Build();
    for (const int image : {6, 7, 8}) EXPECT_EQ(Cell(0, image).Get<Image>()->GetColor().a, 0) << image;
}

/// Reels whose winning symbols without frames swell a still copy, and that tell which cells they were.
struct PulsingCylinders final : CylinderReels {
    using CylinderReels::CylinderReels;
    void ShowFramelessWin(int column, int row, bool looping) override {
        frameless.emplace_back(column, row);
        PulseStill(column, row, looping);
    }
    std::vector<std::pair<int, int>> frameless;
};

TEST_F(CylinderTest, AWinningSymbolWithoutFramesIsTheStepOfAGameThatPulsesIt) {
    // No symbol has frames without a bundle. The middle reel's top and bottom rows are blanks, which have no frames
    // either; the last reel straddles a blank, so it has no middle row.
    PulsingCylinders& reels = Build<PulsingCylinders>();
    reels.StartRoutine(reels.ShowWins({{.positions = {0, 1, 2, 5, 6, 7, 8}, .winAmount = 1}}, {}));
    Frames();
    const std::vector<std::pair<int, int>> cells{{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}};
    EXPECT_EQ(reels.frameless, cells);
    EXPECT_TRUE(root.Find("Reels/WinBoxes")->IsActiveSelf());
    reels.StartSpin();
    EXPECT_FALSE(root.Find("Reels/WinBoxes")->IsActiveSelf());
}

TEST_F(CylinderTest, APulsedBlankShowsNothingInItsBoxNorAfter) {
    // The middle reel's top row is a blank: its box pulses with an empty copy that draws no flat square, and once the
    // single loop of an unattended round is over the blank's cell shows nothing again.
    PulsingCylinders& reels = Build<PulsingCylinders>();
    reels.StartRoutine(reels.ShowWins({{.positions = {1}, .winAmount = 1}}, {.isUnattended = true}));
    Frames();
    ASSERT_EQ(reels.frameless, (std::vector<std::pair<int, int>>{{1, 0}}));
    bool sawBox = false;
    for (const Ref<Image>& still : root.GetAllInChildren<Image>(Search::All))
        if (still->GetNode().Name() == "Still" && still->GetNode().IsActiveSelf() &&
            still->GetNode().Parent()->IsActiveSelf()) {
            sawBox = true;
            EXPECT_EQ(still->GetColor().a, 0);
        }
    EXPECT_TRUE(sawBox);
    Seconds(1.5);
    EXPECT_EQ(Cell(1, 6).Get<Image>()->GetColor().a, 0);
}

TEST_F(CylinderTest, AStripBendsByTheDistanceFromWhereItsLineImageRests) {
    // Twelve images, the pitch closer around a symbol than around a gap, as a reel whose spacing follows its blank.
    CylinderStrip strip = CylinderStrip::Build(root.AddChild("Window"), 12, Vec2(100), 350);
    const CylinderCurve curve{.visibleHalfHeight = 545, .outerHalfHeight = 220, .reelEdgeX = 0, .reelOuterX = 0};
    const auto scale = [&](int image) { return strip.images.at(image)->GetNode().Scale().x; };
    ASSERT_EQ(strip.LineImage(), 6);
    EXPECT_FLOAT_EQ(strip.images[6]->GetNode().Position().y, -175);
    EXPECT_FLOAT_EQ(strip.images[5]->GetNode().Position().y, 175);

    const std::vector<std::tuple<float, float, float, float>> cases{
        // pitch, the strip's height, the distances of images 6 and 5 from the line
        {350, 175, 0, 350},
        {350, 275, 100, 450},
        {430, 0, 175, 255},
    };
    for (const auto& [pitch, height, line, above] : cases) {
        strip.Space(pitch);
        strip.strip->SetY(height);
        strip.Bend(curve, 175);
        EXPECT_NEAR(scale(6), curve.ScaleAt(line, 1), 1e-5) << pitch << " " << height;
        EXPECT_NEAR(scale(5), curve.ScaleAt(above, 1), 1e-5) << pitch << " " << height;
    }
    // A flat strip keeps every image whole.
    strip.curve = 0;
    strip.Bend(curve, 175);
    EXPECT_FLOAT_EQ(scale(0), 1);
}

TEST_F(CylinderTest, AStripCountsItsPassesAndLandsPastItsRestAndBack) {
    CylinderStrip strip = CylinderStrip::Build(root.AddChild("Window"), 12, Vec2(100), 100);
    Component& clock = root.Add<GameAudio>();
    strip.Turn(900, 4000);
    Seconds(0.5);
    // A pass of 900 at 4000 takes 0.225 s.
    EXPECT_EQ(strip.cycles, 2);

    const CylinderStop stop{.stopOvershootDistance = 50, .quickStopOvershoot = 20};
    const std::vector<std::tuple<bool, double, float, double>> cases{
        // quick, the time past the rest, how far past, the whole landing
        {false, 0.2, 50, 0.5},
        {true, 0.06, 20, 0.2},
    };
    for (const auto& [quick, down, overshoot, whole] : cases) {
        strip.motion.Kill();
        strip.Land(clock, 175, 100, stop, quick);
        EXPECT_FLOAT_EQ(strip.strip->Position().y, 375) << quick;
        Seconds(down);
        EXPECT_NEAR(strip.strip->Position().y, 175 - overshoot, 2) << quick;
        Seconds(whole - down + 0.05);
        EXPECT_FLOAT_EQ(strip.strip->Position().y, 175) << quick;
        EXPECT_FALSE(strip.motion.IsActive()) << quick;
    }
}

TEST_F(CylinderTest, StripsLandInTurnAndATensionHoldsTheLastOneFasterUnderItsFrame) {
    Component& clock = root.Add<GameAudio>();
    // A turning strip counts its passes on itself, so the strips must not move.
    std::vector<CylinderStrip> strips;
    strips.reserve(3);
    for (int column = 0; column < 3; ++column)
        strips.push_back(CylinderStrip::Build(root.AddChild(fmt::format("Window{}", column)), 12, Vec2(100), 100));
    const auto strip = [&](int column) -> CylinderStrip& { return strips.at(column); };

    struct Case {
        std::optional<CylinderTension> tension;
        /// When each reel begins to stop, and the frame's moments: shown and hidden (-1 for never).
        std::array<double, 3> stops;
        double shown, hidden;
        /// The passes of the held reel under the frame: a pass of 900 at 4000 takes 0.225 s.
        int heldPasses;
        double seconds;
    };
    const std::vector<Case> cases{
        {{}, {0, 0.3, 0.6}, -1, -1, 0, 1.1},
        {CylinderTension{.at = 0.8f, .hold = 1, .speed = 1.5f, .endsAtStop = true}, {0, 0.3, 1.8}, 0.8, 1.8, 6, 2.3},
        {CylinderTension{.at = 0.3f, .hold = 0.5f, .speed = -2}, {0, 0.3, 0.8}, 0.3, -1, 0, 1.3},
    };
    for (const Case& test : cases) {
        for (CylinderStrip& each : strips) each.Turn(900, 4000);
        std::array<double, 3> stopped{-1, -1, -1};
        double shown = -1, hidden = -1, elapsed = 0;
        int passesAtShow = 0, heldPasses = 0;
        const CylinderLanding plan{.count = 3, .stagger = 0.3f, .settle = 0.5f, .tension = test.tension};
        const float seconds = LandInTurn(
            clock, plan, strip,
            [&](int column) {
                stopped.at(column) = elapsed;
                if (column == 2 && shown >= 0) heldPasses = strips[2].cycles - passesAtShow;
                strips.at(column).motion.Kill();
                strips.at(column).Land(clock, 175, 100, {}, false);
            },
            [&](bool on) {
                (on ? shown : hidden) = elapsed;
                if (on) passesAtShow = strips[2].cycles;
            });
        EXPECT_NEAR(seconds, test.seconds, 1e-5);
        for (; elapsed < seconds + 0.2; elapsed += frameSeconds) Frames();
        for (int column = 0; column < 3; ++column) EXPECT_NEAR(stopped[column], test.stops[column], 0.05) << column;
        EXPECT_NEAR(shown, test.shown, 0.05);
        EXPECT_NEAR(hidden, test.hidden, 0.05);
        EXPECT_NEAR(heldPasses, test.heldPasses, 1);
        for (const CylinderStrip& each : strips) EXPECT_FLOAT_EQ(each.strip->Position().y, 175);
    }
}

TEST_F(CylinderTest, ATapTellsTheIdDrawnThereAndShiftsTheCardAwayFromTheLineBesideASymbol) {
    CylinderStrip strip = CylinderStrip::Build(root.AddChild("Window"), 12, Vec2(100), 100);
    for (int image = 5; image < 8; ++image) strip.Draw(image, image * 2, Sprite());
    const std::vector<std::tuple<int, bool, float>> cases{
        // row, a symbol on the line, the card's shift
        {0, true, -10}, {1, true, 0}, {2, true, 10}, {0, false, 0}, {2, false, 0},
    };
    for (const auto& [row, offsets, shift] : cases) {
        const SymbolTap tap = strip.TapOf(2, row, 5 + row, offsets);
        EXPECT_EQ(tap.column, 2);
        EXPECT_EQ(tap.row, row);
        EXPECT_EQ(tap.symbolId, (5 + row) * 2) << row;
        EXPECT_EQ(tap.cell.Get(), &strip.images.at(5 + row)->GetNode()) << row;
        EXPECT_FLOAT_EQ(tap.cardOffset, shift) << row << offsets;
    }
}

} // namespace
} // namespace Kit
