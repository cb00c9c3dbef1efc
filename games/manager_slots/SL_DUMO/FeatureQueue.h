#pragma once

#include "Messages.h"

namespace Platform::Games::SL_DUMO {

enum class FeatureType { None, PrizeCoinJackpot, CashCollect, CashCollectAndLink, FreeSpin, FreeSpinRetrigger };
std::string_view NameOf(FeatureType feature);

/// The features of one result, in the order in which they are played: a prize coin's jackpot first, a retrigger
/// before the cash features, a fresh free-spin award last.
class FeatureQueue {
public:
    void BuildFromResponse(const ServerPayload* payload, bool isFreeSpinCurrentlyActive);
    bool HasPending() const { return !queue.empty(); }
    FeatureType Peek() const { return queue.empty() ? FeatureType::None : queue.front(); }
    FeatureType Dequeue();
    bool Contains(FeatureType feature) const;
    void Clear() { queue.clear(); }
    void Enqueue(FeatureType feature) { queue.push_back(feature); }
    static bool HasPrizeCoinInCoins(const ServerPayload& payload);

private:
    std::deque<FeatureType> queue;
};

} // namespace Platform::Games::SL_DUMO
