/*
 * Keeps three hidden pieces over each reel cell, a dim overlay, a frame and a symbol picture, and
 * switches them on and off cell by cell. The constructor builds them all once; the other methods
 * look them up through the reels' index and change only their state, so nothing is created during
 * a presentation.
 */
#include "kit/slot_manager/WinCells.h"

namespace Kit::Managed {

WinCells::WinCells(Node& board, Reels& reels, Color dim) : reels(reels) {
    Node& dims = board.AddChild("Dims");
    Node& frameLayer = board.AddChild("WinFrames");
    Node& symbols = board.AddChild("Wins");
    const Vec2 size = reels.Options().cell;
    // The vectors are filled in the order of Cells(), which has to match IndexOf, by which every
    // later lookup goes. Row 1, column 2 gives the name "Dim12".
    for (const Cell cell : reels.Cells()) {
        const std::string place = fmt::format("{}{}", cell.row, cell.col);
        const Vec2 at = reels.CentreOf(cell);
        Node& overlay = Panel(dims, "Dim" + place, {.at = at, .size = size, .fill = dim});
        overlay.SetActive(false);
        overlays.emplace_back(overlay);
        frames.emplace_back(
            BuildFrames(frameLayer, "Frame" + place, {.at = at, .size = size, .sprite = "win-frame"}, true));
        Image& image = Engine::Picture(symbols, "Win" + place, {.at = at, .sprite = "symbol/0"});
        image.GetNode().SetActive(false);
        animations.emplace_back(image.GetNode().Add<ImageAnimation>());
    }
}

void WinCells::SetDimmed(Cell cell, bool dimmed) const { overlays.at(reels->IndexOf(cell))->SetActive(dimmed); }

void WinCells::SetAllDimmed(bool dimmed) const {
    for (const Ref<Node>& overlay : overlays) overlay->SetActive(dimmed);
}

void WinCells::SetFramed(Cell cell, bool framed) const {
    ImageAnimation& frame = *frames.at(reels->IndexOf(cell));
    if (framed) return PlayFrames(frame);
    frame.StopAnimation();
    frame.GetNode().SetActive(false);
}

void WinCells::RestartFrame(Cell cell) const {
    ImageAnimation& frame = *frames.at(reels->IndexOf(cell));
    // SetFramed(cell, false) leaves the node inactive, so a cell without a frame is passed over
    // here.
    if (frame.GetNode().IsActiveSelf()) frame.PlayAgain();
}

void WinCells::Play(Cell cell, const Sprite& sprite, float scale, std::string_view sequence, bool loop,
                    std::optional<float> animationSpeed) const {
    ImageAnimation& animation = Animation(cell);
    Image& image = Picture(cell);
    image.SetSprite(sprite);
    // Two factors apply: a sprite 200 wide with an artScale of 0.5 gets a size of 100, and a scale
    // of 1.2 then draws it 120 wide.
    image.GetNode().SetSize(sprite.Size() * reels->Options().artScale);
    image.GetNode().SetScale(scale);
    animation.StopAnimation();
    animation.SetSequence(sequence);
    if (animationSpeed) {
        animation.useDynamicFramerate = false;
        animation.AnimationSpeed = *animationSpeed;
    }
    animation.doLoopAnimation = loop;
    PlayFrames(animation);
}

// Only the symbol picture goes; the cell's dimming and frame stay as they are.
void WinCells::Stop(Cell cell) const {
    Animation(cell).StopAnimation();
    Animation(cell).GetNode().SetActive(false);
}

void WinCells::Reset(Cell cell) const {
    SetDimmed(cell, false);
    SetFramed(cell, false);
    Stop(cell);
}

} // namespace Kit::Managed
