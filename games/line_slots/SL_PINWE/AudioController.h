#pragma once

#include "kit/line_slot/Cabinet.h"

namespace Platform::Games::SL_PINWE {

using namespace Kit;
using LineSlot::AudioController;

/// The fairground's sounds, eleven by key on the game source and two on the bonus source, on an object of their own:
/// the sound switch turns the whole object off. It starts no music; the tune is the scene's (`SceneMusic`).
/// Its `PlayWLAudio` plays "betminus", "betplus", "spin" (a loop), "smallwin", "pinkwin", "greatwin", "bigwin",
/// "bonusgame", "freespins", "crossbutton" or "lever", and "betminus" for any other key, each cutting off what the game
/// source plays. Its `PlayBonusAudio` plays "blueboxstopped", or "bluebox" for any other key, and lets the reels' loop
/// run out.
LineSlot::AudioTable CarnivalSound();
/// The fairground's sound on a child of `root` named "AudioController".
AudioController& BuildSound(Node& root);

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
