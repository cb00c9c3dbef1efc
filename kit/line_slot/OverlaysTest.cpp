/*
 * Builds overlays and cell pictures over a grid of five reels and three rows, and checks their
 * places, their sizes and when they show. The fixture mounts a small bundle made in memory, so
 * that the pictures and the looping sequence are really found. With cells of 200 by 100 a column
 * measures 200 by 300, from which the expected sizes follow.
 */
#include "kit/line_slot/Overlays.h"

#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"

namespace Kit::LineSlot {
namespace {

struct OverlaysTest : SceneTest {
    OverlaysTest() {
        // The ring has two frames, cut from the left and right halves of one page of 8 by 4. The
        // sequence bears the same name as its first sprite, because the overlay looks up both by
        // the one picture name.
        const std::string manifest = R"({"format": 1, "pages": [{"file": "pages/0.png", "width": 8, "height": 4}],
            "sprites": {"symbol/0": {"page": 0, "rect": [0, 0, 4, 4], "size": [40, 40]},
                        "ring": {"page": 0, "rect": [0, 0, 4, 4], "size": [40, 40]},
                        "ring/1": {"page": 0, "rect": [4, 0, 4, 4], "size": [40, 40]},
                        "halo": {"page": 0, "rect": [0, 0, 4, 4], "size": [40, 40]}},
            "sequences": {"ring": {"fps": 24, "frames": [{"sprite": "ring"}, {"sprite": "ring/1"}]}}})";
        const std::string bytes =
            Samples::Zip({{"manifest.json", manifest}, {"pages/0.png", Bitmap(8, 4, Rgb(0xffffff)).EncodePng()}});
        Assets::Mount(root, *Bundle::FromMemory(bytes));
        reels = Reels::Build(root, {.cell = {200, 100}});
    }
    ~OverlaysTest() override {
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no")) << fault;
    }

    Node& Overlay(int reel) const { return reels->GetNode()["ReelOverlays"][fmt::format("Overlay{}", reel)]; }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        // Reads each overlay's own switch, which is what `Show` and `HideAll` set.
        for (int reel = 0; reel < reels->Options().reels; ++reel) shown.push_back(Overlay(reel).IsActiveSelf());
        return shown;
    }
    ImageAnimation& FramesOf(int reel) const { return *Overlay(reel)["Picture"].Get<ImageAnimation>(); }

    Ref<Reels> reels;
};

TEST_F(OverlaysTest, EachReelHasAnOverlayOverItsColumnThatPlaysItsFramesOnlyWhileItShows) {
    ReelOverlays& rings = ReelOverlays::Build(*reels, {.picture = "ring", .grow = {40, 20}});
    EXPECT_EQ(Shown(), std::vector<bool>(5, false));
    for (const int reel : {0, 2, 4}) {
        EXPECT_EQ(Overlay(reel).Position(), Vec2(reels->CentreOf({0, reel}).x, 0)) << reel;
        // The column plus `grow`: 200 + 40 wide and 3 * 100 + 20 high.
        EXPECT_EQ(Overlay(reel).Size(), Vec2(240, 320)) << reel;
        // With no size of its own the picture fills the overlay, the grown part included.
        EXPECT_EQ(Overlay(reel)["Picture"].Size(), Vec2(240, 320)) << reel;
    }

    rings.Show(2);
    rings.Show(4);
    // Showing reel 4 leaves reel 2 as it was.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false, true}));
    EXPECT_TRUE(FramesOf(2).IsPlaying());
    EXPECT_FALSE(FramesOf(1).IsPlaying());
    rings.HideAll();
    EXPECT_EQ(Shown(), std::vector<bool>(5, false));
    EXPECT_FALSE(FramesOf(2).IsPlaying());
    // Shown again, it plays again.
    rings.Show(2);
    EXPECT_TRUE(FramesOf(2).IsPlaying());
    EXPECT_THROW(rings.Show(5), std::out_of_range);
    // Turned into an unsigned index, -1 becomes a huge number, so the same bounds check catches
    // it.
    EXPECT_THROW(rings.Show(-1), std::out_of_range);
}

TEST_F(OverlaysTest, APictureOfItsOwnSizeStandsInTheMiddleOverWhatLiesUnderIt) {
    ReelOverlays::Build(*reels, {.picture = "ring",
                                 .pictureSize = Vec2{50, 60},
                                 .under = PictureOptions{.anchor = Anchor::Fill, .sprite = "halo"}});
    Node& overlay = Overlay(3);
    ASSERT_EQ(overlay.ChildCount(), 2);
    // The first child is drawn first, so the halo has to come before the picture.
    EXPECT_EQ(&overlay.Child(0), &overlay["Under"]);
    // Nothing is grown here, so the halo fills just the column.
    EXPECT_EQ(overlay["Under"].Size(), Vec2(200, 300));
    EXPECT_EQ(overlay["Picture"].Size(), Vec2(50, 60));
    EXPECT_EQ(overlay["Picture"].Position(), Vec2(0, 0));
}

TEST_F(OverlaysTest, APictureOverEachCellStandsHiddenAtItsCentreByReelThenRow) {
    Node& holder = Group(reels->GetNode(), "Splashes");
    // The place given is far off on purpose: the cell centres checked below must replace it, while
    // the size is kept.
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

} // namespace
} // namespace Kit::LineSlot
