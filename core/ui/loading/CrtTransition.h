#pragma once

#include "engine/Engine.h"

namespace Platform::Core {

using namespace Engine;

/// The switch-off and switch-on of an old television: two black shutters and the bright line between them. Its node
/// is active from the start of the one to the end of the other.
class CrtTransition final : public Component {
public:
    static CrtTransition& Build(Node& parent);

    /// Shows the layer, fully open.
    void Begin();
    Tween SwitchOff();
    /// Empty when it was not switched off.
    Tween SwitchOn();
    void End();

private:
    Ref<Node> top;
    Ref<Node> bottom;
    Ref<Image> line;
    Tween running;
};

} // namespace Platform::Core
