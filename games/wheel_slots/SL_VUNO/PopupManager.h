#pragma once

#include "Messages.h"
#include "kit/audio/GameAudio.h"
#include "kit/orientation/OCController.h"
#include "kit/popups/Dialog.h"

namespace Platform::Games::SL_VUNO {

/// The game's popups. One reusable error popup carries every error-like message (error, disconnection, lost link,
/// too little balance, failed start) and the exit confirmation asks before leaving; at most one of the two is current.
/// Beside them stand the three panels of the features: the scatter total, the ultra start and the ultra reward. The
/// platform's back key finds it by its name. Every animation runs in real time.
class PopupManager : public Component {
public:
    /// The dialogs go over everything in `stage`; the panels into `panels`, following the layout.
    PopupManager(Node& stage, Node& panels, Kit::OCController& layout, GameAudio& audio);

    // The error popup

    void ShowErrorPopup(const std::string& message, bool isCritical) {
        ShowErrorPopup("ERROR", message, isCritical, true);
    }
    /// Shown again with the same texts and weight, it stays as it is.
    void ShowErrorPopup(const std::string& header, const std::string& message, bool isCritical, bool showsOk);
    void ShowDisconnectionPopup(const std::string& message = {});
    /// Without a button: only the game closes it.
    void ShowReconnectionPopup();
    void ShowInsufficientBalancePopup(const std::string& message = {});
    void ShowInsufficientFundsError() { ShowInsufficientBalancePopup(); }
    void ShowInitializationFailurePopup(const std::string& message = {});
    void CloseReconnectionPopup();
    void CloseDisconnectionPopup();
    void CloseInsufficientBalancePopup();
    /// Whatever dialog is current, at once.
    void CloseCurrentPopup();
    bool IsErrorPopupOpen() const;
    /// Raised only when the error popup's visibility changes.
    Event<bool> ErrorPopupVisibilityChanged;

    // The exit confirmation

    void ShowExitGamePopup();
    void OnExitGameYesClicked() { CloseExitGamePopup(true); }
    void OnExitGameNoClicked() { CloseExitGamePopup(false); }
    void CloseExitGamePopup(bool exitAfter);
    void CloseQuitPopup();

    // The panels of the features. Each returns whether it shows, and then calls back at its end.

    /// Counts the total up, holds it and shrinks away: 3.0 s in all.
    bool ShowScatterWin(double totalWin, std::function<void()> completion);
    /// Stays up until it is hidden.
    bool ShowUltraStart(std::function<void()> shown);
    /// An absent wheel's label stays empty. Stays up until it is hidden.
    bool ShowUltraWin(std::optional<double> green, std::optional<double> blue, std::optional<double> red,
                      double totalWin, std::function<void()> completion);
    void HideScatterWinImmediate();
    void HideUltraStartImmediate();
    void HideUltraWinImmediate();
    void HideAllPopups();

    /// An empty text for none.
    static std::string FormatOptionalServerAmount(std::optional<double> amount);

    /// A critical error was acknowledged, or the player confirmed the exit.
    Event<> onExitGame;

    Ref<Node> currentActivePopup;
    Ref<Node> exitGamePopup;

    float errorPopupGrowDuration = 0.28f;
    float errorPopupOvershootScale = 1.08f;
    float errorPopupSettleDuration = 0.12f;
    float errorPopupCloseDuration = 0.25f;
    float scaleInDuration = 0.4f;
    float totalWinCountDuration = 1.2f;
    float completedWinHoldDuration = 1;
    float scaleOutDuration = 0.4f;

private:
    void OnErrorOkClicked();
    void Announce(bool visible);
    void SetCurrent(Node* popup);
    void PlayPopupSound() { audio->Play("popup"); }
    /// The panel swells in, then its text counts up to the total with the total's decimals.
    Tween PopInCountingUp(Node& panel, const Ref<Label>& text, double total, int decimals) const;

    Ref<GameAudio> audio;
    Ref<Node> popupParent;
    Dialog error, exit;
    bool isErrorCritical = false;
    bool reportedErrorPopupVisible = false;
    /// A critical error that the exit question stands over, shown again when the player stays: a dead link must
    /// not look like a live game.
    struct StandingError {
        std::string header, message;
        bool showsOk;
    };
    std::optional<StandingError> errorUnderExit;
    Tween currentPopupTween;

    Ref<Node> scatterWinPanel, ultraWheelStartPanel, ultraWheelRewardPanel;
    Ref<Label> scatterTotalWinText, ultraTotalWinText, greenWheelWinText, blueWheelWinText, redWheelWinText;
    Tween scatterWinSequence, ultraStartSequence, ultraWinSequence;
};

} // namespace Platform::Games::SL_VUNO
