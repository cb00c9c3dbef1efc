#pragma once

#include "kit/Kit.h"

namespace Kit::Presenter {

/// The sounds of a presenter-style game by what happens, over its `GameAudio`: the game's own code names the moment,
/// and the game's cue table (`StandardClient`) says which clip it plays. Buttons of the interface, the reels and the
/// win channel sound through their own pieces.
class AudioManager {
public:
    explicit AudioManager(GameAudio& audio) : audio(audio) {}

    void PlayButton() const { audio->Play("button"); }
    /// The take button of a feature's total.
    void PlayTakeButton() const { audio->Play("take"); }
    void PlayScatterTrigger() const { audio->Play("scatter-trigger"); }
    /// Free games are won: their card comes in.
    void PlayFreeSpinRewarded() const { audio->Play("free-games"); }
    void PlayGiftOpen() const { audio->Play("gift-open"); }
    /// The gifts that were not picked open.
    void PlayRemainingGifts() const { audio->Play("reveal"); }
    /// On the win channel, which a take fades out.
    void PlayTotalWin() const { audio->Play("total-win"); }
    /// The free games' summary comes in: their total's sound.
    void PlayCongratulations() const { PlayTotalWin(); }

    /// The music passes into the base game's, the free games' or the bonus's, by the client's crossfade.
    void PlayMainBg() const { audio->Play("music"); }
    void PlayFreeSpinBg() const { audio->Play("free-spins-music"); }
    void PlayBonusBg() const { audio->Play("bonus-music"); }

    /// A board bonus: the die is thrown, the marker steps on, coins reach the total, a boost carries it on.
    void PlayDiceRoll() const { audio->Play("dice"); }
    void PlayCatMoving() const { audio->Play("step"); }
    void PlayCoinCollect() const { audio->Play("coin-collect"); }
    void PlayMaxBet() const { audio->Play("max-bet"); }

private:
    Ref<GameAudio> audio;
};

} // namespace Kit::Presenter
