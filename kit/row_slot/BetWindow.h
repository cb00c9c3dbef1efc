#pragma once

#include "engine/base/Object.h"

#include <vector>

namespace Kit::Row {

class UIManager;

/// The bet window: a level, which also decides how many reels play, times a denomination.
class BetWindow : public Engine::Object {
public:
    explicit BetWindow(UIManager& ui) : ui(ui) {}

    void SetupBetWindow(std::vector<int> denoms, std::vector<int> betLevel);
    /// New lists for a bet window already set up: the level keeps its place (the reels in play) where the list reaches
    /// it, the denomination its value where the list offers it (else the highest below, else the least), and the bar
    /// shows the stake that the next spin sends.
    void ReplaceBetLists(std::vector<int> denoms, std::vector<int> betLevel);
    void OnBetChange(float value);
    void OnDenomChange(float value);
    void OnBetButton(bool isIncrement);
    void OnDenomButton(bool isIncrement);

private:
    UIManager& ui;
};

} // namespace Kit::Row
