#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

struct Channel;

/// Plays one clip at a time, and any number of one-shots over it. The fields may be changed at any moment.
///
/// What is playing, and how far it is, follows the clock's real time and not the device: it is the same with no device
/// and on a stepped clock. A source that is disabled or inactive stops, and ignores requests to play.
class AudioSource : public Component {
public:
    static constexpr bool copyable = true;

    explicit AudioSource(AudioClip first = {}, bool looping = false) : clip(std::move(first)), loop(looping) {}

    /// Changing it stops the clip that is playing.
    AudioClip clip;
    bool loop = false;
    float volume = 1;
    /// Also the speed.
    float pitch = 1;
    /// A muted source plays on unheard.
    bool mute = false;
    bool playOnEnable = false;
    /// Plays on through `Audio::SetPaused`.
    bool ignoreListenerPause = false;

    /// Plays `clip` from its start, cutting it off if it was playing. One-shots go on.
    void Play();
    void Play(AudioClip next);
    /// Plays `next` from `from` seconds in, for a clip that opens with silence.
    void Play(AudioClip next, float from);
    /// Plays a sound once, over whatever is playing. An empty clip does nothing.
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    /// These three act on the one-shots too.
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }

    /// Whether the clip or a one-shot is under way and the source is not paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// The clip and the one-shots under way, each at the volume that it is heard at now.
    std::vector<Audio::Played> Heard() const;
    /// Seconds into `clip`.
    float Time() const;
    /// Moves the playing clip, or sets where the next `Play` starts.
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override { Advance(); }

private:
    struct Voice {
        AudioClip clip;
        bool oneShot = false;
        float volumeScale = 1;
        double position = 0;
        bool paused = false;
        /// Null without a device.
        std::shared_ptr<Channel> channel = {};
    };
    /// A copy of a source starts silent.
    struct Voices : std::vector<Voice> {
        Voices() = default;
        Voices(const Voices&) : vector() {}
    };

    void Begin(Voice voice);
    void Connect(Voice& voice) const;
    void SetPaused(bool paused);
    void Advance();
    void Steer(const Voice& voice) const;
    void StopClip();
    double PositionOf(const Voice& voice) const;
    bool IsUnderWay(const Voice& voice) const;
    bool IsHeld(const Voice& voice) const;
    bool Loops(const Voice& voice) const { return loop && !voice.oneShot; }
    float GainOf(const Voice& voice) const;

    Voices voices;
    double advancedAt = 0;
    float startAt = 0;
};

} // namespace Engine
