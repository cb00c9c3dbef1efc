#pragma once

#include "kit/Kit.h"

namespace Kit {
class GameAudio;
}

namespace Kit::Row {

/// What the loss and return of focus do to the sound.
enum class FocusRule {
    /// `CheckFocusFunction`: a loss mutes all, and the return takes the player's choices back from the interface.
    PlayerChoices,
    /// `SetMuteAll`: each source keeps its own state across the loss, and the component follows focus by itself.
    StoredStates,
};

struct AudioOptions {
    /// The effects by clip index; a name that is not listed plays the first. Each is the clip's name in the bundle.
    std::vector<std::string> effects = {"bigwin", "win", "dot", "respin", "spin", "bonus", "locked", "start"};
    std::vector<std::string> looping = {"spin"};
    /// The group "sounds" (effects and both clicks) of `ToggleMute`.
    bool hasSoundsGroup = true;
    FocusRule focus = FocusRule::PlayerChoices;
    std::string music = "bg";
    float musicVolume = 0.45f;
    std::string buttonClip = "button";
    std::string spinButtonClip = "spinbutton";
};

/// Four sources of the game's `GameAudio`: the music, one for the effects, which cut each other, and one for each kind
/// of click. Its mutes are the sources' own, and so is its focus rule.
class AudioController : public Component {
public:
    explicit AudioController(AudioOptions options = {}) : options(std::move(options)) {}

    void PlayWLAudio(const std::string& type);
    void StopWLAaudio();
    void PlayButtonAudio();
    void PlaySpinButtonAudio();
    void StopBgAudio();
    /// Groups "bg", "button", "wl", "all" and, with `hasSoundsGroup`, "sounds"; any other does nothing.
    virtual void ToggleMute(bool toggle, const std::string& type);
    void CheckFocusFunction(bool focus, bool isMute, bool isBgMute);
    void SetMuteAll(bool forceMute);
    /// The clip on the effect source, empty when it is silent.
    std::string PlayingEffect() const;
    bool IsMuted(const std::string& source) const;
    FocusRule Focus() const { return options.focus; }

    /// The four sources, by their names in the game's `GameAudio`.
    inline static const std::string bg_adudio = "bg", audioPlayer_wl = "wl", audioPlayer_button = "button",
                                    audioSpin_button = "spinButton";
    bool isForceMuted = false;

protected:
    /// The sources of a group of `ToggleMute`, empty for a name it does not know.
    std::vector<std::string> Group(const std::string& type) const;
    void SetMuted(const std::string& source, bool mute);

    std::map<std::string, bool> preFocusMuteState;

private:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void SetSourceMute(const std::string& source, bool mute);

    AudioOptions options;
    Ref<GameAudio> audio;
};

} // namespace Kit::Row
