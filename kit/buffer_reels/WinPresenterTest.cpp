/*
 * Builds a real `BufferReels` board without pictures and steps the scene's time to check when win
 * figures may show over it. The fixture fills the board and starts a two-line presentation; each
 * test sets the presenter's hooks before that, then reads from the scene tree which nodes are
 * active.
 */
#include "kit/buffer_reels/WinPresenter.h"
#include "kit/buffer_reels/BufferReels.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct WinPresenterTest : SceneTest {
    /// There is no bundle, so the symbols and glyphs have no pictures.
    ~WinPresenterTest() override {
        // Missing assets are expected here; a fault of another kind fails the test as it is torn
        // down.
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets]")) << fault;
    }

    BufferReels& Build() {
        BufferReelOptions options;
        options.wins.showsTotal = true;
        BufferReels& built = BufferReels::Build(root, root.Add<GameAudio>(), options);
        built.SetInitialMatrix(Matrix(5, std::vector<int>(3, 4)));
        return built;
    }

    bool Shows(const std::string& path) const {
        const Node* node = root.Find(path);
        return node && node->IsActive();
    }
    bool ShowsAmount() const {
        return Shows("Reels/WinAmounts/Amount0") || Shows("Reels/WinAmounts/Amount1") ||
               Shows("Reels/WinAmounts/Amount2");
    }

    /// Two lines along the top and the middle rows, in manual play.
    void Present() {
        // Positions count along a row of five reels, so 5 to 7 are the middle row's first three
        // cells. `false` keeps the walk after the first phase.
        wins.StartRoutine(wins.Present({{.lineId = 0, .symbolId = 4, .positions = {0, 1, 2}, .winAmount = 3},
                                        {.lineId = 1, .symbolId = 4, .positions = {5, 6, 7}, .winAmount = 2}},
                                       false));
    }

    // Must stay above `wins`: members are initialised in this order, and `wins` refers into the
    // board.
    BufferReels& reels = Build();
    WinPresenter& wins = reels.Wins();
};

TEST_F(WinPresenterTest, APopupThatOpensHidesTheTotalAtOnceAndTheWalkWaitsForItsEnd) {
    bool popupUp = false, celebrating = true;
    wins.hidesFigures = [&] { return popupUp; };
    wins.walkWaitsFor = [&]() -> Routine { co_await WaitUntil([&] { return !celebrating; }); };
    Present();
    Frames(2);
    EXPECT_TRUE(Shows("Reels/WinTotal/Sum"));
    popupUp = true;
    Frames(1);
    EXPECT_FALSE(Shows("Reels/WinTotal/Sum"));
    // The first phase ends under the popup; the walk shows nothing meanwhile, its cells looping.
    for (int tenth = 0; tenth < 100; ++tenth) {
        Seconds(0.1);
        ASSERT_FALSE(ShowsAmount()) << "at " << tenth / 10.0 << " s";
        ASSERT_FALSE(Shows("Reels/WinTotal/Sum")) << "at " << tenth / 10.0 << " s";
    }
    EXPECT_TRUE(Shows("Reels/WinAnimations/Cell0"));
    // Both end together, since the walk needs the wait over and its amount needs the popup gone.
    popupUp = celebrating = false;
    Frames(2);
    EXPECT_TRUE(ShowsAmount());
}

TEST_F(WinPresenterTest, WithNothingToWaitForTheWalkFollowsTheFirstPhase) {
    wins.walkWaitsFor = []() -> Routine { co_return; };
    Present();
    double shownAfter = -1;
    for (int tenth = 0; tenth < 100 && shownAfter < 0; ++tenth) {
        Seconds(0.1);
        if (ShowsAmount()) shownAfter = tenth / 10.0;
    }
    // A first sighting in the first step records 0, so only the initial -1 means never.
    EXPECT_GE(shownAfter, 0) << "the walk never showed an amount";
}

} // namespace
} // namespace Kit
