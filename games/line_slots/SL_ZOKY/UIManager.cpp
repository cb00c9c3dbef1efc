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

// Each switch sets its own sources at once, also under a forced mute, which keeps what it set for its end: after a
// return with the sound off, the sound switched on brings back the effects and leaves the music silent until its own
// switch turns it.
void UIManager::ToggleMusic(bool on) { audioController->MuteMusic(!on); }

void UIManager::ToggleSound(bool on) { audioController->MuteSound(!on); }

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
