#pragma once

#include "kit/widgets/Fountain.h"

namespace Kit::Managed {

using Kit::CoinFlight;
using Kit::CoinThrow;
using Kit::FountainOptions;
using Kit::ThrowByAngle;
using Kit::ThrowByRanges;

/// The widgets' fountain of flipping coins, as these games reach it by name: batches of 12 every 0.35 s, fading in,
/// falling to y = -800.
class CoinFountainPool : public Fountain {
public:
    static CoinFountainPool& Build(Node& parent, std::string name, FountainOptions options);
    using Fountain::Fountain;
};

} // namespace Kit::Managed
