/*
 * Draws paylines over the board and runs the numbered buttons beside it. Build makes the buttons
 * and shuffles their numbers, SetLines then supplies the rows of each line, and Update draws the
 * line of the hovered button. Lines drawn to stay are listed in dontDestroyLines, so that clearing
 * a hovered line leaves them in place.
 */
#include "PaylineController.h"

namespace Platform::Games::SL_YOTR {

constexpr std::array lineColors{Rgb(0xff3b3b), Rgb(0xffc93c), Rgb(0xc084fc), Rgb(0x5eead4), Rgb(0xf472b6)};
constexpr int buttonsPerSide = 10;

PaylineController& PaylineController::Build(Node& board, Vec2 step, float firstX) {
    Node& lines = board.AddChild("Paylines");
    PaylineController& controller = board.Add<PaylineController>(lines, step);
    for (int index = 0; index < buttonsPerSide * 2; ++index) {
        // The first ten go down the left side and the other ten mirror them on the right, from y =
        // 300 to -294.
        const bool left = index < buttonsPerSide;
        const float x = left ? firstX - 92 : -firstX + 92;
        const float y = 300 - float(index % buttonsPerSide) * 66;
        Button& button =
            RoundButton(board, fmt::format("Line{}", index), {.at = {x, y}, .size = {58, 58}, .color = Rgb(0x3b0a1e)});
        controller.paylineButtons.emplace_back(button);
        controller.buttonTexts.emplace_back(
            Text(button.GetNode(), "Number", {.size = {50, 40}, .fontSize = 28, .color = Rgb(0xfde7c8)}));
    }
    controller.SetButtons();
    return controller;
}

void PaylineController::SetButtons() {
    // The numbers go to the buttons in a new order at every start; the buttons stay where they are.
    const int count = int(paylineButtons.size());
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Each place takes one of the numbers still left, the last place included: a uniform order.
    for (int index = 0; index < count; ++index) std::swap(order[index], order[Random::Range(index, count)]);
    // Buttons and labels are reordered by the same list, so one id still finds a button and its
    // own number in both.
    std::vector<Ref<Button>> shuffled;
    std::vector<Ref<Label>> texts;
    for (const int from : order) {
        shuffled.push_back(paylineButtons[from]);
        texts.push_back(buttonTexts[from]);
    }
    paylineButtons = std::move(shuffled);
    buttonTexts = std::move(texts);
    for (int id = 0; id < count; ++id) buttonTexts[id]->SetText(std::to_string(id + 1));
}

// A button shows only if its id has a line: with 15 lines, ids 15 to 19 are hidden.
void PaylineController::SetLines(std::vector<std::vector<int>> lines) {
    paylines = std::move(lines);
    for (int id = 0; id < std::ssize(paylineButtons); ++id)
        paylineButtons[id]->GetNode().SetActive(id < std::ssize(paylines));
}

// An id without a line draws nothing. With `destroy` set, the line goes at the next reset of
// either kind; otherwise only a hard one removes it.
void PaylineController::GeneratePayline(int lineId, bool destroy) {
    if (lineId < 0 || lineId >= std::ssize(paylines)) return;
    const std::vector<int>& rows = paylines[lineId];
    std::vector<Vec2> points;
    // Centres the line on the container: five reels start two steps left of the middle. Row 0 lies
    // one step above the centre, row 1 on it and row 2 one step below.
    const float left = -step.x * float(rows.size() - 1) / 2;
    for (int reel = 0; reel < std::ssize(rows); ++reel)
        points.push_back({left + float(reel) * step.x, (1 - float(rows[reel])) * step.y});
    Node& line = LineContainer->AddChild(fmt::format("Line{}", lineId));
    Polyline& stroke = line.Add<Polyline>(std::move(points), 9, lineColors[lineId % lineColors.size()]);
    stroke.glow = 10;
    if (!destroy) dontDestroyLines.emplace_back(line);
}

void PaylineController::ResetLines(bool hardReset) {
    for (const Ref<Node>& line : LineContainer->Children())
        if (hardReset || std::ranges::count(dontDestroyLines, line) == 0) line->Destroy();
    // The list is emptied along with the nodes it refers to.
    if (hardReset) dontDestroyLines.clear();
}

void PaylineController::Update() {
    int now = -1;
    // A button that doesn't accept input counts as not hovered, so its line also goes when input
    // is shut off.
    for (int id = 0; id < std::ssize(paylineButtons); ++id)
        if (paylineButtons[id]->IsHovered() && paylineButtons[id]->AcceptsInput()) now = id;
    // Without a change nothing is redrawn; otherwise each frame would add another copy of the
    // line.
    if (now == hovered) return;
    if (hovered >= 0) ResetLines(false);
    hovered = now;
    if (now >= 0) GeneratePayline(now, true);
}

} // namespace Platform::Games::SL_YOTR
