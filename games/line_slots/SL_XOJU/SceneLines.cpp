#include "SceneLines.h"

namespace Platform::Games::SL_XOJU {

float SceneLines::MarkerOffset(int line, bool left) {
    const PayLine& rows = drawn.at(line);
    const int row = left ? rows.front() : rows.back();
    // The straight line of a row stands above the slanting one that meets it there.
    if (row == 1) return 0;
    const bool straight = rows.front() == rows.back();
    return straight ? 34 : -34;
}

SceneLines& SceneLines::Build(Reels& reels) {
    Node& holder = Group(reels.GetNode(), "Paylines");
    return holder.Add<SceneLines>(holder, reels);
}

SceneLines::SceneLines(Node& holder, Reels& reels) : reels(reels) {
    for (int line = 0; line < int(drawn.size()); ++line) {
        const std::string number = std::to_string(line + 1);
        Image& picture = Picture(holder, "Payline" + number, {.size = {900, 700}, .sprite = "payline/" + number});
        const auto marker = [&](bool left) -> ImageAnimation& {
            const float y = reels.CentreOf({left ? drawn[line].front() : drawn[line].back(), left ? 0 : 2}).y +
                            MarkerOffset(line, left);
            Image& dot = Picture(holder, fmt::format("{}Dot{}", left ? "Left" : "Right", number),
                                 {.at = {left ? -markerX : markerX, y}, .size = {60, 60}, .sprite = "dot/" + number});
            return ImageAnimation::On(dot, Frames::Named("dot/" + number));
        };
        Line& shown = Staticpaylines.emplace_back(
            Line{ImageAnimation::On(picture, Frames::Named("payline/" + number)), marker(true), marker(false)});
        picture.GetNode().SetActive(false);
        // The left marker is the line's button.
        PointerEvents& pointer = shown.leftDot->GetNode().Add<PointerEvents>();
        pointer.onEnter.Add(this, [this, line] {
            if (socketConnected) GeneratePayoutLinesBackend(line, true);
        });
        pointer.onExit.Add(this, [this] {
            if (socketConnected) ResetStaticLine();
        });
    }
}

void SceneLines::SetLines(std::vector<PayLine> received) {
    lines = std::move(received);
    socketConnected = true;
}

std::vector<Cell> SceneLines::CellsOf(int line) const {
    if (line < 0 || line >= std::ssize(lines)) return {};
    return LineCells(*reels, lines[line]);
}

void SceneLines::GeneratePayoutLinesBackend(int index, bool isStatic) {
    if (index < 0 || index >= std::ssize(Staticpaylines)) return;
    if (isStatic) {
        ResetStaticLine();
        TempObj = index;
    }
    Show(Staticpaylines[index]);
}

void SceneLines::ResetStaticLine() {
    if (const std::optional<int> line = std::exchange(TempObj, std::nullopt)) Hide(Staticpaylines[*line]);
}

void SceneLines::ResetLines() {
    for (const Line& line : Staticpaylines) Hide(line);
}

void SceneLines::Show(const Line& line) {
    line.picture->GetNode().SetActive(true);
    for (const Ref<ImageAnimation>& frames : {line.picture, line.leftDot, line.rightDot}) frames->StartAnimation();
}

void SceneLines::Hide(const Line& line) {
    for (const Ref<ImageAnimation>& frames : {line.picture, line.leftDot, line.rightDot}) frames->StopAnimation();
    line.picture->GetNode().SetActive(false);
}

} // namespace Platform::Games::SL_XOJU
