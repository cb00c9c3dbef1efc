/*
 * Builds the rigs of the bonus scenes hidden, shows them only while they play, and works out where
 * a turning wheel comes to rest.
 */
#include "Effects.h"

namespace Platform::Games::SL_QERN {

RigGraphic& BuildSkeletal(Node& parent, std::string name, std::string_view rig, Vec2 at) {
    Node& node = parent.AddChild(std::move(name), {.at = at});
    node.SetActive(false);
    return node.Add<RigGraphic>(Assets::GetRig(rig));
}

void PlaySkeletal(RigGraphic& graphic, bool loop) {
    graphic.GetNode().SetActive(true);
    graphic.ClearTracks();
    graphic.SetToSetupPose();
    const Ref<RigPlayback> playback = graphic.Play(graphic.GetRig().FirstAnimation(), loop);
    if (!loop) playback->onComplete.Add(&graphic, [&graphic] { HideSkeletal(graphic); });
}

void HideSkeletal(RigGraphic& graphic) { graphic.GetNode().SetActive(false); }

Node& BuildColumn(Node& parent) {
    Node& column = Group(parent, "Column", {.anchor = Anchor::Upright, .size = {1080, 0}});
    column.Add<RectMask>();
    return column;
}

float LandingAngle(float from, float restAngle, int turns) {
    // Wraps the way still to turn into 0 to 360 before the whole turns are added. From 10 to a
    // rest of 90 with 2 turns, `ahead` is -80 and wraps to 280, so the result is 10 - 280 - 720 =
    // -990, the same angle as 90.
    const float ahead = from - std::fmod(restAngle, 360.0f);
    return from - (ahead - std::floor(ahead / 360) * 360) - float(turns) * 360;
}

} // namespace Platform::Games::SL_QERN
