#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/slot_client/ControlSounds.h"
#include "kit/slot_client/Hud.h"
#include "kit/slot_client/InfoPage.h"
#include "kit/widgets/SoundToggles.h"

namespace Kit::Slot {

/// The sound panel, shut: a backdrop over the controls with a card of two levels, music and effects, and a close
/// button, none of them bound.
struct SoundCard {
    Ref<Node> panel, card;
    Ref<Button> close;
    Ref<Slider> music, effects;
};
SoundCard BuildSoundCard(Node& layer);

/// For a menu without the sound panel: the music and effects toggles (kit/widgets' `SoundToggles`) at `siblingIndex`
/// among its entries, showing the switches as `audio` has them; a flip plays the button's cue, then turns its switch.
/// `effectsLine`, when not empty, is logged at each press of the effects switch.
void AddSoundToggles(const Hud& hud, GameAudio& audio, const InterfaceSounds& sounds, int siblingIndex,
                     const std::string& effectsLine = {});

/// The panels that open from the controls: autoplay, settings, sound, rules and guide.
class Panels : public Component {
public:
    /// Builds the sound panel and the pages in `layer`.
    Panels(Node& layer, const Hud& hud, GameAudio& audio, ControlSounds& sounds, OCController& layout,
           const InterfaceOptions& options);
    /// Its controls sound as the options' cues say.
    Panels(Node& layer, const Hud& hud, GameAudio& audio, OCController& layout, const InterfaceOptions& options)
        : Panels(layer, hud, audio, layer.Add<ControlSounds>(audio, options.sounds), layout, options) {}

    void OpenAutoPlayPanel();
    void CloseAutoPlayPanel();
    void CloseAutoPlayPanelImmediate();
    void OpenSettingsPanel();
    void CloseSettingsPanel();
    void CloseSettingsPanelImmediate();
    void OpenSoundPanel();
    /// Nothing while the sound panel is shut.
    void CloseSoundPanel();
    /// Also for a page of the game's own.
    void OpenPage(const InfoPage& page);
    /// The rules' page: by default at once, with the page's sound, the menu gone at once.
    virtual void OpenRules() { OpenPage(rules); }
    /// Whether the sound panel or a page hides the controls.
    bool CoversControls() const;

    InfoPage rules, guide;
    ControlSounds& Sounds() const { return *sounds; }
    /// The rounds of a run to start.
    Event<int> onAutoPlayChosen;
    /// For a press that fell at `hit`, anywhere but on the autoplay panel, the bet and the speed buttons: hides the
    /// panel; and one outside the menu and its buttons closes the menu. The press still does what it does where it
    /// falls.
    void OnPressElsewhere(const Node* hit);
    /// A press within it is no press elsewhere, such as one on a popup over the controls.
    void SpareFromPressElsewhere(Node& area) { spared.emplace_back(area); }

protected:
    /// A choice of rounds in the autoplay panel, after its cue: by default the panel goes and the run starts.
    virtual void SelectAutoPlayRounds(int rounds);
    /// The autoplay panel as it opens: by default it slides up from under the bottom edge over
    /// `autoPlaySlideDuration`.
    virtual void ShowAutoPlayPanel(Node& panel);
    /// The autoplay panel as it closes, hidden at the end: by default it slides back under the bottom edge.
    virtual void HideAutoPlayPanel(Node& panel);
    /// The menu's panel as it opens: by default it fades in over `settingsFade` (from nothing with
    /// `settingsFadeFromClear`).
    virtual void ShowMenu(Node& panel);
    /// The menu's panel as it closes, hidden at the end: by default it fades out over `settingsFade`.
    virtual void HideMenu(Node& panel);
    /// The menu's panel shut at once, also as a close is cut short: by default out of sight.
    virtual void ResetMenu(Node& panel);
    /// The menu's buttons as it closes: by default the open buttons take the close buttons' place at once.
    virtual void SwapMenuButtons() { ShowSettingsButtons(false); }
    /// The sound panel's card as it opens: by default it pops in to `soundPanelRest`.
    virtual void ShowSoundCard(Node& card);
    /// The sound panel's card as it closes, the panel hidden at its end: by default it swells to `soundPanelPeak` and
    /// shrinks away.
    virtual Tween HideSoundCard(Node& card);

    /// Shows a page over whatever stands.
    void ShowPage(const InfoPage& page);
    void ShowSettingsButtons(bool open);
    bool IsSettingsOpen() const { return settingsOpen; }

    Hud hud;
    const InterfaceOptions options;

private:
    void BuildSoundPanel(Node& layer);
    /// Kills the settings panel's fades and marks it open or shut.
    void SetSettingsOpen(bool open);

    Ref<GameAudio> audio;
    Ref<ControlSounds> sounds;
    Ref<Node> soundPanel, soundPanelRect;
    Ref<Slider> musicSlider, sfxSlider;
    bool settingsOpen = false;
    bool autoPlayOpen = false;
    std::vector<Ref<Node>> spared;
};

} // namespace Kit::Slot
