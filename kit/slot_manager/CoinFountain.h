#pragma once

#include "kit/widgets/TossFountain.h"

namespace Kit::Managed {

using Kit::CoinFlight;
using Kit::CoinThrow;
using Kit::ThrowByAngle;
using Kit::ThrowByRanges;
using Kit::TossOptions;

/// The widgets' fountain of flipping coins, as these games reach it by name: batches of 12 every 0.35 s, fading in,
/// falling to y = -800.
class CoinFountainPool : public TossFountain {
public:
    static CoinFountainPool& Build(Node& parent, std::string name, TossOptions options);
    using TossFountain::TossFountain;
};

} // namespace Kit::Managed
