#pragma once

#include "kit/popups/Dialog.h"

namespace Kit {

class Session;

/// How a popup closes: it swells to `peak` over `swellDuration`, then shrinks to nothing over `duration`, easing in
/// back; with a peak of 0 it only shrinks.
struct PopupClose {
    float peak = 1.1f;
    float duration = 0.2f;
    float swellDuration = 0.1f;
};

struct PopupOptions {
    std::string disconnected = "Please restart the game.";
    std::string disconnectedTitle = "Disconnected";
    std::string insufficientFunds = "Insufficient balance. Please add funds to continue.";
    std::string insufficientFundsTitle = "Information";
    std::string reconnectingTitle = "Reconnecting";
    /// "{0}" is the miss, "{1}" the one at which the link is given up.
    std::string reconnectingText = "{0} / {1}";
    /// The reconnection popup takes the place of the one that is up, as the others do, instead of standing over it.
    bool reconnectionReplaces = false;
    std::string anotherDevice = "Your account has been logged in from another device. This session will be closed.";
    std::string exitQuestion = "Do you want to leave the game and return to the lobby?";
    std::string disconnectedButton = "OK";
    std::string serverErrorTitle = "Server Error";
    /// A server's error is critical: its button leaves the game. Off, it only closes.
    bool serverErrorLeaves = true;
    std::string anotherDeviceTitle = "Warning";
    /// The button of an error popup that ends the game.
    std::string leaveButton = "Exit Game";
    std::string loadingTitle = "Loading";
    /// With one, the loading popup's dots follow it: "Please wait" cycles "Please wait." to "Please wait...".
    std::string loadingText = {};
    /// The exit question opens over no other popup, and never again once the player has said yes.
    bool exitQuestionStandsAlone = false;
    /// "No" and the back key take the exit question away at once, without the closing animation.
    bool exitQuestionClosesAtOnce = false;
    /// The exit question closed by the back key or the interface (`OnExitGameNoClicked`) is heard as a press of its
    /// "No" (`onButton`).
    bool exitQuestionClosedAsNo = false;
    /// `onAnimation` is raised as a popup opens.
    bool openingSounds = true;
    /// `onAnimation` is raised as a popup closes.
    bool closingSounds = true;
    float popupScaleInDuration = 0.3f;
    float popupScaleOutDuration = 0.2f;
    /// A closing popup first swells to this over `popupScaleOutSwellDuration`; with 0 it only shrinks, in
    /// `popupScaleOutDuration` alone.
    float popupScaleOutPeak = 1.1f;
    float popupScaleOutSwellDuration = 0.1f;
    /// The exit question's own close, where it differs from the other popups'.
    std::optional<PopupClose> exitQuestionClose = {};
    float defaultLoadingDuration = 5;
    /// With one, the insufficient-funds popup closes by itself after so long.
    float insufficientFundsCloseAfter = 0;
    float minLoadingDuration = 0.8f;
    /// The time in which the loading and reconnection popups' images turn; in real time they keep their pace through
    /// a long frame, which game time counts only up to its longest step.
    TimeBase spinnerTime = TimeBase::Game;
};

/// The five system popups in their animated form: one is current, and showing another replaces it. A button acts once
/// its popup has closed. The platform's back key finds it as "PopupManager". `PlainPopups` is the other form.
///
///     PopupManager& popups = PopupManager::Build(stage);     // last, so that it covers everything
///     popups.Follow(session);
class PopupManager : public Component {
public:
    static PopupManager& Build(Node& stage, PopupOptions options = {});
    PopupManager(Node& holder, PopupOptions options);

    /// Shows what happens to the session's link, and leaves the game through it.
    void Follow(Session& session);
    /// Leaving the game through the session shows the loading popup, unless it shows already, until the lobby takes
    /// over.
    void ShowLoadingOnExit(Session& session);
    /// The same as the event is raised, such as `onLeave` for a way out that waits behind the popup.
    void ShowLoadingOn(Event<>& leaving);

    void ShowDisconnectionPopup() { ShowDisconnectionPopup(options.disconnected); }
    void ShowDisconnectionPopup(const std::string& message);
    /// A critical error's button leaves the game.
    void ShowErrorPopup(const std::string& title, const std::string& message, bool isCritical);
    void ShowServerError(const std::string& message) {
        ShowErrorPopup(options.serverErrorTitle, message, options.serverErrorLeaves);
    }
    void ShowAnotherDeviceError() { ShowErrorPopup(options.anotherDeviceTitle, options.anotherDevice, true); }
    void ShowInsufficientFundsError();

    /// Closes an error popup that does not end the game, such as the one of too little balance.
    void CloseErrorPopup() {
        if (!isErrorCritical) Close(*error.node);
    }
    bool IsErrorPopupActive() const { return error.node->IsActiveSelf(); }

    /// The one that stands over another popup instead of replacing it, unless `reconnectionReplaces`.
    void ShowReconnectionPopup(int currentTry, int maxTries);
    void CloseReconnectionPopup();

    /// It closes by itself after `duration`: a negative one is the default, and 0 is never.
    void ShowLoadingPopup(float duration = -1);
    /// Keeps it up for `minLoadingDuration` at least.
    void CloseLoadingPopup(std::function<void()> onComplete = {});
    bool IsLoadingPopupActive() const { return loading.node->IsActiveSelf(); }

    /// Over a notice that ends the game (a lost link, a critical error), the question takes its place, and "No" brings
    /// the notice back unless another popup has been shown meanwhile: its button is the player's only way on.
    void ShowExitGamePopup();
    void OnExitGameNoClicked();
    bool IsAnyPopupActive() const { return popupParent->IsActiveSelf(); }

    /// The player has chosen to leave, or has no other way.
    Event<> onLeave;
    /// For a sound, at every opening unless `openingSounds` is off, and every closing unless `closingSounds` is.
    Event<> onAnimation;
    /// For a sound, when a button of these popups is pressed, before it acts.
    Event<> onButton;

    Ref<Node> currentActivePopup;
    Ref<Node> exitGamePopup;

private:
    /// What "No" does, pressed or not.
    void AnswerNo();
    void Open(Node& popup);
    void OpenOnTop(Node& popup);
    void Close(Node& popup, std::function<void()> then = {});
    /// A popup shown again is no longer on its way out.
    void StopClosing(Node& popup);
    void Hide(Node& popup);
    void FinishLoading();
    /// The notice that ends the game and that is up, not on its way out, or none.
    Ref<Node> StandingNotice() const;
    void BringNoticeBack();

    PopupOptions options;
    Ref<Node> popupParent;
    Dialog disconnection, error, reconnection, loading;
    bool isErrorCritical = false;
    bool exitConfirmed = false;
    /// The notice that the exit question took the place of.
    Ref<Node> noticeBeneathExit;

    double loadingStartTime = 0;
    Timer loadingDots, loadingAutoClose, loadingDelayedClose, errorAutoClose;
    std::vector<std::function<void()>> onLoadingClosed;
    /// What each popup on its way out does once it is gone, even when another popup hides it first.
    std::vector<std::pair<Ref<Node>, std::function<void()>>> closing;
};

} // namespace Kit
