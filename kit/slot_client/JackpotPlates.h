#pragma once

#include "kit/widgets/Twin.h"

namespace Kit {
class Session;
}

namespace Kit::Slot {

/// A press on a jackpot plate opens the panel of its pool: each plate is named for its tier. The presses are heard
/// while the session lives.
void OpenJackpotsOnPress(const Twin<Button>& plates, Session& session);

} // namespace Kit::Slot
