/*
 * Builds the settings button, a close button and a panel with music and sound switches, and slides
 * that panel in and out. Opening shows the panel's group, locks both buttons, shrinks the
 * neighbouring controls to nothing and starts the slide; closing runs the same tweens back. The
 * buttons change places only once a slide has ended. Each switch keeps its state in a flag and
 * passes it on to the audio controller.
 */
#include "SettingsPanel.h"

namespace Platform::Games::SL_JEZU {
namespace {

// Added to parked.x, this puts the open panel's centre at -1240 + 700 = -540, so its 460 width
// spans -770 to -310.
constexpr float slide = 700;
constexpr float slideSeconds = 0.3f;
/// Where the panel waits, just beyond the stage's left edge.
constexpr Vec2 parked{-1240, 40};

} // namespace

SettingsPanel::SettingsPanel(AudioController& audio, std::vector<Ref<Node>> misc)
    : audioController(audio), Misc_RT(std::move(misc)) {}

SettingsPanel& SettingsPanel::Build(Node& game, const Place& button, AudioController& audio,
                                    std::vector<Ref<Node>> misc) {
    SettingsPanel& settings = game.Add<SettingsPanel>(audio, std::move(misc));
    // BuildScene finds this node by the name "Settings" to lock it with the other controls, so the
    // name must match there.
    settings.Settings_Button = RoundButton(
        game, "Settings", {.anchor = button.anchor, .at = button.at, .size = button.size, .icon = "settings"});
    settings.SettingsClose_Button = RoundButton(
        game, "SettingsClose", {.anchor = button.anchor, .at = button.at, .size = button.size, .icon = "x"});
    // Both buttons share one place, so the close button stays hidden until the first opening has
    // finished.
    settings.SettingsClose_Button->GetNode().SetActive(false);

    settings.SettingMainPanel = Group(game, "SettingMainPanel", {Anchor::Center, {}, {1920, 1080}});
    settings.SettingMainPanel->SetActive(false);
    Node& panel = Panel(*settings.SettingMainPanel, "SettingsPanel", {.at = parked, .size = {460, 300}});
    settings.SettingPanel_RT = panel;
    Title(panel, "Title", {.at = {0, 102}, .size = {400, 60}, .text = "Settings", .fontSize = 48});
    settings.Music_Toggle = Switch(panel, "Music", {.at = {0, 10}, .size = {380, 64}, .text = "MUSIC", .on = true});
    settings.Sound_Toggle = Switch(panel, "Sound", {.at = {0, -80}, .size = {380, 64}, .text = "SOUND", .on = true});

    settings.Settings_Button->onClick.Add(&settings, [&settings] { settings.OpenSettings(); });
    settings.SettingsClose_Button->onClick.Add(&settings, [&settings] { settings.CloseSettings(); });
    // Each switch clicks as it is turned, before its change: the sound's click is heard as it goes off, not as it
    // comes back on.
    SoundToggles toggles;
    toggles.music.Add(*settings.Music_Toggle);
    toggles.effects.Add(*settings.Sound_Toggle);
    const Ref<SettingsPanel> self = settings;
    BindSoundToggles(toggles, {.click = [self] { self->audioController->PlayButtonAudio(); },
                               .onMusic = [self](bool on) { self->ToggleMusic(on); },
                               .onEffects = [self](bool on) { self->ToggleSound(on); }});
    return settings;
}

void SettingsPanel::SetButtonsInteractable(bool on) {
    Settings_Button->SetInteractable(on);
    SettingsClose_Button->SetInteractable(on);
}

void SettingsPanel::OpenSettings() {
    audioController->PlayButtonAudio();
    SettingMainPanel->SetActive(true);
    // Locked until the slide completes, so a second press cannot start the opposite slide half
    // way.
    SetButtonsInteractable(false);
    for (const Ref<Node>& node : Misc_RT) Tweens::Scale(*node, 0.f, slideSeconds);
    Tweens::MoveX(*SettingPanel_RT, parked.x + slide, slideSeconds).OnComplete([this] {
        SettingsClose_Button->GetNode().SetActive(true);
        Settings_Button->GetNode().SetActive(false);
        SetButtonsInteractable(true);
    });
}

void SettingsPanel::CloseSettings() {
    audioController->PlayButtonAudio();
    SetButtonsInteractable(false);
    for (const Ref<Node>& node : Misc_RT) Tweens::Scale(*node, 1.f, slideSeconds);
    Tweens::MoveX(*SettingPanel_RT, parked.x, slideSeconds).OnComplete([this] {
        // Hidden only at the end of the slide, or the panel would vanish instead of sliding out.
        SettingMainPanel->SetActive(false);
        Settings_Button->GetNode().SetActive(true);
        SettingsClose_Button->GetNode().SetActive(false);
        SetButtonsInteractable(true);
    });
}

void SettingsPanel::ToggleMusic(bool value) {
    isMusic = value;
    // The flag means "heard" while the call takes "muted", hence the negation.
    audioController->MuteMusic(!value);
}

void SettingsPanel::ToggleSound(bool value) {
    isSound = value;
    audioController->MuteSound(!value);
}

} // namespace Platform::Games::SL_JEZU
