#pragma once

#include "Messages.h"

namespace Platform::Games::OT_NUVEX {

/// A cube with another colour on each face, seen slightly from above.
class Cube : public Component {
public:
    static constexpr int colorCount = 6;
    static Cube& Build(Node& parent, Vec2 at, int color);

    /// Lifts, turns that colour to the front and drops, in 0.7 of `duration`. An unknown colour leaves it as it is.
    void StartRotation(int color, float duration);
    /// Shows the win glow, pulsing.
    void EnableAnimObjects();
    void ResetAnimObject();

private:
    void LateUpdate() override;

    Ref<Node> lift, body, glow;
    std::vector<Ref<Image>> faces;
    Tween turn;
};

} // namespace Platform::Games::OT_NUVEX
