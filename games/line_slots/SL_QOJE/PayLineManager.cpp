/*
 * Draws pay lines over the reels and keeps fifteen markers at their edges, one for each line
 * number. The constructor builds the markers hidden; ShowMarkers reveals the first of them and
 * from then on lets pointing at a marker draw its line and leaving it clear the preview. Markers
 * and bet labels are both indexed by line, so they must be built in line order.
 */
#include "PayLineManager.h"

namespace Platform::Games::SL_QOJE {
namespace {

constexpr int markerCount = 15;
constexpr Vec2 markerSize{58, 44};
/// The lozenge's face between its pointed sides, where the line bet reads; dark, as its rim, on the pale line colours.
constexpr Vec2 betFace{34, 26};
constexpr Color betInk = Rgb(0x3a2a10);

} // namespace

PayLineManager& PayLineManager::Build(Reels& reels, std::vector<Color> lineColors) {
    return Group(reels.GetNode(), "Lines").Add<PayLineManager>(reels, std::move(lineColors));
}

// The base gets a copy of the colours before the member takes them by move. The markers then read
// them through LineColor, from the member, as the parameter has been moved from.
PayLineManager::PayLineManager(Reels& reels, std::vector<Color> lineColors)
    : PayoutCalculation(reels, {.colors = lineColors, .width = 7}, {.count = 0}), grid(reels),
      lineColors(std::move(lineColors)) {
    Node& holder = Group(reels.GetNode(), "LineMarkers");
    for (int line = 0; line < markerCount; ++line) BuildMarker(holder, line, markerCount);
}

// Eight markers down the left edge, seven down the right, each in its line's colour.
void PayLineManager::BuildMarker(Node& holder, int line, int count) {
    const Vec2 at =
        LineButtonAt({.count = count, .size = markerSize, .margin = 30, .spreadsShortSide = true}, holder.Size(), line);
    const Color color = LineColor(line);
    Node& marker =
        Picture(holder, fmt::format("{}", line), {.at = at, .size = markerSize, .sprite = "marker", .color = color})
            .GetNode();
    markerTexts.emplace_back(
        Text(marker, "Bet", {.size = betFace, .fontSize = 20, .font = Font::Bold, .color = betInk}));
    marker.SetActive(false);
    markers.emplace_back(marker);
    PointerEvents& pointer = marker.Add<PointerEvents>();
    pointer.onEnter.Add(this, [this, line] {
        if (connected) GenerateStaticLine(line);
    });
    pointer.onExit.Add(this, [this] {
        if (connected) ResetStaticLine();
    });
}

Polyline& PayLineManager::GeneratePayLine(const PayLine& rows, Color color, bool isStatic) {
    Polyline& drawn = AddLine(isStatic ? "Preview" : "Line", color);
    // A row outside the grid adds no point: on three rows, {1, 9, 0} joins the first reel straight
    // to the third.
    for (std::size_t reel = 0; reel < rows.size(); ++reel)
        if (const Cell cell{rows[reel], int(reel)}; grid->Has(cell)) drawn.points.push_back(grid->CentreOf(cell));
    return drawn;
}

void PayLineManager::ShowMarkers(int count) {
    connected = true;
    // With a count of 9, markers 0 to 8 show and 9 to 14 hide; a count above 15 shows them all.
    for (int line = 0; line < std::ssize(markers); ++line) markers[line]->SetActive(line < count);
}

void PayLineManager::populateLineBetOnDiamonds(double lineBet) {
    for (const Ref<Label>& text : markerTexts) text->SetText(FormatNumber(lineBet));
}

void PayLineManager::FadeMarker(int line, float alpha, float seconds) {
    // A line without a marker is ignored, so callers may pass one.
    if (line < 0 || line >= std::ssize(markers)) return;
    Tweens::Fade(*markers[line], alpha, seconds);
}

void PayLineManager::FadeMarkers(float alpha, float seconds) {
    for (int line = 0; line < std::ssize(markers); ++line) FadeMarker(line, alpha, seconds);
}

} // namespace Platform::Games::SL_QOJE
