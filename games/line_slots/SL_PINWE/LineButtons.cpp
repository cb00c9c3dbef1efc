/*
 * Shows a pay line over the reels through one connector that all the buttons share. The connector
 * starts hidden; the kit places the buttons and calls back with a line's index and an on or off
 * flag. Each call asks `lineOf` afresh, so lines replaced by a later init show without rebuilding
 * the buttons.
 */
#include "LineButtons.h"

#include "kit/widgets/LineConnector.h"

namespace Platform::Games::SL_PINWE {

void BuildLineButtons(Node& parent, Reels& reels, int count, std::function<const PayLine*(int number)> lineOf) {
    Node& shown = Group(reels.GetNode(), "PayLine");
    shown.SetActive(false);
    UILineConnector& view = shown.Add<UILineConnector>();
    view.thickness = 10;
    view.lineColor = Rgb(0xfde68a);
    view.roundCorners = view.roundEdges = true;
    view.glow = Rgb(0xf472b6);
    view.dots = LineDots{.border = Rgb(0xdb2777), .borderWidth = 4};
    const ReelOptions& grid = reels.Options();
    const Vec2 size{grid.cell.x * float(grid.reels), grid.cell.y * float(grid.rows)};
    // Each button fills its share of the reels' height.
    const float share = size.y / float((count + 1) / 2);
    const LineButtonFace face{
        .name = "Line",
        .panel = [](int) -> PanelOptions {
            return {
                .fill = Rgb(0x4c1d95), .radius = 10, .border = Rgb(0xf472b6), .borderWidth = 2, .blocksInput = true};
        },
        .fontSize = 22};
    // At 30 lines and three rows of 206, each side holds 15 buttons: 618 / 15 gives a share of
    // 41.2, less 6 for the gap.
    Kit::LineSlot::BuildLineButtons(parent, reels.GetNode().LocalPosition(), size,
                                    {.count = count, .size = {44, share - 6}, .margin = 40}, face,
                                    [&view, &reels, lineOf](int line, bool on) {
                                        // The kit counts from 0, `lineOf` from 1; null, for a
                                        // number without a line, keeps the connector hidden.
                                        const PayLine* cells = lineOf(line + 1);
                                        view.GetNode().SetActive(on && cells);
                                        if (!on || !cells) return;
                                        view.points.clear();
                                        // The index is the reel and the value its row.
                                        for (std::size_t reel = 0; reel < cells->size(); ++reel)
                                            view.points.push_back(reels.CentreOf({(*cells)[reel], int(reel)}));
                                        view.RebuildLine();
                                    });
}

} // namespace Platform::Games::SL_PINWE
