/*
 * Declares the audio service that other code reaches through IAudioManager and the static events.
 * One player loops the music and a second plays single effects, so the music can be paused without
 * touching the effects. The chosen track and the clip in the player are separate state:
 * `currentTrack` changes as soon as a track is picked, the clip only once it is loaded.
 */
#pragma once

#include "core/launch/media/IAudioManager.h"
#include "core/services/Singleton.h"
#include "engine/audio/AudioSource.h"

namespace Platform::Core {

/// It lives in the lobby's scene, so each sign-in starts the music anew. It brings its own players and built-in clip.
class AudioManager final : public Singleton<AudioManager>, public IAudioManager {
public:
    // The events are static, so listeners need no instance and stay subscribed when a new one
    // replaces the old.
    static inline Event<bool> OnMuteStateChanged;
    static inline Event<BackgroundMusicData> OnMusicTrackChanged;
    // Raised after a successful fetch, not when an earlier list is reused.
    static inline Event<MusicList> OnMusicListFetched;

    AudioManager() { keepAcrossScenes = false; }

    bool IsMuted() const override { return isMuted; }
    // Empty while the built-in clip is in use, as that is not a track of the list.
    std::string CurrentMusicId() const override { return currentTrack ? currentTrack->id : ""; }
    const std::optional<BackgroundMusicData>& CurrentTrack() const { return currentTrack; }
    const MusicList& CachedMusicList() const override { return cachedMusicList; }
    const AudioClip& DefaultMusicClip() const { return defaultMusicClip; }
    // Compares clips and says nothing about sound: it stays true while the built-in clip is paused
    // or muted.
    bool IsPlayingDefaultClip() const { return music->clip == defaultMusicClip; }

    void SetMute(bool muted) override;
    void OnGameLaunched() override;
    void OnGameExited() override;
    void FetchBackgroundMusicList(Owner owner = {}, std::function<void(const MusicList&)> done = {}) override;
    void PlayPreferredOrDefaultMusic() override;
    void PlayMusicById(const std::string& id) override;
    void PlayDefaultFallbackClip() override;
    void PlayMusicTrack(const BackgroundMusicData& track) override;
    void StopBackgroundMusic() override;
    void PlaySfx(const AudioClip& clip) override;

    // Both volumes are read once, in Awake; a later change does not reach the players.
    float defaultMusicVolume = 0.8f;
    float defaultSfxVolume = 1;

private:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    // A paused application is treated as one without focus, so both share one flag.
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }

    void OnPreferredMusicChanged(const std::string& id);
    const BackgroundMusicData* FindTrack(std::string_view id) const;
    bool IsPlayingTrack(std::string_view id) const;
    Routine DownloadAndPlay(BackgroundMusicData track);
    void PlayClipOf(const BackgroundMusicData& track, const AudioClip& clip);
    void SetClip(const AudioClip& clip);
    void FallBack();
    void ApplyMuteState();
    /// Pauses or resumes the music, as mute, focus and game demand.
    void ApplyPauses();

    Ref<AudioSource> music;
    Ref<AudioSource> effects;
    AudioClip defaultMusicClip;
    // Keeps its last content when a later fetch fails.
    MusicList cachedMusicList;
    /// By track id in lower case.
    std::map<std::string, AudioClip> clipCache;
    std::optional<BackgroundMusicData> currentTrack;
    // Holds the one download that may run; starting another track stops it first.
    RoutineHandle musicDownloadRoutine;
    // Of the three flags this one is kept in the preferences; the other two begin as false with
    // each new object.
    bool isMuted = false;
    bool isPausedByFocus = false;
    bool isSuspendedByGame = false;
};

} // namespace Platform::Core
