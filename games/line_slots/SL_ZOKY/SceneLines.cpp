/*
 * Makes each pay line and each cell's glow once, hidden, so that a win or a pointed-at button only
 * switches nodes on and off. DrawLines has to run before any line can show, and it also hands the
 * line buttons their handlers, which light and clear lines through the same calls as a win. The
 * glows keep a grid of their own, apart from the lines.
 */
#include "SceneLines.h"

namespace Platform::Games::SL_ZOKY {

SceneLines& SceneLines::Build(Reels& reels, std::vector<Color> colors) {
    return Group(reels.GetNode(), "SceneLines").Add<SceneLines>(reels, std::move(colors));
}

SceneLines::SceneLines(Reels& reels, std::vector<Color> colors) : reels(reels), colors(std::move(colors)) {}

// Each line runs from the window's left edge to its right through the centres of its cells, as a lit runway does.
void SceneLines::DrawLines(const std::vector<PayLine>& lines) {
    // Once any line is drawn, a later table changes neither the objects nor the buttons.
    if (!Lines_Object.empty()) return;
    const ReelOptions& shape = reels->Options();
    // Half the window's width: five reels of 250 give 625, so a line runs from -625 to 625.
    const float edge = shape.cell.x * float(shape.reels) / 2;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        std::vector<Vec2> points;
        for (std::size_t reel = 0; reel < lines[line].size(); ++reel)
            if (const Cell cell{lines[line][reel], int(reel)}; reels->Has(cell))
                points.push_back(reels->CentreOf(cell));
        if (points.empty()) continue;
        // Both ends reuse the height of the nearest cell, so the line enters and leaves level.
        points.insert(points.begin(), {-edge, points.front().y});
        points.push_back({edge, points.back().y});
        Node& object = GetNode().AddChild(fmt::format("Line{}", line + 1));
        Polyline& drawn = object.Add<Polyline>(std::move(points), 7, colors.at(line % colors.size()));
        drawn.glow = 14;
        object.SetActive(false);
        Lines_Object.resize(line + 1);
        Lines_Object[line] = object;
    }
    Node& buttons = *reels->GetNode().Find("LineButtons");
    for (int num = 1; num <= int(lines.size()); ++num)
        if (Node* button = buttons.Find(fmt::format("LineButton{}", num))) button->Add<ManageLineButtons>(*this, num);
}

void SceneLines::GeneratePayoutLinesBackend(int line) {
    if (line >= 0 && line < std::ssize(Lines_Object) && Lines_Object[line]) Lines_Object[line]->SetActive(true);
}

void SceneLines::ResetLines() {
    for (const Ref<Node>& object : Lines_Object)
        if (object) object->SetActive(false);
}

// The buttons log each pointer event themselves, before this acts; a press and a release act only in a browser on a
// phone, so here they do nothing more.
void ManageLineButtons::Awake() {
    PointerEvents& pointer = GetNode().GetOrAdd<PointerEvents>();
    pointer.onEnter.Add(this, [this] {
        isEnabled = payManager->currrentLineIndex >= num;
        if (isEnabled) payManager->GeneratePayoutLinesBackend(num - 1);
    });
    pointer.onExit.Add(this, [this] {
        if (isEnabled) payManager->ResetLines();
    });
}

CompanionOverlays& CompanionOverlays::Build(Reels& reels) { return reels.GetNode().Add<CompanionOverlays>(reels); }

CompanionOverlays::CompanionOverlays(Reels& reels) : reels(reels) {
    const ReelOptions& shape = reels.Options();
    for (int reel = 0; reel < shape.reels; ++reel) {
        std::vector<Ref<Node>>& column = overlays.emplace_back();
        for (int row = 0; row < shape.rows; ++row) {
            // The glow hangs on its reel's column, so it needs only the row's height.
            Image& glow = Picture(reels.ColumnOf(reel), fmt::format("Overlay{}", row),
                                  {.at = {0, reels.CentreOf({row, reel}).y},
                                   .size = shape.cell,
                                   .sprite = "overlay/0",
                                   .blend = Blend::Additive});
            ImageAnimation& frames = glow.GetNode().Add<ImageAnimation>();
            frames.SetSequence("overlay");
            frames.StartonShow = true;
            glow.GetNode().SetActive(false);
            column.emplace_back(glow.GetNode());
        }
    }
}

void CompanionOverlays::Show(Cell cell) {
    // Ids 0 to 3 leave the glow off. The grid is indexed by reel first, then row.
    if (reels->At(cell).Id() >= firstGlowing) overlays.at(cell.reel).at(cell.row)->SetActive(true);
}

void CompanionOverlays::HideAll() {
    for (const std::vector<Ref<Node>>& column : overlays)
        for (const Ref<Node>& overlay : column) overlay->SetActive(false);
}

} // namespace Platform::Games::SL_ZOKY
