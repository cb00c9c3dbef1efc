#pragma once

#include "kit/slot_client/Records.h"

namespace Kit::Slot {

class GameManager;

/// What a slot client's round hears from its session and its reels: the init, taken into the round, an init that
/// failed, a lost link, a pushed balance, and a tapped symbol. Each reaches the round's hook for it.
class SessionLink {
public:
    explicit SessionLink(GameManager& round) : round(round) {}

    /// Subscribes the round to them all, for as long as it lives.
    void Listen();
    bool HasInitializationFailed() const { return initializationFailed; }

private:
    void OnInitDataReceived(const GameInit& init);
    void OnSymbolTapped(const SymbolTap& tap);

    GameManager& round;
    bool initializationFailed = false;
};

} // namespace Kit::Slot
