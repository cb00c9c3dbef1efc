#pragma once

#include "core/services/api/FeatureRecords.h"
#include "engine/audio/AudioClip.h"

namespace Platform::Core {

using MusicList = std::vector<BackgroundMusicData>;

/// The lobby's music and sound effects. The music plays while the player has not muted it, the window has the focus
/// and no game runs.
class IAudioManager {
public:
    virtual bool IsMuted() const = 0;
    /// Empty while the built-in music plays.
    virtual std::string CurrentMusicId() const = 0;
    virtual const MusicList& CachedMusicList() const = 0;
    /// The choice is kept between runs.
    virtual void SetMute(bool muted) = 0;
    void ToggleMute() { SetMute(!IsMuted()); }

    virtual void OnGameLaunched() = 0;
    virtual void OnGameExited() = 0;

    /// Then plays the preferred track. After a failure `done` gets the list as it was; it is dropped with `owner`.
    virtual void FetchBackgroundMusicList(Owner owner = {}, std::function<void(const MusicList&)> done = {}) = 0;
    virtual void PlayPreferredOrDefaultMusic() = 0;
    virtual void PlayMusicById(const std::string& id) = 0;
    virtual void PlayDefaultFallbackClip() = 0;
    /// What is playing goes on until the track has been downloaded.
    virtual void PlayMusicTrack(const BackgroundMusicData& track) = 0;
    virtual void StopBackgroundMusic() = 0;
    virtual void PlaySfx(const AudioClip& clip) = 0;

protected:
    ~IAudioManager() = default;
};

} // namespace Platform::Core
