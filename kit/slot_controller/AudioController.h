#pragma once

#include "kit/Kit.h"

namespace Kit {
class GameAudio;
}

namespace Kit::Controller {

struct AudioEntry {
    /// The key, which is also the clip's name in the bundle.
    std::string type;
    /// Entries of one group stop each other.
    std::string group = {};
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    /// What a player's toggle of one kind of sound silences; a key that is not listed is of the channel "".
    std::string channel = {};
};

struct SoundOptions {
    /// A key that is not listed plays its clip once; one without a clip is silent.
    std::vector<AudioEntry> entries = {{"bg", "music", true, 0.5f}};
    std::string startupType = "bg";
    /// Otherwise what the player chooses under the forced mute is not applied, and its end brings back the choice from
    /// before it.
    bool userMuteEndsForcedMute = false;
    /// A channel's mute turned under the forced mute is heard at once, and kept past it: the forced mute mutes each
    /// key's source on its own. The player's mute is then a mute of every key's source, heard at once and kept alike.
    bool channelsHeardUnderMute = false;
    /// With it, the end of the forced mute gives each channel back the mute that it had when the mute began, so that
    /// a toggle made meanwhile is lost, though the settings show it.
    bool muteRestoresChannels = false;
    /// Each focus and pause report sets the mute by its own value, so that a restored window is heard while focus is
    /// still away; otherwise the mute holds while either says the game is away.
    bool eachReportSetsMute = false;
};

/// Plays a game's sounds by key, each on a source of its own of the game's `GameAudio`, and is silent while the
/// application is out of focus. The player's mute is the `GameAudio`'s sound switch (or, with
/// `channelsHeardUnderMute`, the sources' own mutes), and its focus rule the `GameAudio`'s. It stores nothing: every
/// scene starts unmuted.
class AudioController : public Component {
public:
    explicit AudioController(SoundOptions options = {}) : options(std::move(options)) {}

    /// From its beginning, also when it is playing.
    void Play(const std::string& key);
    void Stop(const std::string& key);
    void FadeOut(const std::string& key, float seconds);
    bool IsPlaying(const std::string& key) const;

    void SetUserMute(bool mute);
    /// One kind of sound, under the mute of everything.
    void SetChannelMute(const std::string& channel, bool mute);
    bool IsChannelMuted(const std::string& channel) const { return mutedChannels.contains(channel); }
    void SetMuteAll(bool forceMute);
    /// By the player or by the forced mute.
    bool IsMuted() const;
    /// What the player's sound button stands for: once a forced mute ends, the choice from before it, when what was
    /// chosen under it is not applied.
    bool IsUserMuted() const;

private:
    void Awake() override;
    void Start() override { Play(options.startupType); }
    const AudioEntry* Entry(const std::string& key) const;
    bool IsChannelOf(const std::string& key) const;
    /// Muted by its channel, or by the player's mute where that mutes the sources.
    bool IsSilenced(const std::string& key) const { return userMuted || IsChannelOf(key); }
    /// Gives every key's source the mute of its channel and of the player's.
    void ApplyMutes();

    SoundOptions options;
    Ref<GameAudio> audio;
    /// The keys that have a source.
    std::set<std::string> sources;
    std::set<std::string> mutedChannels;
    /// With `channelsHeardUnderMute`, the player's mute.
    bool userMuted = false;
};

} // namespace Kit::Controller
