#pragma once

#include "SpriteNumberText.h"
#include "kit/line_slot/UIManager.h"
#include "kit/widgets/TossFountain.h"

namespace Platform::Games::SL_DUWA {

using namespace Kit::LineSlot;

/// How one tier celebrates. Times are in seconds; the stages are fractions of the count.
struct TierSettings {
    float lerpDuration = 0.8f;
    float holdDuration = 2;
    bool showBigWin = false;
    float bigWinAt = 0.4f;
    bool showMegaWin = false;
    float megaWinAt = 0.55f;
    /// Eased in and out, flat at both ends.
    Ease lerpCurve = Ease::SmoothStep;
    std::string audioKey = {};
    std::string megaWinAudioKey = {};
};

/// The celebration of a larger win over the game: the amount counts up in picture digits, a tier that says so brings
/// on the big-win stage (a turning glow, a label, a dimming that skips when tapped, a dancer and coins) and swaps its
/// label for the mega win part of the way; then the amount holds, and an outro clears it all. The labels, glow,
/// amount and coins stand around `stage` (the reels' middle); the dimming covers the window, and the dancer comes in
/// from its right to dance beside the frame, as large as the room there lets her.
class WinCelebrationController : public Component {
public:
    /// `frame` is the size of the reels' frame.
    static WinCelebrationController& Build(UIManager& ui, AudioController& audio, std::array<TierSettings, 3> tiers,
                                           Vec2 stage, Vec2 frame);
    WinCelebrationController(UIManager& ui, AudioController& audio, std::array<TierSettings, 3> tiers, Vec2 stage,
                             Vec2 frame);

    /// The callback runs once: as the outro starts, when a new celebration or a reset cuts this one short, or at once
    /// for a tier without settings.
    void Play(int tier, double amount, std::function<void()> onFinished = {});
    /// The seconds of a tier's count, at least 0.01; -1 for a tier without settings.
    float GetLerpDuration(int tier) const;
    void Skip();
    void SkipAndReset();
    void HardReset();
    bool IsPlaying() const { return isPlaying; }

    static constexpr float MinLerpDuration = 0.01f;
    static constexpr float rootFadeInDuration = 0.15f, resetFadeDuration = 0.3f;
    static constexpr float labelScaleUpDuration = 0.35f, labelScaleDownDuration = 0.25f;
    static constexpr float blockerAlpha = 0.4f, blockerFadeDuration = 0.25f;
    static constexpr float characterMoveInDuration = 0.5f, characterMoveOutDuration = 0.35f;
    static constexpr float coinFadeOutDuration = 0.3f, glowRotateDuration = 8;

private:
    const TierSettings* SettingsOf(int tier) const;
    /// The key's sound on the win-line source, none for an empty key.
    void PlayAudio(const std::string& key);
    void PlayAudioOneShot(const std::string& key);
    void Step(const TierSettings& tier, double progress);
    void EnterBigWin();
    void SwapToMegaWin(const TierSettings& tier);
    void BeginOutro();
    void KillAll();
    void Finish();

    std::array<TierSettings, 3> tiers;
    Ref<UIManager> ui;
    Ref<AudioController> audio;
    Ref<Node> root, glowBG, bigWinLabel, megaWinLabel, blocker, character;
    Ref<CanvasGroup> rootGroup;
    /// The dimming, which is the skip area.
    Ref<Graphic> blockerImage;
    Ref<TossFountain> coinFountain;
    SpriteNumberText winText;
    void PlaceCharacter();

    static constexpr float characterSize = 460;
    /// The dancer's room from the frame and from the window's edge.
    static constexpr float characterMargin = 12;
    Vec2 stage, frame;
    Vec2 characterPointA, characterPointB;

    double targetAmount = 0;
    std::function<void()> onFinished;
    bool isPlaying = false, bigWinShown = false, megaWinShown = false;
    Tween rootFade, count, blockerFade, characterMove, glowSpin, glowScale, bigLabel, megaLabel, outro;
    Timer hold;
};

} // namespace Platform::Games::SL_DUWA
