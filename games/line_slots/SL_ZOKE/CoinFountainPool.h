#pragma once

#include "Messages.h"
#include "kit/widgets/TossFountain.h"

namespace Platform::Games::SL_ZOKE {

/// The banner's coins: batches from one point that rise, flip, drift aside and fall out of view, pooled.
using CoinFountainPool = Kit::TossFountain;
/// One coin in flight.
using CoinFountainItem = Kit::TossedPiece;

} // namespace Platform::Games::SL_ZOKE
