/*
 * Turns the flags of a server payload into a queue of features, which SlotManager then takes from
 * the front one by one.
 */
#include "FeatureQueue.h"

namespace Platform::Games::SL_DUMO {

std::string_view NameOf(FeatureType feature) {
    // The names stand in the order of the enum: FreeSpin has the value 4 and gives names[4]. A
    // value beyond the list makes at throw.
    static constexpr std::array<std::string_view, 6> names{
        "None", "PrizeCoinJackpot", "CashCollect", "CashCollectAndLink", "FreeSpin", "FreeSpinRetrigger"};
    return names.at(std::size_t(feature));
}

void FeatureQueue::BuildFromResponse(const ServerPayload* payload, bool isFreeSpinCurrentlyActive) {
    // Clearing comes before the null check, so a null payload leaves an empty queue and not the
    // last result's features.
    queue.clear();
    if (!payload) {
        Log::Warning("[FeatureQueue] BuildFromResponse called with null payload");
        return;
    }
    const bool prize = HasPrizeCoinInCoins(*payload);
    const bool cash = payload->cashCollectResult && payload->cashCollectResult->triggered;
    const bool freeSpins = payload->isFreeSpinTriggered;
    const bool link = payload->isLinkTriggered;
    // A prize coin alone queues nothing. A coin with cash, link and newly won free spins gives
    // PrizeCoinJackpot, CashCollect, CashCollectAndLink, FreeSpin.
    if (prize && (cash || link)) Enqueue(FeatureType::PrizeCoinJackpot);
    if (freeSpins && isFreeSpinCurrentlyActive) Enqueue(FeatureType::FreeSpinRetrigger);
    if (cash) Enqueue(FeatureType::CashCollect);
    if (link) Enqueue(FeatureType::CashCollectAndLink);
    if (freeSpins && !isFreeSpinCurrentlyActive) Enqueue(FeatureType::FreeSpin);
}

FeatureType FeatureQueue::Dequeue() {
    // The queue must not be empty here; callers check HasPending first.
    const FeatureType next = queue.front();
    queue.pop_front();
    return next;
}

bool FeatureQueue::Contains(FeatureType feature) const { return std::ranges::find(queue, feature) != queue.end(); }

bool FeatureQueue::HasPrizeCoinInCoins(const ServerPayload& payload) {
    if (!payload.coinPositions) return false;
    return std::ranges::any_of(*payload.coinPositions,
                               [](const CoinPosition& coin) { return coin.symbolId == SymbolId::Diamond; });
}

} // namespace Platform::Games::SL_DUMO
