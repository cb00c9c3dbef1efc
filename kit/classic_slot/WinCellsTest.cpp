/*
 * Checks the win copies on a grid of 3 reels and 2 rows: where each stands, that it is hidden
 * until begun, and that copies set to the same time show the same frame. The fixture builds a
 * fresh area and set of copies for each test.
 */
#include "kit/classic_slot/WinCells.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Classic {
namespace {

struct WinCellsTest : SceneTest {
    static constexpr LineGrid grid{3, 2, 100, 20, 80};

    std::vector<Sprite> FramesOf(int count) {
        std::vector<Sprite> frames;
        for (int index = 0; index < count; ++index) frames.push_back(Sprite::FromBitmap(Bitmap(2, 2)));
        return frames;
    }
    bool Shows(int position) { return root.Find(fmt::format("Area/WinLayer/Win{}", position))->IsActiveSelf(); }

    // Must stay declared before `cells`, whose constructor builds its group in this area.
    Node& area = root.AddChild("Area", {.size = grid.Size()});
    WinCells cells{area, grid, {90, 70}};
};

TEST_F(WinCellsTest, ACopyStandsOnItsCellByRowAndReelHiddenUntilBegun) {
    // Position 4 is the second row's middle reel.
    const struct {
        int position, column, row;
    } cases[] = {{0, 0, 0}, {2, 2, 0}, {4, 1, 1}, {5, 2, 1}};
    for (const auto& each : cases) {
        const Node& copy = cells.At(each.position).image->GetNode();
        EXPECT_EQ(copy.Position(), grid.CellCentre(each.column, each.row)) << each.position;
        EXPECT_EQ(copy.Size(), Vec2(90, 70));
        EXPECT_FALSE(copy.IsActiveSelf());
    }
    // Six cells make 0 to 5 the valid positions, so -1 and 6 lie just outside.
    EXPECT_FALSE(cells.Has(-1));
    EXPECT_FALSE(cells.Has(6));
    EXPECT_FALSE(cells.AnyShown());
}

TEST_F(WinCellsTest, BegunCopiesShowOneFrameAtOneMomentUntilEachHasEnded) {
    const std::vector<Sprite> frames = FramesOf(4);
    // Hidden first, so that the check below proves `Begin` shows the group as well as the copy.
    cells.layer->SetActive(false);
    cells.Begin(1, frames);
    cells.Begin(3, frames);
    EXPECT_TRUE(cells.layer->IsActiveSelf());
    EXPECT_TRUE(Shows(1) && Shows(3));
    EXPECT_FALSE(Shows(0));
    // A second into a loop of two, both show the third of four frames, however many frames have passed.
    cells.SetTime(1, 1, 2);
    Frames(7);
    cells.SetTime(3, 1, 2);
    // 1 s of a 2 s loop is half of 4 frames, hence index 2.
    EXPECT_EQ(cells.At(1).animation->CurrentFrame(), 2);
    EXPECT_EQ(cells.At(3).animation->CurrentFrame(), 2);

    cells.End(1);
    EXPECT_FALSE(Shows(1));
    EXPECT_TRUE(cells.AnyShown());
    cells.End(3);
    // Off the grid: the call must do nothing rather than throw.
    cells.End(6);
    EXPECT_FALSE(cells.AnyShown());
    EXPECT_FALSE(cells.At(3).animation->IsPlaying());
}

} // namespace
} // namespace Kit::Classic
