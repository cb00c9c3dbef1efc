#pragma once

#include "kit/popups/WinCelebration.h"
#include "kit/row_slot/Cabinet.h"

namespace Kit::Row {

class UIManager;

/// The container of the win popups of five tiers, which shows one at a time: a tap on it skips.
class TierPopups : public WinCelebration {
public:
    explicit TierPopups(Node& container) : WinCelebration(container) {}

    /// Stands `steps` steps of `step` seconds on real time, or until the player skips.
    Routine Stand(int steps, float step);
};

/// The balance and win labels, the message line of a win, the win popups of five tiers and the reels' veils.
class WinTiers : public Object {
public:
    explicit WinTiers(UIManager& ui) : ui(ui) {}

    void UpdateBalance(double balance);
    void UpdateTweenBalance(double bet);
    /// A stake counted off that no balance of the server's has settled yet goes back to the server's last balance.
    void SettleShownStake();
    /// The number that the balance label shows.
    double ShownBalance() const;
    Routine UpdateWinnings(double balance, double winning, int which);
    void ToggleWinPopup(bool isActive, double amount, int which);
    void AnimateWinText(Node& target, float startWait, float scaleUpDuration, float showDuration,
                        float scaleDownDuration);
    void ResetWinText();
    void AddWinColor(int reel);
    void resetWinColor();

    /// On the win popups' container, once it is built.
    Ref<TierPopups> popups;

private:
    UIManager& ui;
    Tween balanceTween, winTween;
    /// The balance label shows a stake taken off that no balance of the server's has settled yet.
    bool isStakeShown = false;
};

} // namespace Kit::Row
