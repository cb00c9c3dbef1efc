#include "GridRows.h"

namespace Platform::Games::SL_JOXU {

constexpr float frameMargin = 36;

ShownRows ShownRows::Of(const ReelOptions& options, int rows) {
    rows = std::clamp(rows, 1, cellsPerReel);
    return {.size = options.cell * Vec2(options.reels, rows),
            .scale = rows > usualRows ? float(usualRows) / float(rows) : 1,
            .middle = float(cellsPerReel - rows) * options.cell.y / 2};
}

RowWindow RowWindow::Build(Node& parent, const ReelOptions& options, std::string frame) {
    RowWindow window;
    window.frame =
        Picture(parent, "GridFrame", {.at = options.at, .sprite = std::move(frame), .fit = Fit::Stretch}).GetNode();
    window.clip = parent.AddChild("Rows", {.at = options.at});
    window.clip->Add<RectMask>();
    window.reels = Reels::Build(*window.clip, options);
    // The frame of the five rows gives way to the one that follows the rows shown.
    window.reels->GetNode()["Frame"].SetActive(false);
    window.ShowRows(usualRows);
    return window;
}

void RowWindow::ShowRows(int rows) const {
    const ShownRows shown = ShownRows::Of(reels->Options(), rows);
    clip->SetSize(shown.size);
    clip->SetScale(shown.scale);
    frame->SetSize(shown.size + 2 * frameMargin);
    frame->SetScale(shown.scale);
    // The clip's middle is that of the rows shown.
    reels->GetNode().SetPosition({0, -shown.middle});
}

} // namespace Platform::Games::SL_JOXU
