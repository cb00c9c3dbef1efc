/*
 * Checks `LineImages` on reels with three lines: which cells a win covers, how overlays, symbol
 * frames and line pictures switch, and which buttons exist. The helpers find overlays and pictures
 * by node name, so a change to the names made in `LineImages` breaks them. They read each node's
 * own switch, which is what the methods under test set.
 */
#include "kit/line_slot/LineImages.h"

#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"

namespace Kit::LineSlot {
namespace {

struct LineImagesTest : SceneTest {
    LineImagesTest() {
        const std::string manifest = R"({"format": 1, "pages": [{"file": "pages/0.png", "width": 4, "height": 4}],
            "sprites": {"symbol/0": {"page": 0, "rect": [0, 0, 4, 4], "size": [40, 40]}}})";
        const std::string bytes =
            Samples::Zip({{"manifest.json", manifest}, {"pages/0.png", Bitmap(4, 4, Rgb(0xffffff)).EncodePng()}});
        Assets::Mount(root, *Bundle::FromMemory(bytes));
        reels = Reels::Build(root);
        images = LineImages::Build(*reels, {.count = 3});
        // The third line leaves the grid on purpose, with row 3 on the first reel and row -1 on
        // the last, so that dropped cells can be tested.
        images->SetLines({{1, 1, 1, 1, 1}, {0, 1, 2, 1, 0}, {3, 2, 2, 2, -1}});
    }
    ~LineImagesTest() override {
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no")) << fault;
    }

    bool IsDimmed(Cell cell) const {
        return images->GetNode()["Dim"][fmt::format("Hide{}_{}", cell.reel, cell.row)].IsActiveSelf();
    }
    bool IsShown(int line) const {
        return images->GetNode()["Pictures"][fmt::format("PayoutLine{}", line + 1)].IsActiveSelf();
    }
    static std::vector<std::pair<int, int>> AsPairs(const std::vector<Cell>& cells) {
        std::vector<std::pair<int, int>> pairs;
        for (const Cell cell : cells) pairs.emplace_back(cell.row, cell.reel);
        return pairs;
    }

    Ref<Reels> reels;
    Ref<LineImages> images;
};

TEST_F(LineImagesTest, AWinsCellsAreItsPositionsOnTheLinesRowsAndWhatLiesOffTheGridIsLeftOut) {
    using Pairs = std::vector<std::pair<int, int>>;
    const std::vector<std::tuple<int, Json, Pairs>> cases{
        {1, *Json::Parse("[0, 1, 2]"), {{0, 0}, {1, 1}, {2, 2}}},
        {1, *Json::Parse("[4, 3]"), {{0, 4}, {1, 3}}},
        {1, *Json::Parse("[7, -1, \"2\", 1.5, null]"), {}},
        {2, *Json::Parse("[0, 1, 4]"), {{2, 1}}},
        {3, *Json::Parse("[0]"), {}},
        {1, *Json::Parse("[]"), {}},
        {-1, *Json::Parse("[0]"), {}},
    };
    for (const auto& [line, positions, cells] : cases) {
        const std::vector<Json> list(positions.Items().begin(), positions.Items().end());
        EXPECT_EQ(AsPairs(images->CellsOf(line, list)), cells) << line << " " << positions.Dump();
    }
}

TEST_F(LineImagesTest, TheBoardDimsAroundTheLitCellsAndClearsAtOnce) {
    images->DimBoard();
    images->LightCell({1, 2}, true);
    EXPECT_FALSE(IsDimmed({1, 2}));
    EXPECT_TRUE(IsDimmed({0, 2}));
    // The symbol's frame comes on with its animation, so this shows that `LightCell` reached the
    // symbol as well as the overlay.
    EXPECT_TRUE(reels->GetNode()["Window"]["Reel2"]["Cell1"]["WinBox"].IsActiveSelf());
    images->LightCell({1, 2}, false);
    EXPECT_TRUE(IsDimmed({1, 2}));
    EXPECT_FALSE(reels->GetNode()["Window"]["Reel2"]["Cell1"]["WinBox"].IsActiveSelf());
    // No reel 9 exists, so this call has to return without touching an overlay.
    images->LightCell({3, 9}, true);

    images->ShowLine(1, true);
    images->ShowLine(7, true);
    EXPECT_TRUE(IsShown(1));
    EXPECT_FALSE(IsShown(0));
    // Two calls, since the first clears overlays and frames and only the second clears the line
    // pictures.
    images->DisableFrameHideLayout();
    images->ResetPayoutLines();
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 3; ++row) EXPECT_FALSE(IsDimmed({row, reel}));
    EXPECT_FALSE(IsShown(1));
}

TEST_F(LineImagesTest, EachLineHasAButtonNamedForItsNumber) {
    Node& buttons = images->GetNode()["LineButtons"];
    // The count comes from the `count` of 3 in the options, not from the lines set.
    EXPECT_EQ(buttons.ChildCount(), 3);
    for (int line = 1; line <= 3; ++line) EXPECT_TRUE(buttons.Find(fmt::format("Button{}", line))) << line;
}

} // namespace
} // namespace Kit::LineSlot
