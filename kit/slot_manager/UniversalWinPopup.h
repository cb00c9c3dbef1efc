#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/popups/WinCelebration.h"

namespace Kit::Managed {

enum class WinPopupType { BigWin, HugeWin, MegaWin };

struct WinPopupOptions {
    /// A tier begins above so many times the total bet.
    double bigWinMultiplier = 7;
    double hugeWinMultiplier = 15;
    double megaWinMultiplier = 30;
    float uwpFadeDuration = 0.5f;
    float uwpPulseScale = 1.1f;
    float uwpPulseDuration = 0.6f;
    float uwpWinCountDuration = 1.5f;
    float uwpAutoSpinAutoCloseDelay = 3;
};

std::optional<WinPopupType> GetWinPopupType(double win, double totalBet, const WinPopupOptions& options = {});

/// The celebration of a large win under the sprite "big-win", "huge-win" or "mega-win", and the take button, which
/// other presentations may borrow. The take is its skip: it closes the popup at once.
class UniversalWinPopup : public WinCelebration {
public:
    UniversalWinPopup(Node& layer, GameAudio& audio, const WinPopupOptions& options);

    /// `onClosed` runs once, when the win is taken or the popup closes by itself. A new show replaces it.
    void ShowUniversalWinPopup(WinPopupType type, double win, bool closesByItself, std::function<void()> onClosed = {});
    /// Opens it when the win reaches a tier.
    void Celebrate(double win, double totalBet, bool closesByItself);
    void CloseUniversalWinPopup();

    /// The button alone, whose tap runs `onTaken`.
    void ShowTakeButton(std::function<void()> onTaken);
    /// Withdraws the action without running it.
    void HideTakeButton();

private:
    void StartUwpPulse(Node& node, float from, float to);
    void AnimateUwpWinCount(double win, bool closesByItself);
    void KillUwpTweens();

    WinPopupOptions options;
    Ref<GameAudio> audio;
    Ref<Node> sideStars;
    Ref<Image> winTitleImage;
    Ref<Label> uwpWinAmountText;
    Ref<Button> uwpTakeButton;
    std::function<void()> universalWinPopupCallback;
    std::vector<Tween> uwpTweens;
    Timer autoClose;
};

} // namespace Kit::Managed
