#pragma once

#include "../model/GameConfig.h"
#include "SpriteTextUtility.h"

namespace Platform::Games::SL_TOKRA {

using FrameStrip = std::vector<Sprite>;

/// One symbol of the grid: its picture, a bomb's multiplier, the amount on a winning cell and a burst on top. It plays
/// one animation at a time; starting another stops it, and its callbacks are dropped unheard.
class CellView : public Component {
public:
    /// Builds the cell's parts under `node`.
    static CellView& Build(Node& parent, std::string name, Vec2 size);
    CellView(Image& symbol, Label& multiplier, Label& winAmount, Image& burst);

    void Setup(SymbolType symbol, const Sprite* sprite, int multiplier);
    void PlayWinAnimation(const FrameStrip* frames, float duration, double winAmount, std::function<void()> onComplete);
    void PlayExplodeAnimation(const FrameStrip* burstFrames, std::function<void(CellView&)> onComplete);
    void PlayFallAnimation(Vec2 target, float duration, std::function<void()> onComplete, float delay = 0,
                           const FrameStrip* animFrames = nullptr);
    void PlayDropInAnimation(Vec2 target, float delay, float duration, std::function<void()> onComplete,
                             const FrameStrip* animFrames = nullptr, std::function<void()> onImpact = {});
    void PlayClearDropAnimation(float delay, float duration, std::function<void(CellView&)> onComplete);
    void PlayMultiplierBombRevealAnimation(int multiplier, std::function<void()> onComplete,
                                           const FrameStrip* threadFrames, const FrameStrip* blastFrames,
                                           std::function<void()> onDetonated);
    void PlayScatterTriggerAnimation(const FrameStrip* frames, float duration);

    /// Into the pool: invisible, without a picture.
    void ResetCell();
    /// For a slam stop: the still picture at rest, at once; no callback fires.
    void CompleteAnimation();
    void KillActiveTweens();
    /// Clips the cell to the grid's window while it moves.
    void SetClipRect(bool enabled);

    SymbolType CurrentSymbol() const { return currentSymbol; }
    int CurrentMultiplier() const { return currentMultiplier; }
    Node& RectFrame() const { return GetNode(); }
    bool IsShowingWinAmount() const;

private:
    void OnDisable() override { KillActiveTweens(); }
    void OnDestroy() override { KillActiveTweens(); }

    void Preface();
    void StartFrames(const FrameStrip* frames, float duration, float delay);
    Routine CycleFrames(FrameStrip frames, float duration, float startDelay);
    Routine CycleBurstFrames(FrameStrip frames, float duration, float delay);
    Routine PlayBombBlastSequence(FrameStrip first, FrameStrip second);
    Routine PlayFramesOnce(Image& target, FrameStrip frames, float fps, float maxDuration);

    Ref<Image> symbolImage, burstEffectImage;
    Ref<Label> multiplierText, winAmountText;
    Ref<CanvasGroup> canvasGroup;
    SymbolType currentSymbol = SymbolType::Banana;
    int currentMultiplier = 0;
    Sprite baseSymbolSprite;
    bool hasBaseSprite = false;
    Tween activeSequence;
    RoutineHandle activeAnimRoutine, activeBurstRoutine;
    std::function<void()> pendingComplete, pendingDetonated;
    std::function<void(CellView&)> pendingCellComplete;
};

} // namespace Platform::Games::SL_TOKRA
