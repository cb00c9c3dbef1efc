#include "LineButtons.h"

namespace Platform::Games::SL_PINWE {
namespace {

const Color lineColor = Rgb(0xfde68a);
constexpr float thickness = 10;

/// The hover of a line button: its line shows while the pointer is over it.
void ManageLineButtons(Node& button, std::function<void(bool shown)> _ConnectedLine) {
    PointerEvents& pointer = button.Add<PointerEvents>();
    pointer.onEnter.Add(&pointer, [_ConnectedLine] { _ConnectedLine(true); });
    pointer.onExit.Add(&pointer, [_ConnectedLine] { _ConnectedLine(false); });
}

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
    const int perSide = (count + 1) / 2;
    const float height = reels.Options().cell.y * float(reels.Options().rows);
    const float gap = height / float(perSide);
    const float side = reels.Options().cell.x * float(reels.Options().reels) / 2 + 62;
    const Vec2 centre = reels.GetNode().LocalPosition();
    for (int number = 1; number <= count; ++number) {
        const int index = (number - 1) % perSide;
        const float x = number <= perSide ? -side : side;
        const float y = centre.y + height / 2 - gap * (float(index) + 0.5f);
        Node& button = Panel(parent, fmt::format("Line{}", number),
                             {.at = {centre.x + x, y},
                              .size = {44, gap - 6},
                              .fill = Rgb(0x4c1d95),
                              .radius = 10,
                              .border = Rgb(0xf472b6),
                              .borderWidth = 2,
                              .blocksInput = true});
        Text(button, "Number",
             {.anchor = Anchor::Fill, .text = std::to_string(number), .fontSize = 22, .font = Font::Bold});
        ManageLineButtons(button, [&view, lineOf, number](bool shown) {
            const PayLine* line = lineOf(number);
            if (shown && line) view.Show(*line);
            else view.Hide();
        });
    }
}

} // namespace Platform::Games::SL_PINWE
