#pragma once

#include "kit/Kit.h"

#include <climits>

namespace Kit::LineSlot {

/// Where the numbered buttons of the pay lines stand: half at each side of the reels, the first half at the left, their
/// numbers reading from left to right on both sides and from the top down.
struct LineButtonLayout {
    int count = 20;
    /// On each side.
    int columns = 1;
    Vec2 size{52, 52};
    /// From the reels' edge to the nearest buttons, and between columns.
    float margin = 45, columnGap = 6;
    /// With an odd count the right side has one button less: spread over the reels' height as well, or each level with
    /// the left side's.
    bool spreadsShortSide = false;
};

/// The centre of the button of `line` (from 0), from the centre of reels of the size `grid`.
Vec2 LineButtonAt(const LineButtonLayout& layout, Vec2 grid, int line);

/// How the buttons look: a panel named `name` and its number from 1, with that number on it.
struct LineButtonFace {
    std::string name = "LineButton";
    /// The panel of a line (from 0); its place and size are the layout's.
    std::function<PanelOptions(int line)> panel;
    /// By default half the button's height.
    std::optional<float> fontSize = {};
};

/// Written as the pointer enters, leaves, presses and releases a button, whether the button shows its line or not;
/// an empty one is not written. "{0}" is the button's line, counted from `firstNumber`.
struct LineButtonLogs {
    std::string enter = {}, exit = {}, down = {}, up = {};
    int firstNumber = 1;
    bool Any() const { return !enter.empty() || !exit.empty() || !down.empty() || !up.empty(); }
};

/// Builds the buttons in `holder` around the reels whose centre in it is `centre` and whose size is `grid`. The
/// buttons of lines below `pointable` show their line while the pointer is over them: `_ConnectedLine(line, true)` as
/// it enters and `_ConnectedLine(line, false)` as it leaves; the others take no pointer. Returned in the order of
/// their lines. With `logs`, every button writes them, each before what it does.
std::vector<Ref<Node>> BuildLineButtons(Node& holder, Vec2 centre, Vec2 grid, const LineButtonLayout& layout,
                                        const LineButtonFace& face,
                                        std::function<void(int line, bool shown)> _ConnectedLine,
                                        int pointable = INT_MAX, const LineButtonLogs& logs = {});

} // namespace Kit::LineSlot
