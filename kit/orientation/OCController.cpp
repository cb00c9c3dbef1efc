/*
 * Swaps a scene between two arrangements by replaying a table of nodes. Building the scene fills
 * the table and places nodes for the current layout at once; a later orientation event passes
 * through SetLayout, which toggles and moves what was recorded. The current layout is the state
 * that placement and lookups share, so it changes before anything moves.
 */
#include "kit/orientation/OCController.h"

namespace Kit {

OCController::OCController(OrientationChange& orientation) {
    orientation.OnOrientationChanged.Add(this,
                                         [this](OrientationMode mode, int, int) { HandleOrientationChange(mode); });
}

Node& OCController::ShowIn(LayoutKind layout, Node& node) {
    shown.push_back({node, layout});
    node.SetActive(layout == current);
    return node;
}

Node& OCController::Arrange(Node& node, const Pose& landscape, const Pose& portrait) {
    MoveTo(arranged.emplace_back(Arranged{node, landscape, portrait}), 0);
    return node;
}

std::optional<Pose> OCController::PoseOf(const Node& node) const {
    for (const Arranged& entry : arranged)
        if (entry.node.Get() == &node) return IsPortrait() ? entry.portrait : entry.landscape;
    return std::nullopt;
}

std::optional<Vec2> OCController::PlaceOf(const Node& node) const {
    const std::optional<Pose> pose = PoseOf(node);
    return pose ? std::optional(pose->at) : std::nullopt;
}

void OCController::HandleOrientationChange(OrientationMode mode) {
    // DesktopPortrait counts as landscape here, because in that mode the whole stage is turned
    // instead of rearranged.
    SetLayout(mode == OrientationMode::MobilePortrait ? LayoutKind::Portrait : LayoutKind::Landscape);
}

void OCController::SetLayout(LayoutKind wanted) {
    // A refusal by IsReady leaves current as it was, so a later call with the same layout tries
    // again.
    if (wanted == current || !IsReady()) return;
    current = wanted;
    // The old glides stop first, so that none pulls a node back to the pose it is leaving; the
    // emptied list then takes the new ones.
    for (const Tween& tween : std::exchange(activeTweens, {})) tween.Kill();
    for (const Shown& entry : shown)
        if (entry.node) entry.node->SetActive(entry.layout == current);
    for (const Arranged& entry : arranged)
        if (entry.node) MoveTo(entry, transitionDuration);
    onChanged.Raise(current);
}

void OCController::MoveTo(const Arranged& entry, float seconds) {
    // The node must be alive, which SetLayout checks before calling.
    const Pose& pose = IsPortrait() ? entry.portrait : entry.landscape;
    Node& node = *entry.node;
    if (seconds <= 0) {
        node.SetPosition(pose.at);
        node.SetScale(pose.scale);
        if (pose.size) node.SetSizeDelta(*pose.size);
        return;
    }
    activeTweens.push_back(Tweens::Move(node, pose.at, seconds).SetEase(Ease::OutCubic));
    activeTweens.push_back(Tweens::Scale(node, pose.scale, seconds).SetEase(Ease::OutCubic));
    if (pose.size) activeTweens.push_back(Tweens::Resize(node, *pose.size, seconds).SetEase(Ease::OutCubic));
}

} // namespace Kit
