#pragma once

#include "kit/Kit.h"

namespace Kit {
class GameAudio;
}

namespace Kit::Row {

/// Who tells the sound of a loss and return of focus. Either way a loss mutes every source, a switch turned meanwhile
/// is heard at once, and the return gives each source the player's choice.
enum class FocusRule {
    /// The slot controller and the interface's focus message.
    ReportedByGame,
    /// The window's own focus and pause reports, which the sound follows by itself; the interface's focus message too.
    FollowedBySound,
};

struct AudioOptions {
    /// The effects by clip index; a name that is not listed plays the first. Each is the clip's name in the bundle.
    std::vector<std::string> effects = {"bigwin", "win", "dot", "respin", "spin", "bonus", "locked", "start"};
    std::vector<std::string> looping = {"spin"};
    /// The group "sounds" (effects and both clicks) of `ToggleMute`.
    bool hasSoundsGroup = true;
    FocusRule focus = FocusRule::ReportedByGame;
    /// A switch turned while the sound is silenced for focus ends that silence, and is heard at once.
    bool switchesLiftMute = false;
    std::string music = "bg";
    float musicVolume = 0.45f;
    std::string buttonClip = "button";
    std::string spinButtonClip = "spinbutton";
};

/// Four sources of the game's `GameAudio`: the music, one for the effects, which cut each other, and one for each kind
/// of click. Its mutes are the sources' own; its focus rule is the `GameAudio`'s, as `AudioOptions::focus` chooses.
class AudioController : public Component {
public:
    explicit AudioController(AudioOptions options = {}) : options(std::move(options)) {}

    void PlayWLAudio(const std::string& type);
    void StopWLAaudio();
    void PlayButtonAudio();
    void PlaySpinButtonAudio();
    void StopBgAudio();
    /// Groups "bg", "button", "wl", "all" and, with `hasSoundsGroup`, "sounds"; any other does nothing.
    void ToggleMute(bool toggle, const std::string& type);
    /// Silences the sound for a loss of focus, or ends that; a second call with the same value changes nothing.
    void SetMuteAll(bool forceMute);
    /// The clip on the effect source, empty when it is silent.
    std::string PlayingEffect() const;
    /// Whether the source is muted: by the player, or by a loss of focus.
    bool IsMuted(const std::string& source) const;
    FocusRule Focus() const { return options.focus; }

    /// The four sources, by their names in the game's `GameAudio`.
    inline static const std::string bg_adudio = "bg", audioPlayer_wl = "wl", audioPlayer_button = "button",
                                    audioSpin_button = "spinButton";

private:
    void Awake() override;
    /// The sources of a group of `ToggleMute`, empty for a name it does not know.
    std::vector<std::string> Group(const std::string& type) const;

    AudioOptions options;
    Ref<GameAudio> audio;
};

} // namespace Kit::Row
