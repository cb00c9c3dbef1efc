#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// A decoration that plays once when it is asked to. In between its node is inactive, and costs nothing.
class Flourish final : public Component {
public:
    /// A resting one in a new child of `parent`, for a rig with the animation "play".
    static Flourish& Create(Node& parent, std::string name, std::string_view rig, const Place& place);

    /// Returns the length of its loop; 0 when it cannot be seen, and so does not play.
    float Play();
    void Freeze() { GetNode().SetActive(false); }
    /// Whether the masks above it clip it.
    void SetMaskable(bool maskable) { graphic->maskable = maskable; }

private:
    void OnDisable() override;

    Ref<RigGraphic> graphic;
    Timer ending;
};

} // namespace Platform::Core
