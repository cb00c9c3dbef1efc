/*
 * Shows one symbol of the grid as a still picture, and animates it in a win with frames or,
 * failing those, a pulse. `SetSymbol` loads the frames, and whether that list is empty decides
 * what `StartAnimation` does. `PlayFrames` and `PlayOnce` put other frames in the list but leave
 * `id` alone, so `StopAnimation` can always go back to the symbol's own picture.
 */
#include "kit/line_slot/SymbolCell.h"

namespace Kit::LineSlot {

Sprite SymbolSprite(int id, std::string_view folder) { return Assets::GetSprite(fmt::format("{}/{}", folder, id)); }

SymbolCell& SymbolCell::Build(Node& parent, std::string name, const Place& place, const SymbolMotion& motion) {
    Node& node = parent.AddChild(std::move(name), place);
    return node.Add<SymbolCell>(node, motion);
}

// The initialisers read the member `motion`, which is declared first and so already filled from
// `chosen`. A cell of 200 by 180 gets a box of 216 by 196 and a symbol of side 165.6.
SymbolCell::SymbolCell(Node& node, SymbolMotion chosen)
    : motion(std::move(chosen)), box(Picture(node, "WinBox", {.size = node.Size() + 16.0f, .sprite = "win-box"})),
      picture(Picture(node, "Symbol", {.size = SymbolSize(node.Size()), .sprite = SymbolSprite(0, motion.pictures)})),
      frames(picture->GetNode().Add<ImageAnimation>()), pulse(picture->GetNode().Add<Pulse>()) {
    frames->restart = ImageAnimation::Restart::OnlyWhenStopped;
    box->GetNode().SetActive(false);
}

void SymbolCell::SetSymbol(int newId) {
    StopAnimation();
    id = newId;
    picture->SetSprite(SymbolSprite(id, motion.pictures));
    frames->textureArray = Assets::FindSequence(fmt::format("{}/{}", motion.frames, id));
    if (motion.framed && !motion.framed(id)) frames->textureArray.clear();
    if (motion.newSymbolLoops) frames->doLoopAnimation = true;
    // The frames are counted after a refused symbol's were cleared, so `speedOfFrames` must accept
    // 0.
    frames->AnimationSpeed =
        motion.speedOfFrames ? motion.speedOfFrames(int(frames->textureArray.size())) : motion.speedOf(id);
    if (motion.scaleOf) frames->ScaleSize = motion.scaleOf(id);
}

void SymbolCell::SetLooping(bool looping) { frames->doLoopAnimation = looping; }

void SymbolCell::StartAnimation(bool boxed) {
    box->GetNode().SetActive(boxed);
    if (!frames->textureArray.empty()) {
        frames->StartAnimation();
        if (motion.scaleOf) frames->ScaleUp();
    } else if (!motion.framed && !pulse->IsPulsing()) pulse->StartPulse(motion.pulseScale, motion.pulseSeconds);
}

void SymbolCell::PlayFramesAt(Vec2 size) {
    if (!HasFrames()) return;
    // Only the first call keeps the size; a second before `StopAnimation` would otherwise keep the
    // enlarged one.
    if (!restSize) restSize = picture->GetNode().Size();
    picture->GetNode().SetSize(size);
    StartAnimation(false);
}

void SymbolCell::PlayFrames(std::string_view sequence, float speed) {
    std::vector<Sprite> played = Assets::FindSequence(sequence);
    if (played.empty()) return StartAnimation(false);
    // Frames restart only when stopped, so a running animation has to end before the new ones can
    // start.
    StopAnimation();
    frames->textureArray = std::move(played);
    frames->AnimationSpeed = speed;
    frames->doLoopAnimation = true;
    frames->StartAnimation();
}

WaitUntil SymbolCell::PlayOnce(std::vector<Sprite> played) {
    StopAnimation();
    if (played.empty()) return WaitUntil([] { return true; });
    // Taken before the move below empties `played`; 12 pictures give 11, the index the wait looks
    // for.
    const int last = int(played.size()) - 1;
    frames->textureArray = std::move(played);
    // As many frames a second as there are of them over 1/24 s each.
    frames->AnimationSpeed = float(last + 1);
    frames->doLoopAnimation = false;
    frames->StartAnimation();
    // The wait also ends if the animation itself is gone, so a routine awaiting it is not left
    // hanging.
    return WaitUntil([shown = frames, last] { return !shown || shown->CurrentFrame() == last; });
}

void SymbolCell::SetBoxColor(Color color) { box->SetColor(color); }

void SymbolCell::StopAnimation() {
    box->GetNode().SetActive(false);
    frames->StopAnimation();
    pulse->StopPulse();
    if (motion.scaleOf) picture->GetNode().SetScale(Vec2(1));
    if (restSize) picture->GetNode().SetSize(*std::exchange(restSize, std::nullopt));
    picture->SetSprite(SymbolSprite(id, motion.pictures));
}

} // namespace Kit::LineSlot
