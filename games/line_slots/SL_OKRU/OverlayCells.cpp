/*
 * Lays a veil and one hidden cell per grid place over the reels, and shows the cells that a win or
 * a feature picks out. Awake makes the cells once; after that Load puts a symbol's picture, frames
 * and speed into a cell, Highlight shows it with the veil, and Clear hides everything again.
 * Highlight shows whatever the cell last loaded, so Load has to come first.
 */
#include "OverlayCells.h"

namespace Platform::Games::SL_OKRU {

OverlayCells& OverlayCells::Build(Reels& reels, std::function<float(int id)> speedOf) {
    return reels.GetNode().AddChild("Overlay").Add<OverlayCells>(reels, std::move(speedOf));
}

OverlayCells::OverlayCells(Reels& reels, std::function<float(int id)> speedOf)
    : speedOf(std::move(speedOf)), reels(reels), rows(reels.Options().rows) {}

void OverlayCells::Awake() {
    Node& layer = GetNode();
    const ReelOptions& grid = reels->Options();
    const Vec2 window{grid.cell.x * float(grid.reels), grid.cell.y * float(grid.rows)};
    slotwinObject = Panel(layer, "Veil", {.size = window, .fill = Rgb(0x050a1f, 0.62f), .radius = 10});
    slotwinObject->SetActive(false);
    for (int reel = 0; reel < grid.reels; ++reel)
        for (int row = 0; row < rows; ++row) {
            const Cell cell{.row = row, .reel = reel};
            Node& node =
                Group(layer, fmt::format("Cell{}{}", row, reel), {Anchor::Center, reels->CentreOf(cell), grid.cell});
            Picture(node, "Glow", {.size = grid.cell, .sprite = "win-box"});
            Image& picture = Picture(node, "Symbol", {.size = SymbolSize(grid.cell), .sprite = SymbolSprite(0)});
            // Shown, it plays; hidden, it rests.
            ImageAnimation& frames = ImageAnimation::On(picture, {}, true, true);
            node.SetActive(false);
            // At() finds a place by its position in this list, so the reel loop must stay outside
            // the row loop. With 3 rows, reel 2, row 1 is entry 2 * 3 + 1 = 7.
            places.push_back({node, picture, frames});
        }
}

void OverlayCells::Load(Cell cell, int id) {
    Place& place = At(cell);
    place.frames->StopAnimation();
    place.picture->SetSprite(SymbolSprite(id));
    place.frames->restPicture = SymbolSprite(id);
    const Frames frames = Frames::Named(fmt::format("win/{}", id));
    place.frames->textureArray = frames.textureArray;
    place.frames->AnimationSpeed = speedOf(id);
}

void OverlayCells::Highlight(Cell cell) {
    slotwinObject->SetActive(true);
    Place& place = At(cell);
    // Activating a cell that is already active changes nothing, so its frames are started directly
    // here.
    if (place.node->IsActiveSelf()) return place.frames->StartAnimation();
    place.node->SetActive(true);
}

bool OverlayCells::IsShown(Cell cell) const { return At(cell).node->IsActiveSelf(); }

void OverlayCells::Clear() {
    slotwinObject->SetActive(false);
    for (Place& place : places) {
        place.frames->StopAnimation();
        place.node->SetActive(false);
    }
}

} // namespace Platform::Games::SL_OKRU
