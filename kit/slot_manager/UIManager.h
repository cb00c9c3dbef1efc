#pragma once

#include "kit/slot_client/Hud.h"
#include "kit/slot_manager/Client.h"

namespace Kit::Managed {

/// The player's bet and the readouts around the reels, and what the platform reaches by the name "UIManager".
class UIManager : public Component {
public:
    UIManager(const Client& client, const Slot::Hud& hud, JackpotDisplay& jackpots, const ClientOptions& options);
    void Attach(SlotManager& manager);

    void InitialiseUIData(InitData init);
    /// Keeps an init and the bet factor it gives without showing anything of them: what draws from them next, a bet
    /// step or a chosen bet, shows them. A bet index past the init's bets falls back to the first.
    void KeepInitialData(InitData init, double factor);
    const InitData& InitialData() const { return initialData; }
    /// The index of the chosen bet in the server's list.
    int BetCounter() const { return betCounter; }
    double CurrentTotalBet() const { return currentTotalBet; }

    /// Shows an amount, at once or counted up from `currentBalance`, which it leaves as it is.
    void UpdateBalance(double amount, bool animate);
    void UpdateWin(double amount, bool animate);
    /// Shows `currentBalance` where the display ends on another figure: once a count that runs has ended, or at once.
    void ShowCurrentBalance();
    /// After a stake: counts the balance down to `currentBalance` from what it was, or shows it at once.
    void ShowStake(double before);
    /// Whether the balance display still stands on the last stake's figure: nothing since has shown another.
    bool ShowsStake() const { return showsStake; }
    /// Whether the balance shows a count to `amount` (ended or running), with nothing written over it since.
    bool ShowsCountTo(double amount) const;
    /// Whether the balance shows `amount` written at once, with nothing written over it since.
    bool ShowsWritten(double amount) const;
    /// Chooses a bet by its index in the server's list; another index is ignored.
    void SelectBet(int index);
    /// What the bet and the total bet are multiplied by, such as a coin value of the init.
    void SetBetFactor(double factor);
    /// Also in the middle of a count.
    double CurrentWinDisplay() const { return currentWinDisplayAmount; }
    /// Where in the window the win display of the current layout is.
    Vec2 WinFlyTarget() const;
    /// No round runs, and nothing is being counted.
    bool IsAtRest() const;

    // The platform's calls

    void OpenQuitPopup();
    void ClosePopup(Ref<Node> popup);
    /// The popup that the back key closes.
    Ref<Node> BackKeyPopup() const;
    void OnFocusChanged(std::string value);
    void OnFullscreenChanged(std::string value) { SetExpandShrinkButtons(value == "1"); }

protected:
    void OnApplicationFocus(bool focused) override { applicationFocused = focused; }
    void OnApplicationPause(bool paused) override { applicationPaused = paused; }

public:
    /// The balance that the client counts with; the display may run ahead of it.
    double currentBalance = 0;

private:
    void ChangeBet(bool increase);
    void UpdateBetDisplay();
    void UpdateBalanceDisplay(double balance);
    void SetExpandShrinkButtons(bool isExpanded);
    /// A balance or win figure in that format, in sprite digits where the game's readouts take them.
    std::string Readout(double amount, std::string_view format) const;

    Client client;
    Slot::Hud hud;
    Ref<JackpotDisplay> jackpots;
    Ref<SlotManager> slotManager;
    InterfaceOptions options;
    Paytable paytable;
    InitData initialData;
    int betCounter = 0;
    double currentTotalBet = 0;
    double betFactor = 1;
    double currentWinDisplayAmount = 0;
    /// The figure the balance display ends on, and whether `currentBalance` follows once a count of it has ended.
    double balanceEnd = 0;
    bool showsCurrentAfterCount = false;
    bool showsStake = false;
    bool showsCount = false;
    bool showsWritten = false;
    Tween balanceTween, winTween;
    bool applicationFocused = true, applicationPaused = false;
};

} // namespace Kit::Managed
