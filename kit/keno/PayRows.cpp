/*
 * Lays out a heading and a fixed number of rows at equal distances down a panel, then only changes
 * their texts. The constructor works out the spacing and creates the labels, and `Show` and
 * `Clear` fill and empty them through the stored handles.
 */
#include "kit/keno/PayRows.h"

namespace Kit::Keno {

PayRows::PayRows(Node& panel, int count, float fontSize) {
    const Vec2 inside = panel.Size() - Vec2(32, 36);
    pitch = inside.y / float(count + 1);
    // Places are measured from the panel's middle. With 10 rows in a panel 476 high, 440 remain
    // inside, the pitch is 40 and `top` is 160: the headings stand at 200 and the last row at
    // -200. Both values must be set before `addLine`, which uses them.
    top = inside.y / 2 - pitch * 1.5f;
    const auto addLine = [&](std::string name, int row, const TextStyle& style) {
        Node& node = Group(panel, std::move(name), {.at = PlaceOf(row), .size = {inside.x, pitch}});
        // Shades every other row, starting with row 0. The headings stay plain, as -1 % 2 is -1 in
        // C++.
        if (row % 2 == 0) node.Add<Image>(Shape{.radius = 10, .fill = Color::White.WithAlpha(0.07f)});
        return Line{Text(node, "Hits", {.anchor = Anchor::Left, .at = {4, 0}, .size = {68, pitch}, .style = style}),
                    Text(node, "Amount",
                         {.anchor = Anchor::Right,
                          .at = {-12, 0},
                          .size = {inside.x - 88, pitch},
                          .align = Align::Right,
                          .style = style})};
    };
    const Line headings = addLine("Headings", -1, ThemeOf(panel).caption);
    headings.hits->SetText("HITS");
    headings.amount->SetText("PAYS");
    for (int row = 0; row < count; ++row)
        lines.push_back(addLine(fmt::format("Row{}", row), row, {.font = Font::Bold, .size = fontSize}));
}

void PayRows::Show(int row, int hits, std::string_view amount) const {
    const Line* line = Find(row);
    if (!line) return;
    line->hits->SetText(std::to_string(hits));
    line->amount->SetText(amount);
}

void PayRows::Clear() const {
    // The headings are not in `lines`, so they keep their texts.
    for (const Line& line : lines) {
        line.hits->SetText("");
        line.amount->SetText("");
    }
}

} // namespace Kit::Keno
