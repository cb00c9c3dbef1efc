/*
 * Keeps one hidden picture for each pay line and shows it for a win or under the pointer.
 * `tempIds` holds the lines shown for a win, so that the end of a hover leaves them on. Until
 * `SetLines` has run there are no pictures, and showing a line does nothing.
 */
#include "PayLines.h"

namespace Platform::Games::SL_FIRO {

PayLines& PayLines::Build(Reels& reels, const PayoutCalculation& buttons, std::vector<Color> colors) {
    PayLines& lines = Group(reels.GetNode(), "PayLines").Add<PayLines>(reels, std::move(colors));
    // Dereferenced unchecked, so the line buttons must be built before this; a button's place
    // among them is its line's id.
    Node& holder = *buttons.GetNode().Parent()->Find("LineButtons");
    for (int line = 0; line < holder.ChildCount(); ++line) {
        PointerEvents& pointer = holder.Child(line).GetOrAdd<PointerEvents>();
        pointer.onEnter.Add(&lines, [&lines, line] { lines.GenerateStaticLine(line); });
        pointer.onExit.Add(&lines, &PayLines::TurnOffHoverPayline);
    }
    return lines;
}

PayLines::PayLines(Reels& reels, std::vector<Color> colors) : reels(reels), colors(std::move(colors)) {}

void PayLines::SetLines(const std::vector<PayLine>& lines) {
    GetNode().DestroyChildren();
    Pay_Line_References.clear();
    tempIds.clear();
    // Half the reels' width and 18 more: a width of 1000 puts the ends at -518 and 518.
    const float rim = reels->GetNode().Size().x / 2 + 18;
    for (int id = 0; id < int(lines.size()); ++id) {
        std::vector<Vec2> points;
        for (int reel = 0; reel < int(lines[id].size()); ++reel)
            if (const Cell cell{lines[id][reel], reel}; reels->Has(cell)) points.push_back(reels->CentreOf(cell));
        // From the rim at the left, past each reel's cell, out to the rim at the right.
        if (!points.empty()) {
            points.insert(points.begin(), {-rim, points.front().y});
            points.push_back({rim, points.back().y});
        }
        // A line without a point gets its picture too, which keeps ids equal to indices.
        Node& picture = GetNode().AddChild(fmt::format("PayLine{}", id + 1));
        Polyline& drawn = picture.Add<Polyline>(std::move(points), 7, colors.at(Wrap(id, int(colors.size()))));
        drawn.glow = 14;
        picture.SetActive(false);
        Pay_Line_References.emplace_back(picture);
    }
}

void PayLines::ActivatePayLine(int id, bool hovered) {
    if (id < 0 || id >= int(Pay_Line_References.size())) return;
    // A hovered line isn't recorded, so the pointer's leaving hides it.
    if (!hovered) tempIds.insert(id);
    Pay_Line_References[id]->SetActive(true);
}

void PayLines::ResetAllPayLines() {
    for (const Ref<Node>& picture : Pay_Line_References) picture->SetActive(false);
    tempIds.clear();
}

void PayLines::TurnOffHoverPayline() {
    for (int id = 0; id < int(Pay_Line_References.size()); ++id)
        if (!tempIds.contains(id)) Pay_Line_References[id]->SetActive(false);
}

void PayLines::GenerateStaticLine(int id) {
    TurnOffHoverPayline();
    ActivatePayLine(id, true);
}

bool PayLines::IsShown(int id) const {
    return id >= 0 && id < int(Pay_Line_References.size()) && Pay_Line_References[id]->IsActiveSelf();
}

} // namespace Platform::Games::SL_FIRO
