#pragma once

#include "GameManager.h"
#include "kit/widgets/TossFountain.h"

namespace Platform::Games::SL_SV {

/// Coins of the three pigs, thrown up from seven points (four in portrait), no two of a batch from one, higher in
/// portrait, swelling as they rise and shrinking as they fall; the whole fountain fades in and out.
TossFountain& CoinShower(Node& parent, OCController& layout, float fadeIn, float fadeOut);
/// Diamonds in arcs from three points, alternately left and right, wider in landscape.
TossFountain& DiamondShower(Node& parent, OCController& layout);

} // namespace Platform::Games::SL_SV
