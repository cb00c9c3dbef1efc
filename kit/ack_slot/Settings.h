#pragma once

#include "kit/slot_controller/UIManager.h"

namespace Kit::Ack {

struct SettingsOptions {
    /// The round button on the board that opens it.
    Vec2 buttonAt = {860, 470};
    Vec2 size = {760, 520};
    std::string heading = "SETTINGS";
    /// Its face, stretched over the popup.
    std::string card = "card";
    Color closeColor = Rgb(0x3f3f46);
    /// A control whose state the settings button takes, such as one of the bar's that a spin switches off; none leaves
    /// it always on.
    Ref<Button> lockedWith = {};
};

/// The settings popup: music and the other sounds, each switched on or off by a toggle whose picture ("toggle-on",
/// "toggle-off") shows its state, under the bar's mute of everything. Both start on.
class Settings : public Component {
public:
    static Settings& Build(Node& board, Controller::UIManager& ui, Controller::AudioController& audio,
                           const SettingsOptions& options = {});
    explicit Settings(Controller::AudioController& audio) : audio(audio) {}

    void ToggleMusic();
    void ToggleSound();
    bool IsMusic() const { return isMusic; }
    bool IsSound() const { return isSound; }

    /// The round button that opens it.
    Ref<Button> Settings_Button;

private:
    void Show();

    Ref<Controller::AudioController> audio;
    Ref<Image> musicState, soundState;
    bool isMusic = true;
    bool isSound = true;
};

} // namespace Kit::Ack
