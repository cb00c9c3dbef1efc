/*
 * Plays clips as a list of voices whose progress is worked out from the real-time clock. A voice's
 * position is the one stored at the last Advance plus the time since then, scaled by pitch.
 * Advance drops ended voices, stores the new positions and passes the current settings on to the
 * channels that the mixer follows. With no mixer the voices simply have no channel, and all else
 * works the same.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Math.h"

namespace Engine {
namespace {

// Keeps the pitch above 0, so that an unpaused voice always moves on and can end.
float Playable(float pitch) { return std::clamp(pitch, 0.01f, 4.0f); }

} // namespace

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    StopClip();
    // A start set by SetTime serves one Play only; the next begins at 0 again.
    if (clip) Begin({.clip = clip, .position = std::exchange(startAt, 0.0f)});
}

void AudioSource::Play(AudioClip next) {
    clip = std::move(next);
    Play();
}

void AudioSource::Play(AudioClip next, float from) {
    clip = std::move(next);
    if (!IsActiveAndEnabled()) return;
    StopClip();
    startAt = 0;
    if (clip) Begin({.clip = clip, .position = std::clamp(from, 0.0f, clip.Length())});
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    if (sound && IsActiveAndEnabled()) Begin({.clip = sound, .oneShot = true, .volumeScale = volumeScale});
}

std::vector<Audio::Played> AudioSource::Heard() const {
    std::vector<Audio::Played> heard;
    for (const Voice& voice : voices)
        if (IsUnderWay(voice)) heard.push_back({voice.clip.Name(), GainOf(voice), Loops(voice), PositionOf(voice)});
    return heard;
}

void AudioSource::Begin(Voice voice) {
    // All voices share advancedAt, so it must be brought up to now first. Otherwise a voice begun
    // 0.1 seconds after the last Advance would count as 0.1 seconds in already.
    Advance();
    Connect(voice);
    const Audio::Played played{voice.clip.Name(), GainOf(voice), Loops(voice), voice.position};
    voices.push_back(std::move(voice));
    // Raised last, so that a listener that stops or replaces the sound finds the voice in the
    // list.
    Audio::OnPlayed().Raise(played);
}

void AudioSource::Connect(Voice& voice) const {
    // A channel's start is fixed, so moving a voice takes a new channel and the old one must fall
    // silent.
    if (voice.channel) voice.channel->stopped = true;
    Mixer* mixer = Mixer::Current();
    if (!mixer) return;
    voice.channel = std::make_shared<Channel>(voice.clip, voice.position);
    // Set before the mixer sees the channel, or it could start at the default gain and pitch.
    Steer(voice);
    mixer->Start(voice.channel);
}

void AudioSource::Stop() {
    for (const Voice& voice : voices)
        if (voice.channel) voice.channel->stopped = true;
    voices.clear();
}

void AudioSource::StopClip() {
    std::erase_if(voices, [](const Voice& voice) {
        if (!voice.oneShot && voice.channel) voice.channel->stopped = true;
        return !voice.oneShot;
    });
}

void AudioSource::SetPaused(bool paused) {
    // Time up to now must be counted under the old flag, before PositionOf sees the new one.
    Advance();
    for (Voice& voice : voices) {
        voice.paused = paused;
        Steer(voice);
    }
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices, [this](const Voice& voice) { return !voice.paused && IsUnderWay(voice); });
}

bool AudioSource::IsPaused() const {
    return std::ranges::any_of(voices, [this](const Voice& voice) { return voice.paused && IsUnderWay(voice); });
}

float AudioSource::Time() const {
    for (const Voice& voice : voices)
        if (!voice.oneShot && IsUnderWay(voice)) return float(PositionOf(voice));
    return startAt;
}

void AudioSource::SetTime(float seconds) {
    Advance();
    seconds = std::clamp(seconds, 0.0f, clip.Length());
    // There is at most one such voice, since Play removes the last one before it begins another.
    const auto playing = std::ranges::find(voices, false, &Voice::oneShot);
    if (playing == voices.end()) {
        startAt = seconds;
        return;
    }
    playing->position = seconds;
    Connect(*playing);
}

void AudioSource::Advance() {
    std::erase_if(voices, [this](const Voice& voice) {
        if (IsUnderWay(voice)) return false;
        // A clip that was swapped out is cut at once, while one that ran to its end lets the
        // device finish what it has.
        const bool replaced = !voice.oneShot && voice.clip != clip;
        if (voice.channel) (replaced ? voice.channel->stopped : voice.channel->over) = true;
        return true;
    });
    for (Voice& voice : voices) {
        voice.position = PositionOf(voice);
        Steer(voice);
    }
    // Moves only after every position is stored, because PositionOf measures from it.
    advancedAt = Clock::RealTime();
}

void AudioSource::Steer(const Voice& voice) const {
    if (!voice.channel) return;
    voice.channel->gain = GainOf(voice);
    voice.channel->pitch = Playable(pitch);
    voice.channel->loop = Loops(voice);
    voice.channel->paused = IsHeld(voice);
}

double AudioSource::PositionOf(const Voice& voice) const {
    const double position = voice.position + (IsHeld(voice) ? 0 : (Clock::RealTime() - advancedAt) * Playable(pitch));
    // In a looping clip of 2 seconds, a voice stored at 1.5 with 0.5 seconds gone at pitch 2 comes
    // to 2.5 and wraps to 0.5. A length of 0 is left out, as fmod would give NaN.
    return Loops(voice) && voice.clip.Length() > 0 ? std::fmod(position, voice.clip.Length()) : position;
}

bool AudioSource::IsUnderWay(const Voice& voice) const {
    return (voice.oneShot || voice.clip == clip) && PositionOf(voice) < voice.clip.Length();
}

bool AudioSource::IsHeld(const Voice& voice) const {
    return voice.paused || (Audio::IsPaused() && !ignoreListenerPause);
}

float AudioSource::GainOf(const Voice& voice) const {
    // The clamp comes before the master volume: volume 2 at scale 1 counts as 1, and a master of
    // 0.5 makes it 0.5.
    return mute ? 0 : Clamp01(volume * voice.volumeScale) * Audio::MasterVolume();
}

} // namespace Engine
