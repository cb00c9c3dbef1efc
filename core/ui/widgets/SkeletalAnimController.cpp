/*
 * Controls one animation of a rig and, in a separate component, scales a rig to a container. The
 * controller's own isPlaying flag decides whether Play starts the animation or merely unfreezes
 * it; Stop and a change made by SetBoneData clear the flag, so that the next Play starts anew.
 */
#include "core/ui/widgets/SkeletalAnimController.h"

namespace Platform::Core {

void SkeletalAnimController::Play(bool loop) {
    if (animName.empty()) return;
    RigGraphic& graphic = SkeletalGraphic();
    graphic.frozen = false;
    // The flag is tested after unfreezing, so Play continues a paused animation where it stood;
    // `loop` is then ignored.
    if (std::exchange(isPlaying, true)) return;
    if (const Ref<RigPlayback> playback = graphic.Play(animName, loop)) playback->timeScale = speed;
}

void SkeletalAnimController::Resume() {
    Play(true);
    SkeletalGraphic().frozen = false;
}

void SkeletalAnimController::Stop() {
    const Ref<RigPlayback> playback = SkeletalGraphic().Current();
    if (!std::exchange(isPlaying, false) || !playback) return;
    playback->timeScale = 0;
    // Looping has to end, or the time set to the full duration could wrap round to the first pose.
    playback->loop = false;
    playback->time = playback->Duration();
}

void SkeletalAnimController::SetBoneData(const Rig& rig, std::optional<std::string> overrideAnimName) {
    std::string name = overrideAnimName.value_or(animName);
    if (rig && !rig.HasAnimation(name)) name = rig.FirstAnimation();
    const bool otherRig = rig != SkeletalGraphic().GetRig();
    if (otherRig) SkeletalGraphic().SetRig(rig);
    // Nothing is started here: the new animation waits for the next Play.
    if (otherRig || name != animName) isPlaying = false;
    animName = std::move(name);
}

void SkeletalPreserveAspectFitter::FitToContainer() {
    Node& node = GetNode();
    const Vec2 natural = node.Require<RigGraphic>().GetRig().Size();
    // Stored before the early return, so that an empty container is not fitted again in each frame
    // until its size changes.
    fittedContainer = containerRect->Size();
    node.SetSize(natural);
    if (std::min({natural.x, natural.y, fittedContainer.x, fittedContainer.y}) <= 0) return;
    const Vec2 scales = fittedContainer / natural;
    // A rig of 200 by 100 in a container of 400 by 400 has the scales 2 and 4: 2 fits inside, 4
    // covers.
    node.SetScale(aspectMode == AspectMode::FitInParent ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y));
    if (centerInContainer) node.SetPosition({0, 0});
}

void SkeletalPreserveAspectFitter::LateUpdate() {
    // FitToContainer leaves the node at the rig's natural size, so a different size means that the
    // rig was exchanged or the node resized.
    const bool sameRig = GetNode().Size() == GetNode().Require<RigGraphic>().GetRig().Size();
    if (!sameRig || containerRect->Size() != fittedContainer) FitToContainer();
}

} // namespace Platform::Core
