/*
 * Supplies this game's intro, its answer to an offer and the prizes on the bonus cards. A decision
 * goes on to the slot controller through slotManager, which the scene sets after both objects
 * exist.
 */
#include "Game.h"

namespace Platform::Games::SL_CK {

UIManager::UIManager(Node& holder, const Cabinet& scene, const CabinetOptions& build)
    : Row::UIManager(holder, scene, build,
                     {.bonusTierAlwaysShows = false,
                      .closingScalesFrame = false,
                      .bonusScale = bonusScale,
                      .popupsCloseMenu = false}) {}

// A decision only clicks, and the buttons stay as they are.
void UIManager::Decide(bool accept) {
    Click();
    slotManager->AccumulateBonus(accept ? "ACCEPT" : "REJECT");
    if (accept) bonus.ScaleEffect();
}

void UIManager::SetCardPrizes(const std::vector<double>& multipliers, double betamount) {
    // Stops at the shorter of the two lists. A multiplier of 2.5 at a bet of 4 shows 10.
    for (int index = 0; index < int(multipliers.size()) && index < int(cabinet.bonusTiles.size()); index++)
        cabinet.bonusTiles[index].textField->SetNumber(multipliers[index] * betamount);
}

Routine UIManager::PlayintroAnimation() {
    audio->PlayWLAudio("start");
    co_await Wait(5);
    IntroAnimations->StopAnimation();
    bonus.MoveToSlot();
    // The picture stays up for two more seconds after its frames stop, so it is hidden seven
    // seconds after the sound starts.
    co_await Wait(2);
    IntroAnimations->GetNode().SetActive(false);
}

} // namespace Platform::Games::SL_CK
