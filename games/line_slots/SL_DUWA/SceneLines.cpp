#include "SceneLines.h"

namespace Platform::Games::SL_DUWA {

SceneLines& SceneLines::Build(Reels& reels) {
    Node& holder = Group(reels.GetNode(), "Paylines");
    return holder.Add<SceneLines>(holder, reels);
}

SceneLines::SceneLines(Node& holder, Reels& reels) : reels(reels) {
    for (int line = 0; line < int(drawn.size()); ++line) {
        const std::string number = std::to_string(line + 1);
        Image& picture = Picture(holder, "Payline" + number, {.size = {900, 700}, .sprite = "payline/" + number});
        picture.GetNode().SetActive(false);
        Staticpaylines.emplace_back(picture.GetNode());
        // The plates stand in a column at the left, in the order of the lines.
        Image& plate = Picture(holder, "LineButton" + number,
                               {.at = {-424, 200 - float(line) * 100}, .size = {64, 64}, .sprite = "plate/" + number});
        PointerEvents& pointer = plate.GetNode().Add<PointerEvents>();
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
    if (isStatic) ResetStaticLine();
    Staticpaylines[index]->SetActive(true);
    if (isStatic) TempObj = Staticpaylines[index];
}

// A line that also won goes off with its preview.
void SceneLines::ResetStaticLine() {
    if (TempObj) TempObj->SetActive(false);
    TempObj = {};
}

void SceneLines::ResetLines() {
    for (const Ref<Node>& line : Staticpaylines) line->SetActive(false);
}

} // namespace Platform::Games::SL_DUWA
