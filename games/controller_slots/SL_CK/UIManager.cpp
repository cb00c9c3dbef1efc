#include "Game.h"

namespace Platform::Games::SL_CK {

UIManager::UIManager(Node& holder, const Cabinet& scene, const CabinetOptions& build)
    : Row::UIManager(holder, scene, build,
                     {.bonusTierAlwaysShows = false,
                      .closingScalesFrame = false,
                      .recordsMuteFlags = false,
                      .bonusScale = bonusScale,
                      .popupsCloseMenu = false}) {}

// A decision only clicks, and the buttons stay as they are.
void UIManager::Decide(bool accept) {
    Click();
    slotManager->AccumulateBonus(accept ? "ACCEPT" : "REJECT");
    if (accept) ScaleEffect();
}

Routine UIManager::PlayintroAnimation() {
    audio->PlayWLAudio("start");
    co_await Wait(5);
    IntroAnimations->StopAnimation();
    MoveToSlot();
    co_await Wait(2);
    IntroAnimations->GetNode().SetActive(false);
}

} // namespace Platform::Games::SL_CK
