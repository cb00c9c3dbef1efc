#include "UIManager.h"

namespace Platform::Games::SL_ZOKY {

void UIManager::Handing(InterfaceOptions& options, const std::shared_ptr<Ref<UIManager>>& lounge) {
    options.musicSwitch = [lounge](bool on) {
        if (*lounge) (*lounge)->ToggleMusic(on);
    };
    options.soundSwitch = [lounge](bool on) {
        if (*lounge) (*lounge)->ToggleSound(on);
    };
    // The sound switched off keeps the game force-muted when it comes back to the front.
    options.soundOffHoldsMute = true;
}

UIManager& UIManager::Build(const Cabinet& cabinet, AudioController& audio) {
    return cabinet.ui->GetNode().Add<UIManager>(cabinet, audio);
}

WinPopupOptions UIManager::JackpotPopup(const WinPopupOptions& win) {
    WinPopupOptions popup = win;
    popup.name = "jackpot_Object";
    popup.exitName = "JackpotExitBtn";
    return popup;
}

UIManager::UIManager(const Cabinet& cabinet, AudioController& audio) : popups(cabinet.ui), audioController(audio) {
    jackpot = cabinet.ui->AddWinPopup(JackpotPopup(cabinet.ui->winPopup->Options()));
    // Every game starts with music and sound on, whatever the last one chose.
    audio.ToggleMute(false, "all");
}

// Under a forced mute a switch sets the state its sources take back when the mute ends. While the sound is off after a
// return, everything stays silent, the music too, whatever its switch says.
void UIManager::ToggleMusic(bool on) { audioController->MuteMusic(!on); }

// The sound switched back on in front ends the silence that a return with the sound off kept, so that the player hears
// what they chose.
void UIManager::ToggleSound(bool on) {
    if (on && !soundOn) LiftSoundOffMute();
    soundOn = on;
    audioController->MuteSound(!on);
}

// Out of the front the forced mute is the host's: it ends only with the return.
void UIManager::LiftSoundOffMute() {
    if (focused && !paused) audioController->SetMuteAll(false);
}

void UIManager::OnApplicationFocus(bool isFocused) { focused = isFocused; }

void UIManager::OnApplicationPause(bool isPaused) { paused = isPaused; }

Routine UIManager::PopulateWin(int value, double amount) const {
    if (value == 4) co_await jackpot->PopulateWin(WinTier::Jackpot, amount);
    else co_await popups->winPopup->PopulateWin(WinTier(value), amount);
}

void UIManager::BonusPopupClose() const {
    for (const Ref<Node>& popup :
         {popups->SettingsPopup_Object, popups->PaytablePopup_Object, popups->QuitPopup_Object})
        if (popup && popup->IsActive()) popups->ClosePopup(*popup);
}

} // namespace Platform::Games::SL_ZOKY
