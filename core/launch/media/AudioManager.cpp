/*
 * Runs the background music and sound effects: it fetches the track list, picks a track, loads its
 * clip and keeps the player going or paused. Start sets off the fetch, whose result leads through
 * PlayPreferredOrDefaultMusic to PlayMusicTrack, and from there, at once or after a download, to
 * SetClip. Mute, lost focus and a running game each have a flag; ApplyPauses weighs them together
 * and is the one place that starts the music player. When the list or a download fails, FallBack
 * brings in the built-in clip unless something is already playing.
 */
#include "core/launch/media/AudioManager.h"

#include "core/launch/media/MusicCache.h"
#include "core/services/PlatformLogger.h"
#include "core/services/api/ApiManager.h"
#include "core/services/auth/UserSession.h"

namespace Platform::Core {
namespace {

constexpr std::string_view Tag = "AudioManager";
constexpr std::string_view MutePrefKey = "Platform_Audio_Muted";

} // namespace

void AudioManager::Awake() {
    Singleton::Awake();
    // An object that is not the instance stops here, registering nothing and creating no players.
    if (!IsInstance()) return;
    PlatformContainer::RegisterService<IAudioManager>(this);
    UserSession::OnPreferredMusicChanged.Add(this, &AudioManager::OnPreferredMusicChanged);

    defaultMusicClip = Assets::GetClip("music/lobby");
    music = GetNode().AddChild("Music").Add<AudioSource>();
    music->loop = true;
    music->volume = defaultMusicVolume;
    effects = GetNode().AddChild("Effects").Add<AudioSource>();
    effects->volume = defaultSfxVolume;

    isMuted = Preferences::GetInt(MutePrefKey) == 1;
    PlatformLogger::Log(Tag, isMuted ? "Audio starts muted." : "Audio starts unmuted.");
}

void AudioManager::Start() {
    // Comes before the fetch so that, unless muted, the built-in clip already plays while the list
    // is on its way.
    ApplyMuteState();
    FetchBackgroundMusicList();
}

void AudioManager::SetMute(bool muted) {
    isMuted = muted;
    // Stored as 1 or 0; Awake takes 1 for muted.
    Preferences::SetInt(MutePrefKey, muted);
    Preferences::Save();
    ApplyMuteState();
    OnMuteStateChanged.Raise(muted);
    PlatformLogger::Log(Tag, fmt::format("Audio {} (stored {}).", muted ? "muted" : "unmuted", int(muted)));
}

void AudioManager::ApplyMuteState() {
    music->mute = isMuted;
    effects->mute = isMuted;
    ApplyPauses();
    // A track that is on its way is not given up for the built-in music.
    if (!isMuted && !music->clip) SetClip(defaultMusicClip);
}

void AudioManager::ApplyPauses() {
    // One reason is enough to keep the music paused: unmuting while a game runs changes the flag
    // but starts nothing.
    if (isMuted || isPausedByFocus || isSuspendedByGame) return music->Pause();
    music->UnPause();
    // UnPause continues a paused clip, while a new or stopped one needs Play. The test keeps a
    // clip that is already running from starting over.
    if (music->clip && !music->IsPlaying()) music->Play();
}

void AudioManager::OnApplicationFocus(bool focused) {
    // Focus and pause messages both end up here, so the second of a pair finds the flag already
    // set and does nothing. While a game runs they are ignored, since the music is paused anyway.
    if (!IsInstance() || isSuspendedByGame || isPausedByFocus == !focused) return;
    isPausedByFocus = !focused;
    const bool wasPlaying = music->IsPlaying();
    ApplyPauses();
    if (wasPlaying == music->IsPlaying()) return;
    PlatformLogger::Log(Tag, focused ? "Application regained focus — resumed background music."
                                     : "Application lost focus — paused background music.");
}

void AudioManager::OnGameLaunched() {
    if (music->IsPlaying()) PlatformLogger::Log(Tag, "Game launched — suspended background music.");
    // Focus changes are ignored from here on, so a flag left set could not be cleared by regaining
    // focus.
    isPausedByFocus = false;
    isSuspendedByGame = true;
    ApplyPauses();
}

void AudioManager::OnGameExited() {
    isPausedByFocus = false;
    isSuspendedByGame = false;
    // Nothing is lost by leaving now: unmuting later resumes the clip, or brings in the built-in
    // one if there is none.
    if (isMuted) return;
    if (music->clip) {
        ApplyPauses();
        PlatformLogger::Log(Tag, "Game exited — resumed background music.");
    } else if (currentTrack) {
        // Passes a copy, because PlayMusicTrack assigns to `currentTrack` and would otherwise be
        // reading from the object it writes.
        PlayMusicTrack(BackgroundMusicData(*currentTrack));
    } else {
        PlayPreferredOrDefaultMusic();
    }
}

void AudioManager::FetchBackgroundMusicList(Owner owner, std::function<void(const MusicList&)> done) {
    // Runs on success and on failure alike, so the caller gets an answer either way; after a
    // failure that is the list from before, which may be empty. The owner is tested at that
    // moment, as it may have gone while the request ran.
    const auto report = [this, owner, done] {
        if (owner && done) done(cachedMusicList);
    };
    const Ref<ApiManager> api = ApiManager::Instance();
    if (!api) {
        PlatformLogger::LogWarning(Tag, "ApiManager is not available.");
        report();
        return FallBack();
    }
    const auto fetched = [this, report](const MusicList& tracks) {
        cachedMusicList = tracks;
        // Tracks without player audio are removed before the event, the callback or the choice of
        // a track can see them.
        std::erase_if(cachedMusicList, std::not_fn(&BackgroundMusicData::HasPlayerAudio));
        PlatformLogger::LogSuccess(
            Tag, fmt::format("Fetched {} background music tracks with playerAudio audio.", cachedMusicList.size()));
        OnMusicListFetched.Raise(cachedMusicList);
        report();
        PlayPreferredOrDefaultMusic();
    };
    api->GetBackgroundMusic().Then(this, fetched, [this, report](const ApiError& error) {
        PlatformLogger::LogWarning(
            Tag, fmt::format("Failed to fetch background music ({}): {}", error.status, error.ForLog()));
        report();
        FallBack();
    });
}

void AudioManager::OnPreferredMusicChanged(const std::string& id) {
    if (id.empty() || IsPlayingTrack(id)) return;
    // The id is not passed on here: once the list arrives, PlayPreferredOrDefaultMusic asks the
    // session for the preferred track.
    if (cachedMusicList.empty()) FetchBackgroundMusicList();
    else PlayMusicById(id);
}

// The result points into `cachedMusicList` and is good only until the list is next replaced. An
// empty id matches nothing.
const BackgroundMusicData* AudioManager::FindTrack(std::string_view id) const {
    for (const BackgroundMusicData& track : cachedMusicList) {
        if (!id.empty() && EqualsIgnoreCase(track.id, id)) return &track;
    }
    return nullptr;
}

bool AudioManager::IsPlayingTrack(std::string_view id) const {
    // During a download `currentTrack` already names the new track while the old clip still plays.
    // A repeated request then counts as fulfilled and does not restart the download.
    return currentTrack && EqualsIgnoreCase(currentTrack->id, id) && music->IsPlaying();
}

// Tries the session's preferred track, then the one with the id "default", then the first in the
// list; an empty list means the built-in clip.
void AudioManager::PlayPreferredOrDefaultMusic() {
    if (cachedMusicList.empty()) return PlayDefaultFallbackClip();
    const Ref<UserSession> session = UserSession::Instance();
    const BackgroundMusicData* track = session ? FindTrack(session->PreferredMusic()) : nullptr;
    if (!track) track = FindTrack("default");
    PlayMusicTrack(track ? *track : cachedMusicList.front());
}

void AudioManager::PlayMusicById(const std::string& id) {
    if (id.empty()) return;
    if (const BackgroundMusicData* track = FindTrack(id)) return PlayMusicTrack(*track);
    PlatformLogger::LogWarning(Tag, fmt::format("Track with id '{}' not found in cached list.", id));
}

void AudioManager::PlayMusicTrack(const BackgroundMusicData& track) {
    if (track.GetAudioUrl().empty() || IsPlayingTrack(track.id)) return;
    currentTrack = track;
    OnMusicTrackChanged.Raise(track);
    // Stops an earlier download, which could otherwise finish late and replace the newer choice.
    musicDownloadRoutine.Stop();
    if (const auto cached = clipCache.find(ToLower(track.id)); cached != clipCache.end()) {
        return PlayClipOf(track, cached->second);
    }
    musicDownloadRoutine = StartRoutine(DownloadAndPlay(track));
}

// Takes the track by value: the routine is suspended during the load, and a reference into the
// list could be dead by the time it resumes.
Routine AudioManager::DownloadAndPlay(BackgroundMusicData track) {
    const AudioClip clip = co_await MusicCache::Load(track);
    if (!clip) co_return FallBack();
    if (!track.id.empty()) clipCache[ToLower(track.id)] = clip;
    PlayClipOf(track, clip);
}

void AudioManager::PlayClipOf(const BackgroundMusicData& track, const AudioClip& clip) {
    SetClip(clip);
    PlatformLogger::LogSuccess(Tag, "Now playing background music: " + track.name);
}

void AudioManager::SetClip(const AudioClip& clip) {
    // Stopping makes ApplyPauses start the new clip. Setting the same clip again leaves it running
    // where it is.
    if (music->clip != clip) music->Stop();
    music->clip = clip;
    ApplyPauses();
}

void AudioManager::FallBack() {
    if (!music->IsPlaying()) PlayDefaultFallbackClip();
}

void AudioManager::PlayDefaultFallbackClip() {
    musicDownloadRoutine.Stop();
    currentTrack.reset();
    SetClip(defaultMusicClip);
    PlatformLogger::Log(Tag, "Playing default fallback music clip: " + defaultMusicClip.Name());
}

void AudioManager::StopBackgroundMusic() {
    // Without this a download in progress would start music after the stop. With the empty clip
    // set below, ApplyPauses has nothing to play.
    musicDownloadRoutine.Stop();
    currentTrack.reset();
    SetClip({});
}

void AudioManager::PlaySfx(const AudioClip& clip) {
    // A muted effect is not started at all, so unmuting cannot let its remainder be heard.
    if (!isMuted) effects->PlayOneShot(clip);
}

} // namespace Platform::Core
