#pragma once

#include "Messages.h"
#include "kit/orientation/OCController.h"

namespace Platform::Games::SL_VUNO {

/// One cell of the ultra board that won: its symbol's picture, and the image over it on which the win plays.
struct UltraWinningSymbolAnimationTarget {
    /// 1 green, 2 blue, 3 red.
    int symbolId = 0;
    Ref<Image> baseImage;
    Ref<Image> animationImage;
};

/// Plays the game's picture sequences that are no symbol win of the reels: a reel's anticipation, the scatter wheels'
/// intro, growth and prize drop, the transition into the ultra slot with its caption, the ultra board's winning symbols
/// and the flourish of a prize wheel that stops. Each calls back once at its end; one that is stopped never does. The
/// ultra slot's sequences run on real time, the others on game time unless `useUnscaledTime` is set.
class SlotSymbolAnimationManager : public Component {
public:
    /// The transition and its caption go into `layer`, over the play area.
    SlotSymbolAnimationManager(Node& layer, Kit::OCController& layout);

    /// Loops on the image until it is stopped; false without pictures.
    bool PlayAnticipation(Image& image);
    void StopAnticipation(Image& image);

    /// The boards change places at `onMidpoint`, behind the burst; `onComplete` follows once the caption has gone.
    bool PlayUltraEntryTransition(std::function<void()> onMidpoint, std::function<void()> onComplete);
    void StopUltraEntryTransition();

    /// All the cells together, in step, `ultraWinningSymbolLoopCount` times; false when none has pictures.
    bool PlayUltraWinningSymbolAnimations(std::vector<UltraWinningSymbolAnimationTarget> targets,
                                          std::function<void()> onComplete);
    void StopUltraWinningSymbolAnimations();

    /// The scatter symbol turning into its wheel, on `main` over `base`, with an effect behind it that keeps looping
    /// until the intro is stopped; `onComplete` comes once the symbol's pictures have played. False without pictures.
    bool PlayScatterWheelIntro(Image& base, Image& main, Image* backgroundFx, std::function<void()> onComplete);
    void StopScatterWheelIntro(Image& base, Image& main, Image* backgroundFx);
    float GetScatterWheelIntroDuration() const { return std::max(scatterWheelIntroDuration, 0.01f); }
    int GetScatterWheelMainFrameCount() const;
    /// The wheel, its rim and its leaf appear at their scales times the start factor and grow to the end factor.
    void PlayScatterWheelHandoff(Node& wheel, Node* rim, Node* leaf, std::array<Vec2, 3> targetScales);
    /// Leaves the scales as they are.
    void StopScatterWheelHandoff(Node& wheel);
    /// Moves the text up or down to `targetY`, slowing at the end; false without a text.
    bool PlayScatterWheelResultTextMove(Node* text, float targetY, std::function<void()> onComplete);
    /// Without its callback.
    void StopScatterWheelResultTextMove(Node& text);

    /// Only the blue (2) and the red (3) wheel have one.
    bool PlayUltraWheelStopResultAnimation(int wheelNumber, Image& image, std::function<void()> onComplete);
    void StopUltraWheelStopResultAnimations();

    /// 1 "Green", 2 "Blue", 3 "Red", else "Unknown".
    static const char* GetUltraWheelColorName(int id);

    float anticipationLoopDuration = 0.8f;
    float ultraWheelBonusTextScaleDuration = 0.3f;
    float ultraEntryTransitionFrameDuration = 1.0f / 30;
    float ultraWinningSymbolFrameDuration = 1.0f / 30;
    int ultraWinningSymbolLoopCount = 3;
    float ultraWheelStopResultFrameDuration = 1.0f / 30;
    float scatterWheelIntroDuration = 1.6f;
    float scatterWheelBackgroundFxSpeedMultiplier = 0.4f;
    float scatterWheelHandoffStartScale = 1;
    float scatterWheelHandoffEndScale = 1.1f;
    float scatterWheelHandoffScaleDuration = 1;
    float scatterWheelResultTextMoveDuration = 0.8f;
    /// The anticipation and the scatter wheels' sequences go by real time instead of game time.
    bool useUnscaledTime = false;

private:
    void OnDestroy() override;
    TimeBase Base() const { return useUnscaledTime ? TimeBase::Real : TimeBase::Game; }
    Routine Anticipate(Ref<Image> image, std::vector<Sprite> frames);
    Routine EntryTransition(std::function<void()> onMidpoint, std::function<void()> onComplete);
    Routine ScaleCaption(float from, float to);
    Routine WinningSymbols(std::function<void()> onComplete);
    Routine ScatterWheelIntro(Ref<Image> base, Ref<Image> main, Ref<Image> backgroundFx, std::vector<Sprite> frames,
                              std::vector<Sprite> backgroundFrames, std::function<void()> onComplete);
    Routine ScatterWheelHandoff(std::array<Ref<Node>, 3> nodes, std::array<Vec2, 3> targetScales);
    Routine ScatterWheelResultTextMove(Ref<Node> text, float targetY, std::function<void()> onComplete);
    Routine StopResult(Ref<Image> image, std::vector<Sprite> frames, std::function<void()> onComplete);
    void RestoreUltraWinningSymbolTargets();
    void HideCaptionImmediate();

    Ref<Image> ultraEntryTransitionImage;
    Ref<Node> ultraWheelBonusText;
    std::map<Image*, RoutineHandle> activeAnticipations;
    RoutineHandle ultraEntryTransitionRoutine, captionRoutine, ultraWinningSymbolRoutine;
    std::vector<UltraWinningSymbolAnimationTarget> activeUltraWinningTargets;
    std::vector<std::pair<Ref<Image>, RoutineHandle>> stopResults;
    /// By the image that the intro plays on.
    std::map<Image*, RoutineHandle> activeScatterWheelIntros;
    /// By the wheel, and by the result text.
    std::map<Node*, RoutineHandle> activeScatterWheelHandoffs, activeScatterWheelResultTextMoves;
};

} // namespace Platform::Games::SL_VUNO
