#pragma once

#include "kit/widgets/FollowFullscreen.h"

#include "kit/slot_client/Panels.h"

namespace Kit {
class Session;
struct JackpotValues;
} // namespace Kit

namespace Kit::Slot {

class GameManager;
struct ControlState;

/// The controls and readouts of a slot client. It decides nothing: presses go to the round as requests, and each frame
/// the buttons show what the round's `Controls` say.
class UIManager : public Component {
public:
    UIManager(const Hud& hud, Panels& panels, InterfaceOptions options);

    /// For the round, when it wakes.
    void Attach(GameManager& game);

    std::string FormatAmount(double amount) const { return options.formatAmount(amount); }
    /// Held through free games or a bonus where the options say so, unless `force`.
    void UpdateBalanceDisplay(double balance, bool force = false);
    /// The readout keeps what it shows once its hold ends, whatever balance came while it held.
    void ForgetHeldBalance() { heldBalance.reset(); }
    void UpdateBetDisplay(double totalPay);
    /// Under the win caption where `ShowsWinCaption` says so or the win is to show anyway, and otherwise under the wish
    /// of good luck.
    void UpdateWinDisplay(double amount, bool forceWinVisible = false);
    /// With the amount written as `shown`, for a game that writes a win as its server did.
    void UpdateWinDisplay(double amount, const std::string& shown, bool forceWinVisible = false);
    /// The amount last written to the win readout.
    double ShownWin() const { return currentWinDisplayValue; }
    /// Counts the win readout from the amount it shows up to `amount` over `seconds`, as a meter does, or shows an
    /// amount that is no more at once. A count to the same amount under way runs on; any other write ends it.
    void CountWinDisplay(double amount, float seconds, Ease ease);
    void UpdateLineCount(const std::string& landscape, const std::string& portrait);
    /// The counts of lines, as `InterfaceOptions::lineCountText` writes them; nothing without it.
    void ShowLineCount(int lines);
    void UpdateJackpotDisplay(const JackpotValues& values);
    void UpdatePingDisplay(const std::string& text) { hud.pingText.SetText(text); }
    void OnSpinStarted();
    /// Also known by name, for whoever drives the game from outside.
    bool IsAtRest() const;

    // Messages that a host may send by name; "1" is yes.
    void OnFocusChanged(std::string value);
    void OnFullscreenChanged(std::string isFullscreen);
    /// The question whether to leave, as `ClientOptions::quitQuestion` gives it; where the interface asks it, nothing
    /// once the session is on its way out.
    void OpenQuitPopup();
    void OnExitButtonPressed() { OpenQuitPopup(); }
    /// Where the back key finds the question through the interface: the same as a "No".
    void CloseQuitPopup();
    /// The question, when it is `popup`; any other is left as it is.
    void ClosePopup(Ref<Node> popup);
    /// What the back key finds as the question through the interface, or none.
    Ref<Node> QuitPopupObject() const;

    const Hud hud;
    const Ref<Panels> panels;

protected:
    /// Whether the win readout stands under its caption for `amount`: when it is above 0, and in free spins always.
    virtual bool ShowsWinCaption(double amount) const;
    /// What the buttons show this frame: the round's `Controls`.
    virtual ControlState ShownControls() const;
    /// Where the autoplay toggle's icon stands once a run has ended, from the turn it has: upright.
    virtual float AutoPlayIconTurnAtRest(float /*turn*/) const { return 0; }
    /// A start that failed, because the init could not be used or none came in time: the blocker comes down under
    /// the connection-error popup.
    virtual void ReportFailedStart(bool initFailed);
    /// A start that went well: by default the music plays, unless free spins or a bonus that the init resumed play on
    /// to their own.
    virtual void StartMusic();
    /// Whether a hold of the spin button at rest opens the autoplay panel; where it does not, it opens nothing, and its
    /// release is a plain press of the button. By default it does.
    virtual bool HoldOpensAutoPlay() const { return true; }
    /// Whether the spin's start is heard, where the press is not (`InterfaceOptions::spinHeardAtPress`): by default
    /// for every round.
    virtual bool HearsSpinStart() const { return true; }
    /// Each frame, once the buttons show the round's controls: the menu's LOBBY entry, which by default is left as it
    /// is.
    virtual void ShowLobbyEntry() {}
    /// Every press, wherever it falls, with the node it hit; by default nothing more comes of it.
    virtual void OnPressAnywhere(const Node* /*hit*/) {}
    const GameManager& Game() const { return *gameManager; }

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void ShowAutoPlayToggle(const ControlState& controls);

    void BindSpinButtons();
    void BindSpeedButtons();
    void OnSpinButtonPressed();
    void OnStopButtonPressed();
    void OnAutoPlayStopPressed();
    void SetExpandShrinkButtons(bool isExpanded) {
        hud.ShowFullscreen(isExpanded);
        expandedShown = isExpanded;
    }
    ControlSounds& Sounds() const;
    Routine WaitForInitialization();
    bool HoldsBalance() const;
    void WriteWinDisplay(double amount, const std::string& shown, bool forceWinVisible);

    InterfaceOptions options;
    Ref<GameManager> gameManager;
    double lastRapidStopTime = -99;
    float autoPlayIconTurn = 0;
    /// A hold of the spin button that opened nothing for want of a stake: its release is a plain press.
    bool heldWithoutStake = false;
    /// With `InterfaceOptions::logsFullscreen`.
    LoggedFullscreen fullscreen{false, true};
    bool expandedShown = false;
    double currentWinDisplayValue = 0;
    Tween winCount;
    double winCountTarget = 0;
    /// The balance given while the readout holds, for when it stops holding.
    std::optional<double> heldBalance;
};

/// How a slot client logs a host's focus message (`ForwardFocus`).
inline constexpr std::string_view focusLine = "[UIManager] Focus changed: {} (focused: {})";

/// The interface of a game whose win readout makes no exception of free spins: at 0 it wishes good luck in them too.
class PlainCaptionUIManager : public UIManager {
public:
    using UIManager::UIManager;

protected:
    bool ShowsWinCaption(double amount) const override { return amount > 0; }
};

/// The interface of a game whose win readout is a meter: it shows its amount, 0 too, and never wishes good luck.
class WinMeterUIManager : public UIManager {
public:
    using UIManager::UIManager;

protected:
    bool ShowsWinCaption(double) const override { return true; }
};

} // namespace Kit::Slot
