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
    /// Drops the round under way, whatever it presents, and free spins and autoplay with it, without a failure: for an
    /// init that starts the game afresh. Reels that turn land on what they showed before.
    void AbandonRound();

private:
    void OnInitDataReceived(const GameInit& init);
    void OnSymbolTapped(const SymbolTap& tap);

    GameManager& round;
    bool initializationFailed = false;
};

} // namespace Kit::Slot
