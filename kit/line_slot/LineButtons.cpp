/*
 * Places numbered pay-line buttons at both sides of the reels and wires them to the pointer.
 * `LineButtonAt` is plain arithmetic on the layout, relative to the reels' centre;
 * `BuildLineButtons` adds the centre, makes a panel for each line and attaches the handlers that
 * show a line or write a log. Lines count from 0 in the code and in the callback, from 1 in names
 * and on the buttons.
 */
#include "kit/line_slot/LineButtons.h"

namespace Kit::LineSlot {

Vec2 LineButtonAt(const LineButtonLayout& layout, Vec2 grid, int line) {
    const int perSide = (layout.count + 1) / 2;
    const bool left = line < perSide;
    const int index = left ? line : line - perSide;
    const int onSide = left || !layout.spreadsShortSide ? perSide : layout.count - perSide;
    // Rounded up, so that a side that does not divide evenly fills its last column partly: 3
    // buttons in 2 columns stand 2 and 1. `columns` must be at least 1.
    const int perColumn = (onSide + layout.columns - 1) / layout.columns;
    // The innermost column of the left side holds its last numbers.
    const int column = left ? layout.columns - 1 - index / perColumn : index / perColumn;
    // Column 0 is the one nearest the reels on either side; each further one adds a button's width
    // and a gap.
    const float outward =
        grid.x / 2 + layout.margin + layout.size.x / 2 + (layout.size.x + layout.columnGap) * float(column);
    // Each button stands in the middle of its share of the height, from the top down: 3 rows on
    // 600 give 200, 0 and -200.
    return {left ? -outward : outward, grid.y * (0.5f - (float(index % perColumn) + 0.5f) / float(perColumn))};
}

std::vector<Ref<Node>> BuildLineButtons(Node& holder, Vec2 centre, Vec2 grid, const LineButtonLayout& layout,
                                        const LineButtonFace& face,
                                        std::function<void(int line, bool shown)> _ConnectedLine, int pointable,
                                        const LineButtonLogs& logs) {
    const auto write = [](const std::string& log, int number) {
        if (!log.empty()) Log::Info(fmt::runtime(log), number);
    };
    std::vector<Ref<Node>> buttons;
    for (int line = 0; line < layout.count; ++line) {
        // `face.panel` is called for every line, so it must be set: an empty `std::function`
        // throws.
        PanelOptions panel = face.panel(line);
        panel.at = centre + LineButtonAt(layout, grid, line);
        panel.size = layout.size;
        Node& button = Panel(holder, fmt::format("{}{}", face.name, line + 1), panel);
        Text(button, "Number",
             {.anchor = Anchor::Fill,
              .text = std::to_string(line + 1),
              .fontSize = face.fontSize.value_or(layout.size.y * 0.5f),
              .font = Font::Bold});
        buttons.emplace_back(button);
        const bool shows = line < pointable;
        // A button that neither shows a line nor logs gets no pointer component at all.
        if (!shows && !logs.Any()) continue;
        PointerEvents& pointer = button.Add<PointerEvents>();
        const int number = line + logs.firstNumber;
        // Everything is captured by copy, since the handlers run long after this function and its
        // arguments are gone.
        pointer.onEnter.Add(&pointer, [_ConnectedLine, line, shows, write, log = logs.enter, number] {
            write(log, number);
            if (shows) _ConnectedLine(line, true);
        });
        pointer.onExit.Add(&pointer, [_ConnectedLine, line, shows, write, log = logs.exit, number] {
            write(log, number);
            if (shows) _ConnectedLine(line, false);
        });
        if (!logs.down.empty()) pointer.onDown.Add(&pointer, [write, log = logs.down, number] { write(log, number); });
        if (!logs.up.empty()) pointer.onUp.Add(&pointer, [write, log = logs.up, number] { write(log, number); });
    }
    return buttons;
}

} // namespace Kit::LineSlot
