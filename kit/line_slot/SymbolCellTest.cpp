/*
 * Checks whether a cell told to play its win once goes back to looping when it is given another
 * symbol. The fixture packs a small manifest and a white page into a bundle in memory and mounts
 * it, so the cell finds real frame sequences. Each case then starts the win, lets time pass and
 * collects the frame numbers seen: a loop shows three, a finished play only the last.
 */
#include "kit/line_slot/SymbolCell.h"

#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"

namespace Kit::LineSlot {
namespace {

// Symbols 1 and 2 each have three frames, of 1/8 s each at their speed.
struct SymbolCellTest : SceneTest {
    SymbolCellTest() {
        const std::string manifest = R"({"format": 1, "pages": [{"file": "pages/0.png", "width": 8, "height": 8}],
            "sprites": {"symbol/1": {"page": 0, "rect": [0, 0, 4, 4], "size": [40, 40]},
                        "symbol/2": {"page": 0, "rect": [4, 0, 4, 4], "size": [40, 40]},
                        "a": {"page": 0, "rect": [0, 4, 4, 4], "size": [40, 40]},
                        "b": {"page": 0, "rect": [4, 4, 4, 4], "size": [40, 40]}},
            "sequences": {"win/1": {"fps": 24, "frames": [{"sprite": "a"}, {"sprite": "b"}, {"sprite": "a"}]},
                          "win/2": {"fps": 24, "frames": [{"sprite": "b"}, {"sprite": "a"}, {"sprite": "b"}]}}})";
        const std::string bytes =
            Samples::Zip({{"manifest.json", manifest}, {"pages/0.png", Bitmap(8, 8, Rgb(0xffffff)).EncodePng()}});
        Assets::Mount(root, *Bundle::FromMemory(bytes));
    }
    ~SymbolCellTest() override {
        // Faults about assets that the small bundle does not have are expected; a fault with any
        // other beginning fails the test.
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets] There is no")) << fault;
    }

    SymbolCell& Cell(bool newSymbolLoops) {
        return SymbolCell::Build(root, "Cell", {.size = {100, 100}},
                                 {.speedOf = [](int) { return 1.0f; }, .newSymbolLoops = newSymbolLoops});
    }
    /// The frames that the cell shows over the second second of its win, a sample every 1/20 s.
    std::set<int> FramesShown(SymbolCell& cell) {
        cell.StartAnimation();
        const ImageAnimation& frames = *cell.GetNode()["Symbol"].Get<ImageAnimation>();
        // Three frames of 1/8 s take 0.375 s, so a win that plays once has ended well before
        // sampling starts.
        Seconds(1);
        std::set<int> shown;
        // Twenty steps of 0.05 s cover one second, more than two rounds of 0.375 s, so a looping
        // win shows 0, 1 and 2.
        for (int sample = 0; sample < 20; ++sample) {
            Seconds(0.05);
            shown.insert(frames.CurrentFrame());
        }
        cell.StopAnimation();
        return shown;
    }
};

TEST_F(SymbolCellTest, ACellThatPlayedOnceLoopsAgainUnderANewSymbolUnlessItKeepsItsLooping) {
    for (const bool newSymbolLoops : {true, false}) {
        SymbolCell& cell = Cell(newSymbolLoops);
        cell.SetSymbol(1);
        cell.SetLooping(false);
        EXPECT_EQ(FramesShown(cell), std::set<int>{2}) << "played once, it stands on its last frame";
        // Symbol 2 is new to the cell, and 1 then replaces it again, so going back to an earlier
        // symbol is tried too.
        for (const int symbol : {2, 1}) {
            cell.SetSymbol(symbol);
            const std::set<int> shown = FramesShown(cell);
            if (newSymbolLoops) EXPECT_EQ(shown.size(), 3u) << "symbol " << symbol << " goes round";
            else EXPECT_EQ(shown, std::set<int>{2}) << "symbol " << symbol << " still plays once";
        }
        cell.GetNode().Destroy();
        Frames(1);
    }
}

} // namespace
} // namespace Kit::LineSlot
