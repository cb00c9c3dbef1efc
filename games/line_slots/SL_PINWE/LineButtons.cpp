#include "LineButtons.h"

namespace Platform::Games::SL_PINWE {
namespace {

const Color lineColor = Rgb(0xfde68a);
constexpr float thickness = 10;

} // namespace

PayLineView& PayLineView::Build(Reels& reels) {
    Node& node = Group(reels.GetNode(), "PayLine");
    node.SetActive(false);
    return node.Add<PayLineView>(node, reels);
}

PayLineView::PayLineView(Node& node, Reels& grid) : reels(grid) {
    for (int reel = 0; reel < grid.Options().reels; ++reel) {
        if (reel > 0)
            segments.emplace_back(
                Panel(node, fmt::format("Segment{}", reel),
                      {.size = {10, thickness}, .fill = lineColor, .radius = thickness / 2, .glow = Rgb(0xf472b6)}));
        dots.emplace_back(
            Panel(node, fmt::format("Dot{}", reel),
                  {.size = {30, 30}, .fill = lineColor, .radius = 15, .border = Rgb(0xdb2777), .borderWidth = 4}));
    }
}

void PayLineView::Show(const PayLine& line) {
    GetNode().SetActive(true);
    for (std::size_t reel = 0; reel < dots.size() && reel < line.size(); ++reel) {
        const Vec2 at = reels->CentreOf({line[reel], int(reel)});
        dots[reel]->SetLocalPosition(at);
        if (reel == 0) continue;
        const Vec2 from = reels->CentreOf({line[reel - 1], int(reel) - 1});
        const Vec2 step = at - from;
        Node& segment = *segments[reel - 1];
        segment.SetLocalPosition((from + at) * 0.5f);
        segment.SetSize({glm::length(step), thickness});
        segment.SetRotation(glm::degrees(std::atan2(step.y, step.x)));
    }
}

void BuildLineButtons(Node& parent, Reels& reels, int count, std::function<const PayLine*(int number)> lineOf) {
    PayLineView& view = PayLineView::Build(reels);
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
    Kit::LineSlot::BuildLineButtons(parent, reels.GetNode().LocalPosition(), size,
                                    {.count = count, .size = {44, share - 6}, .margin = 40}, face,
                                    [&view, lineOf](int line, bool on) {
                                        const PayLine* shown = lineOf(line + 1);
                                        if (on && shown) view.Show(*shown);
                                        else view.Hide();
                                    });
}

} // namespace Platform::Games::SL_PINWE
