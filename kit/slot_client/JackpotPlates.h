#pragma once

#include "kit/widgets/Twin.h"

namespace Kit {
class Session;
}

namespace Kit::Slot {

/// A press on a jackpot plate opens the panel of its pool: each plate is named for its tier. The presses are heard
/// while the session lives; `onSent` follows each press that the session sends, not those within its second.
void OpenJackpotsOnPress(const Twin<Button>& plates, Session& session, std::function<void()> onSent = {});

/// How a jackpot plate floats: up `height` from where it rests and back down, each way over `duration`.
struct PlateFloat {
    float height = 10;
    float duration = 1.4f;
};

/// Sets a plate down at `restY` and, after `delay`, floats it until the tween is killed, which leaves it where it is.
Tween FloatPlate(Node& plate, float restY, float delay, PlateFloat motion = {});

} // namespace Kit::Slot
