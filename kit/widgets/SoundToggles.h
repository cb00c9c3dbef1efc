#pragma once

#include "kit/widgets/Twin.h"

namespace Kit {

/// What a pair of `SoundToggles` says and does.
struct SoundTogglesOptions {
    std::string musicText = "MUSIC", effectsText = "SOUND";
    /// Each row's icon while on, and while off.
    std::string musicIcon = "music", musicOffIcon = "music";
    std::string effectsIcon = "volume-2", effectsOffIcon = "volume-x";
    Vec2 size = {324, 70};
    /// Where the two rows stand in each list.
    int siblingIndex = 0;
    /// What they show at first.
    bool musicOn = true, effectsOn = true;
    /// At a flip, before the new state is told; with `effectsClickOnceOn` the effects switch turned on clicks after
    /// it is told, so that the click is heard as the sound comes back.
    std::function<void()> click = {};
    bool effectsClickOnceOn = false;
    std::function<void(bool on)> onMusic = {}, onEffects = {};
};

/// The music and the effects switch, "Music" and "Effects".
struct SoundToggles {
    Twin<Toggle> music, effects;
};

/// A switch in a game's own look: the button that flips it, and what shows each state.
struct SwitchLook {
    Ref<Button> button;
    std::function<void(bool on)> show;
};

/// Two pictures of the button, one of them active: the one of the state that it has.
SwitchLook OnOffLook(Button& button, Ref<Node> on, Ref<Node> off);

/// A music or a sound switch of a game's own look, on its button. A press flips it, shows the new state, plays the
/// click and tells the new state; with `clicksOnceOn` a switch turned on clicks after it is told, so that the click is
/// heard as the sound comes back.
class SoundSwitch : public Component {
public:
    struct Options {
        bool on = true;
        std::function<void()> click = {};
        bool clicksOnceOn = false;
        std::function<void(bool on)> tell = {};
    };
    static SoundSwitch& Build(SwitchLook look, Options options);
    SoundSwitch(SwitchLook look, Options options);

    bool IsOn() const { return on; }
    /// As a press.
    void Flip();
    /// Shows that state, untold.
    void Show(bool isOn);

private:
    SwitchLook look;
    Options options;
    bool on;
};

/// A row for each switch in every list: its text, its icon, which gives way to the off one while it is off, a shade
/// over the row that shows only while it is off, and the switch. The copies of a switch follow the one flipped; a flip
/// plays `click`, then tells the new state.
SoundToggles BuildSoundToggles(std::span<const Ref<Node>> lists, const SoundTogglesOptions& options);
/// Switches of the game's own look bound as `BuildSoundToggles` binds its rows: the copies follow the one flipped,
/// which clicks and tells. The options' texts, icons and places are not used.
void BindSoundToggles(const SoundToggles& toggles, const SoundTogglesOptions& options);

} // namespace Kit
