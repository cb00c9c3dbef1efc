/*
 * Creates a hidden connector node for each pay line and a hidden amount for each row, then works
 * by index alone. The nodes and connectors sit in two parallel vectors, so line N is entry N in
 * both, while the amounts are indexed by row. Lay computes the points and rebuilds the connectors;
 * Show and Hide only switch nodes on and off, so Lay has to run again whenever the pay lines or
 * the reel count change.
 */
#include "kit/classic_slot/PayLines.h"

#include "kit/widgets/SpriteDigits.h"

namespace Kit::Classic {

PayLines::PayLines(Node& area, PayLineOptions options, std::function<Vec2(int, int)> cell) : cellAt(std::move(cell)) {
    Node& group = Group(area, "Lines");
    for (int index = 0; index < options.lineCount; ++index) {
        Node& line = Group(group, fmt::format("Line{}", index));
        UILineConnector& connector = line.Add<UILineConnector>();
        if (options.style) options.style(connector, index);
        line.SetActive(false);
        lines.emplace_back(line);
        connectors.emplace_back(connector);
    }
    for (int row = 0; row < int(options.amountNames.size()); ++row) {
        if (options.buildAmount) {
            const LineAmount built = options.buildAmount(area, options.amountNames[row], row);
            built.shown.SetActive(false);
            amounts.push_back({built.shown, built.label});
            continue;
        }
        // The column is fixed at 2, the middle one of five reels, so the label of row 1 sits at
        // cellAt(2, 1).
        Label& label = Text(area, options.amountNames[row],
                            {.at = cellAt(2, row),
                             .size = options.amountSize,
                             .text = "",
                             .fontSize = options.amountFontSize,
                             .markup = options.amountMarkup});
        SpriteDigits(label, "digits");
        label.GetNode().SetActive(false);
        amounts.push_back({label.GetNode(), label});
    }
}

void PayLines::Lay(const std::vector<std::vector<int>>& paylines, int reelCount, int rowCount,
                   std::optional<float> reach) {
    for (int index = 0; index < int(connectors.size()); ++index) {
        std::vector<Vec2> points;
        // A line that is missing or has fewer rows than there are reels keeps an empty point list,
        // which replaces its old points; this also keeps rows[column] within bounds.
        if (index < int(paylines.size()) && int(paylines[index].size()) >= reelCount) {
            const std::vector<int>& rows = paylines[index];
            // With three rows, an entry of 5 is drawn on row 2 and an entry of -1 on row 0. The
            // clamp needs rowCount to be at least 1.
            const auto at = [&](int column) { return cellAt(column, std::clamp(rows[column], 0, rowCount - 1)); };
            if (reach) points.push_back(at(0) - Vec2(*reach, 0));
            for (int column = 0; column < reelCount; ++column) points.push_back(at(column));
            if (reach) points.push_back(at(reelCount - 1) + Vec2(*reach, 0));
        }
        connectors[index]->points = std::move(points);
        connectors[index]->RebuildLine();
    }
}

void PayLines::Show(int lineId, int row, const std::string& amount) {
    Hide();
    // The line and the amount are checked separately, so an unknown line still lets a valid row
    // show its amount.
    if (lineId >= 0 && lineId < int(lines.size())) lines[lineId]->SetActive(true);
    if (row < 0 || row >= int(amounts.size())) return;
    amounts[row].label->SetText(amount);
    amounts[row].shown->SetActive(true);
}

void PayLines::Hide() {
    for (const Ref<Node>& line : lines) line->SetActive(false);
    for (const Amount& each : amounts) each.shown->SetActive(false);
}

} // namespace Kit::Classic
