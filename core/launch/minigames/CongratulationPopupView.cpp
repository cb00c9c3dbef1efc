/*
 * Opens the popup with the amount won, and on Collect closes it, changes the sound and starts the
 * return to the lobby.
 */
#include "core/launch/minigames/CongratulationPopupView.h"

#include "core/launch/minigames/MiniGameManager.h"
#include "core/launch/minigames/MiniGamesController.h"

namespace Platform::Core {

CongratulationPopupView::CongratulationPopupView() {
    hideOnWake = true;
    SetAnimationConfig(ViewInAnimationType::ScalePop, ViewOutAnimationType::FadeOut, 0.35f, 0.25f, Ease::OutBack);
}

void CongratulationPopupView::ShowReward(double amount) {
    winAmountText->SetText(MiniGameUtils::FormatAmount(amount));
    // The last Collect switched the button off, so each showing must switch it on again.
    collectButton->SetInteractable(true);
    Show();
    for (const Ref<Particles>& shower : showers) shower->Play();
    MiniGamesController::Instance()->Audio().PlayWinPopupSfx();
}

void CongratulationPopupView::OnCollectButtonClicked() {
    // Switched off first, so that a second press during the fade cannot start the return again.
    collectButton->SetInteractable(false);
    Hide();
    MiniGameAudioController& audio = MiniGamesController::Instance()->Audio();
    audio.StopBgMusic();
    audio.PlayOneShotSfx("sfx/coins");
    MiniGameManager::Instance()->ReturnToLobby();
}

} // namespace Platform::Core
