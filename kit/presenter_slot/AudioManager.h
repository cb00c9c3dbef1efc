#pragma once

#include "kit/slot_client/Client.h"

namespace Kit::Presenter {

/// The sounds of a presenter-style game by what happens, over its `GameAudio`: the game's code names the moment, and
/// the game's cue table (`StandardClient`) says which clip it plays. There is one for each game, made with its client
/// beside its sounds, which also sounds the controls, the bets and the popups.
///
/// Beside the music and a pool of short effects it keeps two channels of one sound each. The win channel carries a
/// win, a feature's total or a big win: a new one cuts the one that plays, and the reels' `StopWin` fades it out. The
/// reel channel carries the reels' spin, once, or the anticipation's loop, which the bonus flag holds back.
class AudioManager : public Slot::ControlSounds {
public:
    AudioManager(GameAudio& audio, Slot::InterfaceSounds cues) : ControlSounds(audio, std::move(cues)) {}

    /// The game's, made by the client that `Tune` gave the options.
    static AudioManager& Of(const GameAudio& audio);
    /// Makes the game's client build one, and gives the cues of the two channels and of the reel stop their kind and
    /// source, whatever the game's table says of them.
    static void Tune(Slot::ClientOptions& options);

    /// The music's crossfade, every other sound's rise from silence, and how many short effects sound at once.
    static constexpr float musicCrossfadeDuration = 1.0f;
    static constexpr float sfxFadeInDuration = 0.08f;
    static constexpr int sfxPoolSize = 8;
    /// The reel's thud starts this far into its clip, whose hit opens after a moment of silence, and without a fade,
    /// which would blunt its attack.
    static constexpr float reelStopStartOffset = 0.2f;
    static constexpr float reelStopFadeInDuration = 0;
    /// The reel channel fades out over this long at `StopReelSpin`.
    float reelSpinFadeOutDuration = 0.12f;
    /// The bonus flag holds the anticipation back while a bonus runs, and cuts the reels as it goes up.
    bool bonusHoldsAnticipation = true;
    /// An anticipation asked for while its loop is still heard, fading out, rises back instead of starting again.
    bool anticipationResumes = false;
    /// The spin's sound plays once, or, with this, over and over until `StopReelSpin`.
    bool reelSpinLoops = false;

    // The controls: a button, the spin's start and stop, autoplay, the popups and panels, the bets.
    void PlayButton() override { Play("button"); }
    void PlaySpinStart() override { Play("spin-button"); }
    void PlaySpinStop() override { Play("spin-button"); }
    void PlayAutoplayStop() override { Play("spin-button"); }
    void PlayPopupOpenClose() override { Play("popup"); }
    void PlayPopupClose() override { Play("popup"); }
    void PlayAutoplayPanelOpen() override { Play("autoplay-open"); }
    void PlayBetPlusMinus() override { Play("bet"); }
    void PlayMaxBetReached() override { Play("max-bet"); }
    /// The speed, the exit, the autoplay's choices, the sound panel and the pages' opening sound as a button; a page
    /// closes as a popup does.
    void PlaySpeed() override { PlayButton(); }
    void PlayQuit() override { PlayButton(); }
    void PlayAutoplayChoice() override { PlayButton(); }
    void PlaySoundPanelOpen() override { PlayButton(); }
    void PlaySoundPanelClose() override { PlayButton(); }
    void PlayPageOpen() override { PlayButton(); }
    void PlayPageClose() override { PlayPopupClose(); }
    /// The take button of a feature's total.
    void PlayTakeButton() { Play("take"); }

    // Effects from the pool.
    void PlayScatterTrigger() { Play("scatter-trigger"); }
    /// A bonus's symbols start it.
    void PlayBonusGameTriggered() { Play("bonus-trigger"); }
    /// A held column lands with what it was held for.
    void PlayBonusInReel() { Play("bonus-in-reel"); }
    /// Free games are won: their card comes in.
    void PlayFreeSpinRewarded() { Play("free-games"); }
    void PlayGiftOpen() { Play("gift-open"); }
    /// The gifts that were not picked open.
    void PlayRemainingGifts() { Play("reveal"); }
    /// A reel lands: its thud, at once and without a fade, past the silence that its clip opens with.
    void PlayReelStop() { Play("reel-stop"); }

    // The win channel.
    void PlayWin(bool bigWin) { Play(bigWin ? "win-popup" : "win"); }
    void PlayNormalWin() { PlayWin(false); }
    /// Also with the effects switched off, unheard, so that switching them on during it makes it heard.
    void PlayTotalWin() { Play("total-win"); }
    /// The free games' summary comes in: their total's sound.
    void PlayCongratulations() { PlayTotalWin(); }

    // The reel channel.
    /// Once; one that is still fading out rises back instead of starting again.
    void StartReelSpin();
    /// The anticipation's loop in place of the spin, from its start, unless a bonus runs.
    void StartAnticipationSpin();
    void StopAnticipationSpin(bool immediate = false);
    /// Fades the channel out over `reelSpinFadeOutDuration`, or cuts it.
    void StopReelSpin(bool immediate = false);
    bool IsAnticipationPlaying() const { return isAnticipationPlaying; }
    /// While a bonus runs no anticipation starts; turning it on cuts the reel channel. Without
    /// `bonusHoldsAnticipation`, nothing.
    void SetBonusActive(bool active);
    bool IsBonusActive() const { return isBonusActive; }

    /// The music passes into the base game's, the free games' or the bonus's, by the client's crossfade.
    void PlayMainBg() { Play("music"); }
    void PlayFreeSpinBg() { Play("free-spins-music"); }
    void PlayBonusBg() { Play("bonus-music"); }

    /// A board bonus: the die is thrown, the marker steps on, coins reach the total, a boost carries it on.
    void PlayDiceRoll() { Play("dice"); }
    void PlayCatMoving() { Play("step"); }
    void PlayCoinCollect() { Play("coin-collect"); }
    void PlayMaxBet() { Play("max-bet"); }

private:
    bool isBonusActive = false;
    bool isAnticipationPlaying = false;
};

} // namespace Kit::Presenter
