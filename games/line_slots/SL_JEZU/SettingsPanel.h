#pragma once

#include "AudioController.h"
#include "kit/line_slot/Cabinet.h"
#include "kit/widgets/SoundToggles.h"

namespace Platform::Games::SL_JEZU {

/// The settings slide in from the left edge with the music and sound switches, while the controls beside the
/// settings button shrink away; closing slides them back.
class SettingsPanel : public Component {
public:
    /// `misc` are the controls that shrink away while the panel is open.
    static SettingsPanel& Build(Node& game, const Place& button, AudioController& audio, std::vector<Ref<Node>> misc);
    SettingsPanel(AudioController& audio, std::vector<Ref<Node>> misc);

    void OpenSettings();
    void CloseSettings();
    void ToggleMusic(bool value);
    void ToggleSound(bool value);

    bool isMusic = true, isSound = true;

private:
    void SetButtonsInteractable(bool on);

    Ref<AudioController> audioController;
    Ref<Button> Settings_Button, SettingsClose_Button;
    Ref<Node> SettingMainPanel, SettingPanel_RT;
    Ref<Toggle> Music_Toggle, Sound_Toggle;
    std::vector<Ref<Node>> Misc_RT;
};

} // namespace Platform::Games::SL_JEZU
