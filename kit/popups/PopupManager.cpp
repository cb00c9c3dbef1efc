/*
 * Runs five dialogs under one shared parent, whose active flag also shows the backdrop and answers
 * `IsAnyPopupActive`. Showing goes through `Open`, which hides the others first, or `OpenOnTop`,
 * which leaves them. Closing goes through `Close`, which locks the popup and animates it, then
 * `Hide`, which picks the current popup anew and runs the action waiting in `closing`. A popup
 * that is active but whose `CanvasGroup` is not interactable is on its way out.
 */
#include "kit/popups/PopupManager.h"

#include "kit/session/Session.h"

namespace Kit {
namespace {

// Outside lookups go by these strings, so a renamed member must keep its string.
const auto info = Reflect<PopupManager>("Kit", "PopupManager")
                      .Field("currentActivePopup", &PopupManager::currentActivePopup)
                      .Field("exitGamePopup", &PopupManager::exitGamePopup)
                      .Method("ShowExitGamePopup", &PopupManager::ShowExitGamePopup)
                      .Method("OnExitGameNoClicked", &PopupManager::OnExitGameNoClicked);

constexpr float loadingTextCycleSpeed = 0.5f;

} // namespace

PopupManager& PopupManager::Build(Node& stage, PopupOptions options) {
    Node& holder = Group(stage, "Popups");
    return holder.Add<PopupManager>(holder, std::move(options));
}

PopupManager::PopupManager(Node& holder, PopupOptions chosen)
    : options(std::move(chosen)), popupParent(Group(holder, "PopupParent")) {
    Node& parent = *popupParent;
    parent.SetActive(false);
    Backdrop(parent, "Backdrop");
    const Dialog exit = BuildDialog(
        parent, "QuitPopup",
        {.icon = "log-out", .title = "Exit Game", .message = options.exitQuestion, .confirm = "YES", .cancel = "NO"});
    exitGamePopup = exit.node;
    disconnection =
        BuildDialog(parent, "DisconnectPopup",
                    {.icon = "wifi-off", .title = options.disconnectedTitle, .confirm = options.disconnectedButton});
    error = BuildDialog(parent, "ErrorPopup", {.icon = "triangle-alert", .confirm = "OKAY"});
    loading = BuildDialog(parent, "LoadingPopup", {.icon = "loader-circle", .title = options.loadingTitle});
    reconnection = BuildDialog(parent, "ReconnectPopup", {.icon = "loader-circle", .title = options.reconnectingTitle});
    for (const Dialog* waiting : {&loading, &reconnection}) {
        waiting->icon->GetNode().Add<Spinner>().time = options.spinnerTime;
        waiting->message->SetFontSize(64);
    }

    // Added before the handlers below, so that `onButton` is heard before the button acts.
    for (const Ref<Button>& button : {exit.confirm, exit.cancel, disconnection.confirm, error.confirm})
        button->onClick.Add(this, [this] { onButton.Raise(); });
    const auto leave = [this] { onLeave.Raise(); };
    exit.confirm->onClick.Add(this, [this, leave] {
        // Counts only while the question is the current popup; `ShowExitGamePopup` reads it when
        // the question stands alone.
        exitConfirmed = currentActivePopup == exitGamePopup;
        Close(*exitGamePopup, leave);
    });
    exit.cancel->onClick.Add(this, &PopupManager::AnswerNo);
    disconnection.confirm->onClick.Add(this, [this, leave] { Close(*disconnection.node, leave); });
    error.confirm->onClick.Add(this, [this] {
        Close(*error.node, [this] {
            if (isErrorCritical) onLeave.Raise();
        });
    });
}

void PopupManager::Follow(Session& session) {
    session.onUnsteady.Add(this, &PopupManager::ShowReconnectionPopup);
    session.onSteady.Add(this, &PopupManager::CloseReconnectionPopup);
    session.onLost.Add(this, [this] { ShowDisconnectionPopup(); });
    session.onError.Add(this, &PopupManager::ShowServerError);
    session.onAnotherDevice.Add(this, &PopupManager::ShowAnotherDeviceError);
    onLeave.Add(&session, &Session::CloseSocket);
}

void PopupManager::ShowLoadingOnExit(Session& session) { ShowLoadingOn(session.OnGameExited); }

void PopupManager::ShowLoadingOn(Event<>& leaving) {
    leaving.Add(this, [this] {
        // 0 sets no automatic close. A popup already up is left alone, so its own closing time
        // still holds.
        if (!IsLoadingPopupActive()) ShowLoadingPopup(0);
    });
}

void PopupManager::ShowDisconnectionPopup(const std::string& message) {
    disconnection.message->SetText(message);
    Open(*disconnection.node);
}

void PopupManager::ShowErrorPopup(const std::string& title, const std::string& message, bool isCritical) {
    // A timer left from the insufficient-funds popup would otherwise close this error too: with a
    // delay of 3, an error shown 2 seconds later would vanish after 1.
    errorAutoClose.Cancel();
    isErrorCritical = isCritical;
    error.title->SetText(title);
    error.message->SetText(message);
    error.confirm->label->SetText(isCritical ? options.leaveButton : "OKAY");
    Open(*error.node);
}

void PopupManager::ShowInsufficientFundsError() {
    ShowErrorPopup(options.insufficientFundsTitle, options.insufficientFunds, false);
    // Set after `ShowErrorPopup`, which cancels this timer. Should it fire once the popup is gone,
    // `Close` does nothing.
    if (options.insufficientFundsCloseAfter > 0)
        errorAutoClose = After(this, options.insufficientFundsCloseAfter, [this] { Close(*error.node); });
}

void PopupManager::ShowReconnectionPopup(int currentTry, int maxTries) {
    // Done before the early return, so that each further miss updates the count of a popup that
    // already shows: 2 and 5 give "2 / 5".
    reconnection.message->SetText(fmt::format(fmt::runtime(options.reconnectingText), currentTry, maxTries));
    if (currentActivePopup == reconnection.node) return;
    if (options.reconnectionReplaces) Open(*reconnection.node);
    else OpenOnTop(*reconnection.node);
}

void PopupManager::CloseReconnectionPopup() { Close(*reconnection.node); }

void PopupManager::ShowLoadingPopup(float duration) {
    if (duration < 0) duration = options.defaultLoadingDuration;
    // A close still waiting for the least time would take the popup away again. Callbacks handed
    // to it stay in `onLoadingClosed` and are reported at the next close.
    loadingDelayedClose.Cancel();
    // Comes before the timers below are set: if the popup is already up, `Open` hides it first,
    // and `Hide` cancels the dots and the automatic close.
    Open(*loading.node);
    loadingStartTime = Clock::Time();
    loading.message->SetText(options.loadingText + ".");
    loadingDots = Every(this, loadingTextCycleSpeed, loadingTextCycleSpeed, [this] {
        // The dots are counted from the text's length: 1 gives 1 % 3 + 1 = 2, 2 gives 3, and 3
        // gives 1 again.
        const std::size_t dots = loading.message->GetText().size() - options.loadingText.size();
        loading.message->SetText(options.loadingText + std::string(dots % 3 + 1, '.'));
    });
    if (duration > 0) loadingAutoClose = After(this, duration, [this] { CloseLoadingPopup(); });
}

void PopupManager::CloseLoadingPopup(std::function<void()> onComplete) {
    if (onComplete) onLoadingClosed.push_back(std::move(onComplete));
    // Asked to close 0.3 seconds after opening, with a least time of 0.8, it waits another 0.5.
    // Further calls in that time only add their callbacks, as one timer is enough.
    const double remaining = options.minLoadingDuration - (Clock::Time() - loadingStartTime);
    if (!IsLoadingPopupActive() || remaining <= 0) FinishLoading();
    else if (!loadingDelayedClose.IsPending())
        loadingDelayedClose = After(this, remaining, [this] { FinishLoading(); });
}

void PopupManager::FinishLoading() {
    const auto report = [this] {
        // The list is emptied before the calls, so a callback may itself ask for a close without
        // changing the list being walked.
        for (const auto& callback : std::exchange(onLoadingClosed, {})) callback();
    };
    // If the popup is already closing, `Close` drops this report, but the one queued earlier reads
    // the list only when it runs, and so includes late callers.
    if (IsLoadingPopupActive()) Close(*loading.node, report);
    else report();
}

void PopupManager::ShowExitGamePopup() {
    if (options.exitQuestionStandsAlone) {
        if (exitConfirmed || exitGamePopup->IsActiveSelf()) return;
        if (IsAnyPopupActive()) {
            Log::Warning("[PopupManager] Exit confirmation was ignored because another blocking popup is active.");
            return;
        }
    }
    // Asked again over itself, the question still stands over the notice it replaced.
    if (const Ref<Node> notice = StandingNotice()) noticeBeneathExit = notice;
    else if (!exitGamePopup->IsActiveSelf()) noticeBeneathExit = nullptr;
    // `Open` hides the notice, which is why it had to be looked up before.
    Open(*exitGamePopup);
}

void PopupManager::OnExitGameNoClicked() {
    // A question already on its way out is not heard as a second press.
    if (options.exitQuestionClosedAsNo && exitGamePopup->IsActiveSelf() &&
        exitGamePopup->Require<CanvasGroup>().interactable)
        onButton.Raise();
    AnswerNo();
}

void PopupManager::AnswerNo() {
    if (!options.exitQuestionClosesAtOnce) return Close(*exitGamePopup, [this] { BringNoticeBack(); });
    if (!exitGamePopup->IsActiveSelf()) return;
    if (options.closingSounds) onAnimation.Raise();
    Hide(*exitGamePopup);
    BringNoticeBack();
}

// An error counts only if critical, so "No" never brings back the balance popup. One that is
// closing does not count either: its button has been answered.
Ref<Node> PopupManager::StandingNotice() const {
    for (const Ref<Node>& notice : {disconnection.node, error.node}) {
        const CanvasGroup* group = notice->Get<CanvasGroup>();
        if (notice->IsActiveSelf() && (!group || group->interactable) &&
            (notice == disconnection.node || isErrorCritical))
            return notice;
    }
    return nullptr;
}

void PopupManager::BringNoticeBack() {
    // `Hide` has already updated the parent by now, so the question itself no longer counts as
    // active. The exchange lets a notice return only once.
    if (const Ref<Node> notice = std::exchange(noticeBeneathExit, nullptr); notice && !IsAnyPopupActive())
        Open(*notice);
}

void PopupManager::Open(Node& popup) {
    // Any other popup shown meanwhile speaks for the game now, also before the closing question is hidden.
    if (exitGamePopup != Ref(popup)) noticeBeneathExit = nullptr;
    // Must come before the hiding below, which would run the popup's own pending action: "Yes"
    // followed by the question shown again would leave the game. The other popups' pending actions
    // do run there.
    StopClosing(popup);
    // Also whatever the reconnection popup stood over.
    for (const Dialog* dialog : {&disconnection, &error, &loading, &reconnection}) Hide(*dialog->node);
    Hide(*exitGamePopup);
    OpenOnTop(popup);
}

void PopupManager::OpenOnTop(Node& popup) {
    if (exitGamePopup != Ref(popup)) noticeBeneathExit = nullptr;
    StopClosing(popup);
    currentActivePopup = popup;
    popupParent->SetActive(true);
    popup.SetActive(true);
    // Undoes the lock set by `Close`; without this, a reopened popup could not be closed again.
    popup.GetOrAdd<CanvasGroup>().interactable = true;
    if (options.openingSounds) onAnimation.Raise();
    PopIn(popup, 1, options.popupScaleInDuration);
}

void PopupManager::StopClosing(Node& popup) {
    std::erase_if(closing, [&popup](const auto& entry) { return entry.first == Ref(popup); });
}

void PopupManager::Close(Node& popup, std::function<void()> then) {
    // The exchange locks the popup at the first close, so a second press neither restarts the
    // animation nor queues its action twice.
    if (!popup.IsActiveSelf() || !std::exchange(popup.Require<CanvasGroup>().interactable, false)) return;
    if (options.closingSounds) onAnimation.Raise();
    // Kept here rather than in the tween, so that `Hide` runs it whether the animation ends or
    // another popup cuts it short.
    if (then) closing.emplace_back(Ref(popup), std::move(then));
    // With the defaults a close takes 0.1 to swell and 0.2 to shrink, 0.3 in all.
    const PopupClose close =
        exitGamePopup == Ref(popup) && options.exitQuestionClose
            ? *options.exitQuestionClose
            : PopupClose{options.popupScaleOutPeak, options.popupScaleOutDuration, options.popupScaleOutSwellDuration};
    PopOut(popup, close.peak, close.duration, close.swellDuration).OnComplete([this, popup = Ref(popup)] {
        Hide(*popup);
    });
}

void PopupManager::Hide(Node& popup) {
    if (!popup.IsActiveSelf()) return;
    Tweens::Kill(popup);
    popup.SetActive(false);
    // The closing animation leaves the popup shrunk.
    popup.SetScale(1);
    if (loading.node == Ref(popup)) {
        loadingDots.Cancel();
        loadingAutoClose.Cancel();
    }
    currentActivePopup = nullptr;
    // The last active one in this order wins, so the reconnection popup comes before whatever it
    // stands over.
    for (const Ref<Node>& other : {exitGamePopup, disconnection.node, error.node, loading.node, reconnection.node})
        if (other->IsActiveSelf()) currentActivePopup = other;
    popupParent->SetActive(bool(currentActivePopup));

    const auto pending = std::ranges::find(closing, Ref(popup), &decltype(closing)::value_type::first);
    if (pending == closing.end()) return;
    // Taken out of `closing` before it runs, since the action may open or close popups and so
    // change the list.
    const std::function<void()> then = std::move(pending->second);
    closing.erase(pending);
    then();
}

} // namespace Kit
