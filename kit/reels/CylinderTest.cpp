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
    CylinderReels& Build() {
        std::vector<int> fillers(14);
        std::iota(fillers.begin(), fillers.end(), 1);
        CylinderReels& reels = CylinderReels::Build(root, root.Add<GameAudio>(),
                                                    {.fill = {.fillers = fillers, .straddledBlank = 0, .blanks = {0}}});
        reels.SetInitialMatrix({{3, 5, 7}, {0, 5, 0}, {3, 0, 8}});
        Frames();
        return reels;
    }

    Node& Cell(int reel, int image) { return *root.Find(fmt::format("Reel{}/Strip/Cell{}", reel, image)); }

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

TEST_F(CylinderTest, ABlankOnTheLineRestsTheReelBetweenItsNeighboursAndFlat) {
    CylinderReels& reels = Build();
    EXPECT_FLOAT_EQ(reels.StripOf(0).Position().y, 125);
    EXPECT_FLOAT_EQ(reels.StripOf(2).Position().y, 0);
    EXPECT_FLOAT_EQ(reels.CurveOf(2), 0);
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

} // namespace
} // namespace Kit
