#pragma once

#include "kit/classic_slot/Outcome.h"

namespace Kit::Classic {

class GameManager;

/// What an init gives the round; the game keeps the rest.
struct InitSetup {
    std::vector<double> bets;
    int lines = 0;
    double balance = 0;
    Matrix initialMatrix;
};

/// The init of a classic round: read by the game, taken at once, or held while a round is under way and taken once it
/// has ended, without its start matrix, so that the round keeps its stake, its controls and its reels.
class Initialization {
public:
    explicit Initialization(GameManager& round) : round(round) {}

    bool IsInitialized() const { return isInitialized; }
    bool InitializationFailed() const { return initializationFailed; }
    /// The init could not be read, or the link failed before it came.
    void Fail() { initializationFailed = true; }
    void OnInitDataReceived(const Json& message);
    /// Takes an init that came during a round, once the round has ended.
    void TakeHeldSetup();

private:
    void ApplySetup(InitSetup setup);
    /// A spin, its result, autoplay, free games or a celebration are under way.
    bool RoundUnderWay() const;

    GameManager& round;
    bool isInitialized = false;
    bool initializationFailed = false;
    std::optional<InitSetup> heldSetup;
};

} // namespace Kit::Classic
