#pragma once

#include "kit/Kit.h"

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

/// Four sources: the music, one for the effects, which cut each other, and one for each kind of click.
class AudioController : public Component {
public:
    explicit AudioController(AudioOptions options = {}) : options(std::move(options)) {}

    void PlayWLAudio(const std::string& type);
    void StopWLAaudio();
    void PlayButtonAudio() { Click(audioPlayer_button); }
    void PlaySpinButtonAudio() { Click(audioSpin_button); }
    void StopBgAudio() { bg_adudio->Stop(); }
    /// Groups "bg", "button", "wl", "all" and, with `hasSoundsGroup`, "sounds"; any other does nothing.
    virtual void ToggleMute(bool toggle, const std::string& type);
    void CheckFocusFunction(bool focus, bool isMute, bool isBgMute);
    void SetMuteAll(bool forceMute);
    /// The clip on the effect source, empty when it is silent.
    std::string PlayingEffect() const;
    FocusRule Focus() const { return options.focus; }

    Ref<AudioSource> bg_adudio, audioPlayer_wl, audioPlayer_button, audioSpin_button;
    bool isForceMuted = false;

protected:
    /// The sources of a group of `ToggleMute`, empty for a name it does not know.
    std::vector<Ref<AudioSource>> Group(const std::string& type) const;

    std::map<const AudioSource*, bool> preFocusMuteState;

private:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    static void Click(const Ref<AudioSource>& source);
    void SetSourceMute(const Ref<AudioSource>& source, bool mute);

    AudioOptions options;
    std::string playingEffect;
};

} // namespace Kit::Row
