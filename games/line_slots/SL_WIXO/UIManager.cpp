#include "UIManager.h"

namespace Platform::Games::SL_WIXO {

UIManager::UIManager(LineSlot::UIManager& popups, AudioController& audio) : popups(popups), audioController(audio) {}

UIManager& UIManager::Build(Node& parent, Cabinet& cabinet, AudioController& audio) {
    UIManager& ui = parent.Add<UIManager>(*cabinet.ui, audio);
    ui.pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = pageCount});
    ui.BuildSettings(*cabinet.game);
    return ui;
}

void UIManager::BuildSettings(Node& game) {
    Node& popup = popups->AddPopup("SoundSettings", "Settings", {820, 440});
    SettingsPopUpObject = popup;
    const auto level = [&](const std::string& name, std::string icon, float y) -> Slider& {
        Icon(popup, name + "Icon", {.anchor = Anchor::Top, .at = {-300, y}, .size = {54, 54}, .icon = std::move(icon)});
        Text(popup, name + "Caption", {.anchor = Anchor::Top, .at = {-170, y}, .size = {170, 50}, .text = name});
        return SliderBar(popup, name, {.anchor = Anchor::Top, .at = {130, y}, .size = {380, 44}, .value = 1});
    };
    MusicSlider = level("Music", "music", -170);
    SoundSlider = level("Sound", "volume-2", -290);
    MusicSlider->onValueChanged.Add(this, [this](float) { ToggleMusic(); });
    SoundSlider->onValueChanged.Add(this, [this](float) { ToggleSound(); });

    Menu& menu = popups->AddEmptyMenu(game, LineSlot::UIManager::menuCorner, {0, 125});
    popups->Opens(menu.AddItem("Paytable", "info"), *popups->PaytablePopup_Object);
    popups->Opens(menu.AddItem("Settings", "settings"), popup);
}

void UIManager::ToggleSound() {
    const float value = SoundSlider->Value();
    for (const char* type : {"button", "wl", "ghost"}) audioController->ToggleMute(value, type);
}

void UIManager::ToggleMusic() { audioController->ToggleMute(MusicSlider->Value(), "bg"); }

Routine UIManager::PopulateWin(WinTier tier, double amount) {
    audioController->PlaywitchAudio();
    co_await popups->winPopup->PopulateWin(tier, amount);
    audioController->StopWitchAudio();
}

} // namespace Platform::Games::SL_WIXO
