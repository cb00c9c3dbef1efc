/*
 * Shows a rig's node for the length of one animation, then puts it back to rest by making the node
 * inactive, which clears its tracks.
 */
#include "core/lobby/Flourish.h"

namespace Platform::Core {
namespace {
constexpr std::string_view animation = "play";
}

Flourish& Flourish::Create(Node& parent, std::string name, std::string_view rig, const Place& place) {
    const auto build = [&](Node& node) {
        node.SetPlace(place);
        node.Add<Flourish>().graphic = node.Add<RigGraphic>(Assets::GetRig(rig));
    };
    return parent.Build(std::move(name), build, false).Require<Flourish>();
}

float Flourish::Play() {
    if (!GetNode().Parent()->IsActive()) return 0;
    GetNode().SetActive(true);
    graphic->Play(animation);
    const float length = graphic->Duration(animation);
    // Without this, the timer of an earlier Play would freeze the new one before its end.
    ending.Cancel();
    ending = After(this, length, [this] { Freeze(); });
    return length;
}

void Flourish::OnDisable() { graphic->ClearTracks(); }

} // namespace Platform::Core
