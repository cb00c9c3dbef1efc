#pragma once

#include "kit/line_slot/Cabinet.h"

namespace Platform::Games::SL_PINWE {

using namespace Kit;

/// The fairground's sounds, eleven by key on the game source and two on the bonus source, on an object of their own:
/// the sound switch turns the whole object off. It starts no music; the tune is the scene's (`SceneMusic`).
class AudioController : public Kit::LineSlot::AudioController {
public:
    /// On a child of `root` named "AudioController".
    static AudioController& Build(Node& root);
    /// The cabinet's sound, which the scene builds as this controller.
    static AudioController& Of(const Kit::LineSlot::Cabinet& cabinet) {
        return static_cast<AudioController&>(*cabinet.audio);
    }
    AudioController();

    /// "betminus", "betplus", "spin" (a loop), "smallwin", "pinkwin", "greatwin", "bigwin", "bonusgame", "freespins",
    /// "crossbutton" or "lever"; any other key plays "betminus". Each cuts off what the game source plays.
    void PlayWLAudio(std::string_view type);
    /// "blueboxstopped", or "bluebox" for any other text. The reels' loop is let run out.
    void PlayBonusAudio(std::string_view type);
    void StopBonusAaudio() { StopSource("bonus"); }
};

/// A tune that loops on its own object from the scene's start, and again each time the object comes back on.
class SceneMusic : public Component {
public:
    explicit SceneMusic(std::string clip, float volume) : clip(std::move(clip)), volume(volume) {}

private:
    void Awake() override;

    std::string clip;
    float volume;
};

} // namespace Platform::Games::SL_PINWE
