/*
 * Registers the coin fountain's methods for lookup by name, and builds the pool on a child node of
 * its own.
 */
#include "kit/slot_manager/CoinFountain.h"

namespace Kit::Managed {
namespace {

// Kept for its side effect: initialising this constant at program start is what registers the
// methods.
const auto info = Reflect<CoinFountainPool>("Kit.Managed", "CoinFountainPool")
                      .Method("StartFountain", &CoinFountainPool::StartFountain)
                      .Method("StopFountain", &CoinFountainPool::StopFountain)
                      .Method("FadeOutAllActive", &CoinFountainPool::FadeOutAllActive)
                      .Method("ClearAll", &CoinFountainPool::ClearAll);

} // namespace

CoinFountainPool& CoinFountainPool::Build(Node& parent, std::string name, TossOptions options) {
    Node& holder = parent.AddChild(std::move(name));
    return holder.Add<CoinFountainPool>(holder, std::move(options));
}

} // namespace Kit::Managed
