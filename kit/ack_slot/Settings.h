#pragma once

#include "kit/slot_controller/UIManager.h"
#include "kit/widgets/SoundToggles.h"

namespace Kit::Ack {

/// Toggles that say their state, "ON" or "OFF", on a plate of the game's colour.
struct WordToggles {
    Color color;
    Vec2 size = {200, 76};
};

struct SettingsOptions {
    /// The round button on the board that opens it.
    Vec2 buttonAt = {860, 470};
    /// A button of the game's own, placed by the game, that opens it in place of the round button.
    Ref<Button> opener = {};
    Vec2 size = {760, 520};
    std::string heading = "SETTINGS";
    /// Its face, stretched over the popup.
    std::string card = "card";
    Color closeColor = Rgb(0x3f3f46);
    /// A control whose state the settings button takes, such as one of the bar's that a spin switches off; none leaves
    /// it always on.
    Ref<Button> lockedWith = {};
    /// None: the toggles' pictures show their state.
    std::optional<WordToggles> wordToggles = {};
};

/// The settings popup: music and the other sounds, each switched on or off by a toggle whose picture ("toggle-on",
/// "toggle-off") or word shows its state, under the bar's mute of everything. Both start on. The component stands on
/// the popup.
class Settings : public Component {
public:
    static Settings& Build(Node& board, Controller::UIManager& ui, Controller::AudioController& audio,
                           const SettingsOptions& options = {});

    /// The button that opens it: the round one, or the game's own.
    Ref<Button> Settings_Button;
};

} // namespace Kit::Ack
