#pragma once

#include "SlotManager.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_DUMO {

/// The texts of an animation cell: a coin's value pulsing or swaying, and a line's payout popping.
class AnimationTextHelper : public Component {
public:
    void SetupFromHierarchy();
    void PlayTextAnimation(int symbolId, const std::string& text, float duration, bool loopIndefinitely);
    void PlayPayoutTextAnimation(const std::string& text, float duration);
    void KillTween();
    void Clear();

    Ref<Label> cantinaText, goldCoinText, multiplierText, payoutText;
    Ref<ImageAnimation> revealEffectAnimation;

private:
    void OnDisable() override { KillTween(); }
    std::vector<Tween> activeTextTween;
};

/// An animation cell over every cell of the reels: the landing of a special symbol, the win lines (all at once,
/// then one by one outside autoplay and features), and the clean-up before the next spin.
class AnimationManager : public Component {
public:
    /// `cells` by row, then column.
    AnimationManager(std::vector<std::vector<Ref<ImageAnimation>>> cells, SlotManager& slotManager, GameAudio& audio);

    void PlaySpecialAnimationForCell(int row, int col);
    Routine PlayWinningLineAnimations(std::vector<LineWin> lineWins);
    void StopAllAnimations();
    void StopSymbolAnimationLoop(int row, int col);
    ImageAnimation* GetAnimationCell(int row, int col) const;
    bool IsPositionLockedCashCollect(int row, int col, int& spinsRemaining) const;
    bool AreLandingAnimationsPlaying() const { return activeLandingAnimationsCount > 0; }
    static AnimationTextHelper& TextsOf(ImageAnimation& cell);

    float winSymbolLoopDuration = 1.5f;
    Sprite idleSprite;

private:
    Routine Landing(int row, int col);
    /// Shows the cell over its symbol, with its frames and texts.
    void ShowCell(int row, int col, int id, bool fades, float loopDuration, bool loops);
    int EffectiveId(int row, int col, std::optional<int> fallback = {}) const;
    Routine WaitLoops(const std::vector<Ref<ImageAnimation>>& cells);

    std::vector<std::vector<Ref<ImageAnimation>>> animationGrid;
    Ref<SlotManager> slotManager;
    Ref<GameAudio> audio;
    std::vector<RoutineHandle> landings;
    int activeLandingAnimationsCount = 0;
};

} // namespace Platform::Games::SL_DUMO
