#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/slot_client/InterfaceOptions.h"

namespace Kit::Slot {

/// What the controls of a slot client sound like, by what happens. Each plays its cue of `InterfaceSounds` on the
/// game's sounds; a game whose sound player names these moments itself derives from it and gives them its own
/// sounds.
class ControlSounds : public Component {
public:
    ControlSounds(GameAudio& audio, InterfaceSounds cues) : audio(audio), cues(std::move(cues)) {}

    /// Any button of the controls that has no moment of its own below: the menu, the autoplay panel held open.
    virtual void PlayButton() { Play(cues.button); }
    virtual void PlaySpinStart() { Play(cues.spin); }
    /// The stop button cuts a spin short.
    virtual void PlaySpinStop() { Play(cues.stop.value_or(cues.spin)); }
    /// The stop button or the autoplay's own, pressed while autoplay runs.
    virtual void PlayAutoplayStop() { Play(cues.stop.value_or(cues.spin)); }
    virtual void PlaySpeed() { Play(cues.speed); }
    virtual void PlayQuit() { Play(cues.quit); }
    virtual void PlayAutoplayPanelOpen() { Play(cues.autoPlayOpen); }
    /// A number of rounds chosen on the autoplay panel.
    virtual void PlayAutoplayChoice() { Play(cues.autoPlaySelect); }
    /// The autoplay panel closes.
    virtual void PlayPopupClose() { Play(cues.popup); }
    void PlayAutoplayPanelClose() {
        if (cues.autoPlayClose) Play(*cues.autoPlayClose);
        else PlayPopupClose();
    }
    /// The spin button held until the autoplay panel opens.
    void PlayAutoplayHold() {
        if (cues.autoPlayHold) Play(*cues.autoPlayHold);
        else PlayButton();
    }
    /// The menu opens, or opens over the autoplay panel.
    void PlayMenuOpen(bool overAutoPlay) {
        if (overAutoPlay && cues.menuOverAutoPlay) Play(*cues.menuOverAutoPlay);
        else PlayButton();
    }
    virtual void PlaySoundPanelClose() { Play(cues.popup); }
    /// The menu closes: the button's sound, unless the game closes it silently.
    virtual void PlaySettingsClose() {
        if (cues.settingsCloseSounds) PlayButton();
    }
    /// A popup of the game comes in or goes.
    virtual void PlayPopupOpenClose() { Play("popup"); }
    virtual void PlaySoundPanelOpen() { Play(cues.soundPanelOpen); }
    virtual void PlayPageOpen() { Play(cues.pageOpen); }
    virtual void PlayPageClose() { Play(cues.pageClose); }
    void PlayJackpotOpen() { Play(cues.jackpotOpen); }
    void PlaySymbolTap() { Play(cues.symbolTap); }
    bool SymbolTapAtEveryTap() const { return cues.symbolTapAtEveryTap; }
    /// A bet step lands on a bet below the highest, or on the highest.
    virtual void PlayBetPlusMinus() { Play("bet"); }
    virtual void PlayMaxBetReached() { Play("max-bet"); }

protected:
    void Play(const std::string& cue) const {
        if (!cue.empty()) audio->Play(cue);
    }

    const Ref<GameAudio> audio;
    const InterfaceSounds cues;
};

} // namespace Kit::Slot
