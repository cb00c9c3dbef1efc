#pragma once

#include "Effects.h"
#include "kit/audio/GameAudio.h"
#include "kit/orientation/OrientationChange.h"

namespace Platform::Games::SL_RG {

/// The two things whose total the popup shows.
enum class TotalWinTitle { FreeSpins = 0, Jackpot = 1 };

/// The total of a free-spin round or of a jackpot: its title fades in, the amount counts up in the digit pictures,
/// title and frame breathe against each other over the rays, items fountain and ripple behind, and the take button
/// stands over everything. It plays the cues "total-win" and "take".
class TotalWinPopup : public Component {
public:
    static TotalWinPopup& Build(Node& parent, GameAudio& audio, OrientationChange& orientation);
    TotalWinPopup(Node& popup, GameAudio& audio, OrientationChange& orientation);

    /// Ends when the player has taken it, or at once, as if taken, when it cannot open. False when it was closed
    /// without a take, or when a popup already shows, in which case the request is dropped.
    Task<bool> ShowRGTotalWin(TotalWinTitle title, double amount);
    bool IsRGTotalWinPopupOpen() const { return totalWinPopup->IsActive(); }
    std::optional<TotalWinTitle> OpenTitle() const { return openRGTotalWinTitle; }
    /// Closes it without its take.
    void CloseRGTotalWinPopup();
    /// Whether the take button may be pressed; a page in front hides it.
    bool CanTakeRGTotalWin() const;
    void RefreshRGTotalWinTakeButtons();

    float totalWinIntroDuration = 0.6f;
    float totalWinCountUpDuration = 1;
    float totalWinPulseDuration = 0.6f;
    float totalWinPulseAmount = 0.05f;
    float totalWinRaysMinScaleX = 1, totalWinRaysMaxScaleX = 1.24f;
    float totalWinPortraitRaysMinScaleX = 1.5f, totalWinPortraitRaysMaxScaleX = 1.6f;
    /// In front of which the button is hidden.
    Ref<Node> rulesPanel;

private:
    void Update() override;
    void OnDisable() override;
    bool TryOpenRGTotalWinPopup(TotalWinTitle title);
    void AnimateRGTotalWinAmount(double amount);
    void SetRGTotalWinAmount(double amount);
    void StartRGTotalWinPulse(OrientationMode mode);
    void StopRGTotalWinPulse(bool restoreScale);
    void HandleOrientationChanged(OrientationMode mode);
    void OnTotalWinTakeButtonClicked();

    Ref<GameAudio> audio;
    Ref<OrientationChange> orientation;
    Ref<Node> totalWinPopup, freeSpinTotalWinTitle, jpotTotalWinTitle, totalWinFrame, totalWinPulseRays;
    SpriteDigits totalWinAmountText;
    Ref<Button> takeButton;
    Ref<TossFountain> totalWinFountain;
    Ref<RippleEmitter> totalWinRipple;
    Tween rgTotalWinPulse, rgTotalWinPresentation;
    RoutineHandle rgTotalWinPulseRestart;
    Vec2 rgTotalWinImageBaseScale{1}, rgTotalWinFrameBaseScale{1}, rgTotalWinRaysBaseScale{1};
    /// Where the pulse last put each node: one still standing there when the pulse starts again keeps its base.
    std::vector<std::pair<Ref<Node>, Vec2>> pulsedScales;
    std::optional<TotalWinTitle> openRGTotalWinTitle;
    bool rgTotalWinTakeReady = false;
    bool isTaken = false;
};

} // namespace Platform::Games::SL_RG
