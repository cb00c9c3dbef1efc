#pragma once

#include "Messages.h"
#include "kit/slot_manager/Client.h"
#include "kit/slot_manager/CoinFountain.h"

namespace Platform::Games::SL_ZEXA {

/// The win popups, whose kind the caller chooses: a small one for line wins, and a cinematic one with a title and
/// coins for a boost, the bonus, the grand prize and a free-spin series. Each counts its amount in 0.7 s, and the
/// balance along with it when asked, holds 1.1 s, and closes in 0.5 s; a tap skips to the amount.
class WinPopupAnimation : public Component {
public:
    WinPopupAnimation(Node& layer, const Managed::Client& client, std::function<double()> serverBalance);

    /// Each ends when its popup is done: the normal one as it starts to close, the cinematic ones once closed.
    Routine ShowNormalWinPopup(double amount, bool countsBalance);
    Routine ShowBoostWinPopup(double amount, bool countsBalance);
    /// The bonus and the total count the balance up to the server's: a free-spin series adds its line wins to the
    /// balance only there, and by the total its boosts and hold and wins are in it already.
    Routine ShowBonusWinPopup(double amount, bool isGrand = false);
    Routine ShowTotalWinPopup(double amount);
    void SkipWin();

    bool popupDone = false;

private:
    Routine NormalWinRoutine(double amount, bool countsBalance);
    Routine CinematicWinRoutine(double amount, bool countsBalance, const std::string& title, const std::string& sound,
                                std::optional<double> endBalance = {}, bool skipShowsServerBalance = true);
    /// Stops the popup shown, and shows this one's body. The balance counts to `endBalance` when it is given. A skip
    /// of a popup that does not count the balance shows the server's, unless `skipShowsServerBalance` is false.
    void Open(double amount, bool countsBalance, std::optional<double> endBalance = {},
              bool skipShowsServerBalance = true);
    void StartCount(double amount, bool countsBalance);
    Routine Hold();
    /// The glow fades in, then its frames loop.
    void ShowGlow(float fade);
    void HideCoins();
    Routine FinishSkip();
    Routine CloseMainPopup();
    void ResetPopupState();
    void WriteAmount(double amount);

    Managed::Client client;
    std::function<double()> serverBalance;
    Ref<Node> winPopupObject, winPopupParent, translucentBackground;
    Ref<Image> winPopupGlowObject, winPopupCoinObject, winTextObject;
    Ref<Label> winText;
    Ref<Button> skipWinAnimation;
    Ref<Managed::CoinFountainPool> coins;
    Tween amountCountTween;
    RoutineHandle closing;
    double targetAmount = 0;
    double targetBalance = 0;
    bool countsBalance = false;
    bool skipShowsServerBalance = true;
    bool isSkipped = false;
};

} // namespace Platform::Games::SL_ZEXA
