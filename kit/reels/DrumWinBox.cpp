/*
 * Plays a symbol's win in a box laid over its drum cell. Cover moves the box there, hides the
 * cell's picture and starts the rig, or the frames where the symbol has none. Settle and Uncover
 * end the show, and the covered cell is kept until then so that its alpha can come back.
 */
#include "kit/reels/DrumWinBox.h"

namespace Kit {

DrumWinBox& DrumWinBox::Build(Node& parent, float size) {
    Node& box = parent.AddChild("WinBox", {.size = Vec2(size)});
    box.SetActive(false);
    return box.Add<DrumWinBox>(box);
}

DrumWinBox::DrumWinBox(Node& box)
    : frames(Picture(box, "Frames", {.anchor = Anchor::Fill}).GetNode().Add<ImageAnimation>()),
      bones(box.Add<SkeletalAnimController>(Group(box, "Rig").Add<RigGraphic>())) {
    frames->useDynamicFramerate = true;
}

void DrumWinBox::Cover(Image& cell, int symbolId, float loopDuration) {
    const std::string name = fmt::format("win/{}", symbolId);
    Node& box = GetNode();
    box.SetActive(true);
    box.SetWorldPosition(cell.GetNode().WorldPosition());
    box.SetTilt(cell.GetNode().Tilt());
    covered = cell;
    cell.SetAlpha(0);

    // Comes before the checks below, since HasRig answers from this data.
    bones->SetBoneData(Assets::FindRig(name));
    frames->GetNode().SetActive(!HasRig());
    if (HasRig()) return bones->Play(true);
    frames->textureArray = Assets::GetSequence(name);
    frames->dynamicLoopDuration = loopDuration;
    frames->StartAnimation();
}

void DrumWinBox::Settle() {
    if (HasRig()) bones->Pause();
    else Uncover();
}

void DrumWinBox::Uncover() {
    if (!covered) return;
    // Empties the reference as it restores the cell, so a second call returns at the check above.
    std::exchange(covered, nullptr)->SetAlpha(1);
    bones->Stop();
    GetNode().SetActive(false);
}

} // namespace Kit
