#pragma once

#include "kit/widgets/LineConnector.h"

namespace Kit::Classic {

/// Where a row's amount is written, and what shows and hides with it.
struct LineAmount {
    Node& shown;
    Label& label;
};

/// How a line slot draws its pay lines and the amount of the line that shows.
struct PayLineOptions {
    int lineCount = 0;
    /// The look of line N's connector: its colour, thickness, border and ends.
    std::function<void(UILineConnector&, int)> style = {};
    /// One amount label for each row, by these names, at the centre reel's cells; written in the glyphs of the sheet
    /// "digits".
    std::vector<std::string> amountNames = {};
    Vec2 amountSize{420, 100};
    float amountFontSize = 88;
    bool amountMarkup = false;
    /// Builds the amount of a row, named so, in the game's own look and place; without it, the label above.
    std::function<LineAmount(Node& area, const std::string& name, int row)> buildAmount = {};
};

/// The pay lines of a line slot, "Line0" on in a group "Lines", and the labels of their amounts over them. One line
/// shows at a time, with its amount on a row of the centre reel.
class PayLines {
public:
    PayLines() = default;
    /// `cellAt` gives the centre of a cell (column, row) in `area`'s units.
    PayLines(Node& area, PayLineOptions options, std::function<Vec2(int, int)> cellAt);

    /// Draws each line through the cells of its rows on `reelCount` reels, clamped to `rowCount` rows; with `reach`,
    /// from so far left of the first cell to as far right of the last. A line that the lines given lack is cleared.
    void Lay(const std::vector<std::vector<int>>& paylines, int reelCount, int rowCount,
             std::optional<float> reach = {});
    /// The line `lineId` (none outside the lines) and `amount` on the label of `row`; the others are hidden first.
    void Show(int lineId, int row, const std::string& amount);
    void Hide();

private:
    std::function<Vec2(int, int)> cellAt;
    std::vector<Ref<Node>> lines;
    std::vector<Ref<UILineConnector>> connectors;
    struct Amount {
        Ref<Node> shown;
        Ref<Label> label;
    };

    std::vector<Amount> amounts;
};

} // namespace Kit::Classic
