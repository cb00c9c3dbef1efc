#pragma once

#include "Messages.h"

namespace Platform::Games::OT_ZENTI {

/// The car on the start line, seen from behind. It moves its own node.
class Car : public Component {
public:
    static Car& Build(Node& parent);

    /// It trembles and squats until it is stopped.
    void StartAccelerateAnimation(float tilt);
    Routine StopAccelerateAnimation();
    /// Shrinks into the distance.
    Routine MoveCarAnim();
    void ResetCar();

private:
    static constexpr Vec2 startPos{0, -138};
    static constexpr Vec2 endPos{0, -10};

    std::vector<Ref<Particles>> exhausts;
    Ref<Particles> streaks;
};

} // namespace Platform::Games::OT_ZENTI
