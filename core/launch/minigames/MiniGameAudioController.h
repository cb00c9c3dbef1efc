/*
 * Offers named calls over two looped sounds and one source shared by the short clips. The sources
 * exist only once Awake has run, so no sound may be asked for before that.
 */
#pragma once

#include "core/services/Common.h"
#include "engine/audio/AudioSource.h"

namespace Platform::Core {

/// The sound of the mini games. It follows the lobby's mute choice, and holds its loops while the window has no focus.
class MiniGameAudioController final : public Component {
public:
    void PlayBgMusic() { bgMusic.Start(); }
    void StopBgMusic() { bgMusic.Stop(); }
    void StartWheelSpinLoop() { wheelLoop.Start(); }
    void StopWheelSpinLoop() { wheelLoop.Stop(); }

    void PlayButtonClickSfx() { PlayOneShotSfx("sfx/click"); }
    void PlayWinPopupSfx() { PlayOneShotSfx("sfx/fanfare"); }
    void PlayOneShotSfx(std::string_view clipName, float volume = 1);

private:
    // Start does nothing to a loop that is already playing, so repeated calls do not restart it.
    struct LoopedSound {
        void Start() const;
        void Stop();
        void FollowFocus(bool focused);

        Ref<AudioSource> source;
        // True only from a pause made by lost focus until focus returns or the loop is stopped.
        bool wasPausedByFocus = false;
    };

    static constexpr float bgMusicVolume = 0.7f;
    static constexpr float wheelLoopVolume = 0.85f;

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    // Pause and focus events may come as a pair; the second finds nothing playing, or the mark
    // already spent, and changes nothing.
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }

    LoopedSound AddLoop(std::string_view clipName, float volume);
    void SetMuted(bool muted);

    LoopedSound bgMusic;
    LoopedSound wheelLoop;
    Ref<AudioSource> sfxSource;
};

} // namespace Platform::Core
