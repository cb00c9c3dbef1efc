/*
 * Builds two dialogs and three feature panels once, hidden, then reuses those nodes by switching
 * them on and off, rewriting their texts and running scale tweens. The dialogs share one current
 * slot, one backdrop and one tween, so a dialog closes the current one before it takes the slot.
 * The panels stay outside that slot: each has its own sequence and can stand beside a dialog.
 * Because nodes are reused, each way out has to restore scale, active state and buttons for the
 * next show. Outcomes leave through onExitGame, ErrorPopupVisibilityChanged and the callbacks
 * handed to the panels.
 */
#include "PopupManager.h"

#include "ServerAmountFormatter.h"

namespace Platform::Games::SL_VUNO {
namespace {

// A lookup by name matches these strings, so they have to stay as they are when a member is
// renamed or the class moves to another namespace.
const auto popupInfo = Reflect<PopupManager>("Platform.Games.SL_VUNO", "PopupManager")
                           .Field("currentActivePopup", &PopupManager::currentActivePopup)
                           .Field("exitGamePopup", &PopupManager::exitGamePopup)
                           .Method("ShowExitGamePopup", &PopupManager::ShowExitGamePopup)
                           .Method("OnExitGameNoClicked", &PopupManager::OnExitGameNoClicked);

// Also the mark by which CloseReconnectionPopup recognises its own popup, shown or set aside. An
// error shown with this same header by another caller would be closed with it.
constexpr const char* reconnectionHeader = "CONNECTION LOST";

// Text of nothing but blanks counts as empty and gives the fallback; other text comes back as it
// was, with its outer blanks.
std::string OrDefault(const std::string& text, const char* fallback) {
    return Trim(text).empty() ? std::string(fallback) : text;
}

// The box is 1.3 times as high as the letters, so a font size of 130 gives a height of 169. The
// text stays empty until one of the Show or Hide methods writes it.
Label& Amount(Node& panel, std::string name, Vec2 at, float size, float fontSize) {
    return Title(panel, std::move(name), {.at = at, .size = {size, fontSize * 1.3f}, .text = "", .fontSize = fontSize});
}

} // namespace

// Each panel has one placement for landscape and one for portrait through their common centre,
// while the dialogs hang directly under the stage and are not arranged by the layout.
PopupManager::PopupManager(Node& stage, Node& panels, Kit::OCController& layout, GameAudio& sounds) : audio(sounds) {
    // The feature panels, centred over the play area.
    Node& centre = layout.Arrange(panels.AddChild("FeaturePanels"), {.at = {0, 20}}, {.at = {0, -40}, .scale = 0.7f});
    scatterWinPanel = Panel(centre, "TotalWinPanel", {.size = {900, 360}, .sprite = "panel"});
    Title(*scatterWinPanel, "Caption", {.at = {0, 90}, .size = {800, 90}, .text = "TOTAL WIN", .fontSize = 76});
    scatterTotalWinText = Amount(*scatterWinPanel, "Amount", {0, -50}, 800, 130);

    ultraWheelStartPanel = Panel(centre, "UltraStartPanel", {.at = {0, -376}, .size = {900, 80}, .sprite = "panel"});
    // The panel waits below the ultra reels, clear of their bottom row. In landscape only a strip is left between
    // them and the controls; in portrait the reels stand larger, and there is room for a taller panel below them.
    layout.Arrange(*ultraWheelStartPanel, {.at = {0, -376}, .size = Vec2(900, 80)},
                   {.at = {0, -560}, .size = Vec2(900, 200)});
    Title(*ultraWheelStartPanel, "Caption",
          {.size = {820, 64}, .text = "PRESS START TO SPIN THE ULTRA SLOT", .fontSize = 46});

    // The three slots are 320 wide and stand 370 apart, which leaves gaps of 50 and puts the outer
    // edges at 530 on either side, inside the panel's half width of 590.
    ultraWheelRewardPanel =
        Panel(centre, "UltraRewardPanel", {.at = {0, -250}, .size = {1180, 300}, .sprite = "panel"});
    Title(*ultraWheelRewardPanel, "Caption", {.at = {0, 100}, .size = {900, 64}, .text = "ULTRA WIN", .fontSize = 52});
    // The slot's node name is built from a copy of the name before the name itself is moved into
    // the amount label, so these two steps cannot change places.
    const auto wheelWin = [&](std::string name, const char* caption, float x, Color color) -> Label& {
        Node& slot = Panel(*ultraWheelRewardPanel, name + "Slot",
                           {.at = {x, 8}, .size = {320, 104}, .fill = color.WithAlpha(0.55f), .radius = 30});
        Text(slot, "Caption", {.at = {0, 28}, .size = {300, 30}, .text = caption, .fontSize = 24, .font = Font::Bold});
        return Amount(slot, std::move(name), {0, -14}, 300, 48);
    };
    // In the order in which the wheels stand above: green on the left, red in the middle, blue on the right.
    greenWheelWinText = wheelWin("GreenLabel", "GREEN WHEEL", -370, Rgb(0x15803d));
    redWheelWinText = wheelWin("RedLabel", "RED WHEEL", 0, Rgb(0xb91c1c));
    blueWheelWinText = wheelWin("BlueLabel", "BLUE WHEEL", 370, Rgb(0x1d4ed8));
    ultraTotalWinText = Amount(*ultraWheelRewardPanel, "UltraTotal", {0, -92}, 900, 76);

    // The dialogs, over everything.
    popupParent = Group(stage, "PopupParent");
    // Being a child of popupParent, the backdrop comes and goes with SetCurrent and needs no
    // switching of its own.
    Backdrop(*popupParent, "Backdrop");
    // Title and message are left out because ShowErrorPopup writes both on each new show.
    error = BuildDialog(*popupParent, "ErrorPopup", {.icon = "triangle-alert", .confirm = "OK"});
    exit = BuildDialog(*popupParent, "QuitPopup",
                       {.icon = "log-out",
                        .title = "EXIT GAME",
                        .message = "Do you want to leave the game and return to the lobby?",
                        .confirm = "YES",
                        .cancel = "NO"});
    // The same node under a second, public handle. The methods below compare the current popup
    // with it, so it must go on pointing at the exit dialog.
    exitGamePopup = exit.node;
    error.confirm->onClick.Add(this, &PopupManager::OnErrorOkClicked);
    exit.confirm->onClick.Add(this, &PopupManager::OnExitGameYesClicked);
    exit.cancel->onClick.Add(this, &PopupManager::OnExitGameNoClicked);
    // Needs all panels, labels and dialogs above to exist. It raises no visibility event here,
    // since the error popup has not been reported as visible yet.
    HideAllPopups();
}

// Moves the current slot and switches the shared parent with it, but leaves the popup's own active
// state to the caller. Null empties the slot and takes the backdrop away.
void PopupManager::SetCurrent(Node* popup) {
    currentActivePopup = popup ? Ref<Node>(*popup) : Ref<Node>();
    popupParent->SetActive(popup != nullptr);
}

// The flag changes before the event is raised, so a listener that causes another call with the
// same value gets no second event.
void PopupManager::Announce(bool visible) {
    if (reportedErrorPopupVisible == visible) return;
    reportedErrorPopupVisible = visible;
    ErrorPopupVisibilityChanged.Raise(visible);
}

// Takes the place of whichever dialog is current. A repeat of the standing error returns early, so
// neither the sound nor the animation starts again.
void PopupManager::ShowErrorPopup(const std::string& header, const std::string& message, bool isCritical,
                                  bool showsOk) {
    if (IsErrorPopupOpen() && isErrorCritical == isCritical && error.title->GetText() == header &&
        error.message->GetText() == message)
        return;
    // A newer error replaces the one set aside under the exit question; otherwise the old one
    // would come back after a later NO.
    errorUnderExit.reset();
    // Has to run before the new weight is stored, because it resets isErrorCritical. If another
    // error was standing, listeners hear false here and true further down.
    CloseCurrentPopup();
    error.title->SetText(header);
    error.message->SetText(message);
    error.confirm->GetNode().SetActive(showsOk);
    error.confirm->SetInteractable(showsOk);
    // A popup without its button is shorter, so that it does not look as if one were missing.
    error.node->SetPlace({.size = {900, showsOk ? 520.0f : 370.0f}});
    isErrorCritical = isCritical;
    SetCurrent(error.node.Get());
    error.node->SetActive(true);
    Announce(true);
    PlayPopupSound();

    Node& popup = *error.node;
    Tweens::Kill(popup);
    // By default it grows for 0.28 s towards 1.08 and settles for 0.12 s, 0.4 s together. The
    // lower limits keep a tuned duration of zero or less, or an overshoot below full size, out of
    // the tween; the callback then sets the scale to exactly 1.
    currentPopupTween = SettleIn(popup, 1,
                                 {.overshoot = std::max(1.0f, errorPopupOvershootScale),
                                  .growSeconds = std::max(0.01f, errorPopupGrowDuration),
                                  .settleSeconds = std::max(0.01f, errorPopupSettleDuration),
                                  .settleEase = Ease::OutQuad})
                            .OnComplete([node = Ref(popup)] { node->SetScale(1); })
                            .SetRealTime();
}

void PopupManager::ShowDisconnectionPopup(const std::string& message) {
    ShowErrorPopup("DISCONNECTED", OrDefault(message, "Please restart the game."), true, true);
}

// Critical although it has no button, so that the exit question sets it aside and brings it back
// instead of dropping it.
void PopupManager::ShowReconnectionPopup() {
    ShowErrorPopup(reconnectionHeader, "Trying to reconnect...", true, false);
}

// Not critical: OK just closes it, and the exit question drops it for good when it opens.
void PopupManager::ShowInsufficientBalancePopup(const std::string& message) {
    ShowErrorPopup("INSUFFICIENT BALANCE", OrDefault(message, "Please add funds to continue."), false, true);
}

void PopupManager::ShowInitializationFailurePopup(const std::string& message) {
    ShowErrorPopup("INITIALIZATION FAILED", OrDefault(message, "Please restart the game."), true, true);
}

// Stays true while the popup shrinks after OK, because the node remains current and active until
// that tween completes.
bool PopupManager::IsErrorPopupOpen() const { return currentActivePopup == error.node && error.node->IsActiveSelf(); }

// The error set aside has to be forgotten too, or answering NO after the link is back would show
// it again. Errors with another header are left alone.
void PopupManager::CloseReconnectionPopup() {
    if (errorUnderExit && errorUnderExit->header == reconnectionHeader) errorUnderExit.reset();
    if (IsErrorPopupOpen() && error.title->GetText() == reconnectionHeader) CloseCurrentPopup();
}

// Goes by weight and not by header: any critical error closes, the reconnection one included, and
// so does whichever error was set aside, since only critical ones are.
void PopupManager::CloseDisconnectionPopup() {
    errorUnderExit.reset();
    if (IsErrorPopupOpen() && isErrorCritical) CloseCurrentPopup();
}

void PopupManager::CloseInsufficientBalancePopup() {
    if (IsErrorPopupOpen() && !isErrorCritical) CloseCurrentPopup();
}

// Closes without an animation. It leaves errorUnderExit untouched, and ShowExitGamePopup relies on
// that.
void PopupManager::CloseCurrentPopup() {
    currentPopupTween.Kill();
    // Read before the slot is emptied. The event follows after the slot is cleared, so a listener
    // that asks IsErrorPopupOpen already gets false.
    const bool wasError = currentActivePopup == error.node;
    if (currentActivePopup) {
        Tweens::Kill(currentActivePopup);
        currentActivePopup->SetScale(1);
        currentActivePopup->SetActive(false);
    }
    SetCurrent(nullptr);
    isErrorCritical = false;
    if (wasError) Announce(false);
    // A closing animation cut short here had switched its buttons off, and they would stay dead on
    // the next show.
    error.confirm->SetInteractable(true);
    exit.confirm->SetInteractable(true);
    exit.cancel->SetInteractable(true);
}

void PopupManager::OnErrorOkClicked() {
    if (currentActivePopup != error.node) return;
    audio->Play("button");
    // Kept by value because the callback clears isErrorCritical before it decides whether to
    // leave.
    const bool wasCritical = isErrorCritical;
    // Keeps a second click from starting the shrink again during its 0.25 s.
    error.confirm->SetInteractable(false);
    Node& popup = *error.node;
    Tweens::Kill(popup);
    currentPopupTween = Tweens::Scale(popup, 0.0f, std::max(0.01f, errorPopupCloseDuration))
                            .SetEase(Ease::InCubic)
                            .SetRealTime()
                            .OnComplete([this, wasCritical] {
                                error.node->SetActive(false);
                                error.node->SetScale(1);
                                if (currentActivePopup == error.node) SetCurrent(nullptr);
                                isErrorCritical = false;
                                Announce(false);
                                error.confirm->SetInteractable(true);
                                // Raised last, so that a listener finds the popup closed, the slot
                                // empty and the button ready.
                                if (wasCritical) onExitGame.Raise();
                            });
}

void PopupManager::ShowExitGamePopup() {
    if (currentActivePopup == exitGamePopup && exitGamePopup->IsActiveSelf()) return;
    // Must be read before CloseCurrentPopup clears the flag. Whether the OK button was showing is
    // noted too, so that a reconnection popup returns without one.
    if (IsErrorPopupOpen() && isErrorCritical)
        errorUnderExit =
            StandingError{error.title->GetText(), error.message->GetText(), error.confirm->GetNode().IsActiveSelf()};
    CloseCurrentPopup();
    exit.confirm->SetInteractable(true);
    exit.cancel->SetInteractable(true);
    SetCurrent(exitGamePopup.Get());
    exitGamePopup->SetActive(true);
    PlayPopupSound();
    currentPopupTween = PopIn(*exitGamePopup, 1, 0.3f).SetRealTime();
}

void PopupManager::CloseExitGamePopup(bool exitAfter) {
    // The dialog stays current until its shrink ends; an answer that comes when it is not current
    // does nothing.
    if (currentActivePopup != exitGamePopup) return;
    audio->Play("button");
    exit.confirm->SetInteractable(false);
    exit.cancel->SetInteractable(false);
    // It only shrinks, with no swell first.
    currentPopupTween = PopOut(*exitGamePopup, 0, 0.2f).SetRealTime().OnComplete([this, exitAfter] {
        exitGamePopup->SetActive(false);
        exitGamePopup->SetScale(1);
        if (currentActivePopup == exitGamePopup) SetCurrent(nullptr);
        exit.confirm->SetInteractable(true);
        exit.cancel->SetInteractable(true);
        // Leaving skips the error set aside: it comes back only when the player stays.
        if (exitAfter) return onExitGame.Raise();
        // Moved into a local first, because ShowErrorPopup resets errorUnderExit before it reads
        // the texts, and references into it would then point at destroyed strings.
        if (const std::optional<StandingError> standing = std::exchange(errorUnderExit, std::nullopt))
            ShowErrorPopup(standing->header, standing->message, true, standing->showsOk);
    });
}

// Answers like NO, so an error set aside under the question returns.
void PopupManager::CloseQuitPopup() {
    if (exitGamePopup->IsActiveSelf()) CloseExitGamePopup(false);
}

// The default times add up as 0.4 s in, 1.2 s counting, 1 s hold and 0.4 s out. A negative total
// counts as zero.
bool PopupManager::ShowScatterWin(double totalWin, std::function<void()> completion) {
    Node& panel = *scatterWinPanel;
    scatterWinSequence.Kill();
    PlayPopupSound();
    const double total = std::max(0.0, totalWin);
    // Taken from the final total and kept for the whole count, so that the text does not gain or
    // lose decimals as it runs.
    const int decimals = ServerAmountFormatter::GetDecimalPlaces(total);
    panel.SetActive(true);
    panel.SetScale(0);
    scatterTotalWinText->SetText(ServerAmountFormatter::Format(0, decimals));
    const Ref<Label> text = scatterTotalWinText;
    scatterWinSequence =
        PopInCountingUp(panel, text, total, decimals)
            .AppendInterval(std::max(0.0f, completedWinHoldDuration))
            .Append(Tweens::Scale(panel, 0.0f, std::max(0.01f, scaleOutDuration)).SetEase(Ease::InBack))
            .SetRealTime()
            .OnComplete([node = Ref(panel), completion = std::move(completion)] {
                // The panel is put away before the callback runs, so the callback may show it
                // again at once.
                node->SetScale(0);
                node->SetActive(false);
                if (completion) completion();
            });
    return true;
}

Tween PopupManager::PopInCountingUp(Node& panel, const Ref<Label>& text, double total, int decimals) const {
    // The count slows towards its end: with a total of 200, half the counting time already shows
    // 175. The last callback writes the exact total, whatever the final counting step showed.
    // Callers still have to set real time and their own completion.
    return Tweens::Sequence(panel)
        .Append(Tweens::Scale(panel, 1.0f, std::max(0.01f, scaleInDuration)).SetEase(Ease::OutBack))
        .Append(Tweens::Number(
                    panel, 0, total, std::max(0.01f, totalWinCountDuration),
                    [text, decimals](double shown) { text->SetText(ServerAmountFormatter::Format(shown, decimals)); })
                    .SetEase(Ease::OutCubic))
        .AppendCallback([text, total, decimals] { text->SetText(ServerAmountFormatter::Format(total, decimals)); });
}

// The callback tells that the panel has finished swelling in, after 0.4 s by default, not that it
// was dismissed.
bool PopupManager::ShowUltraStart(std::function<void()> shown) {
    Node& panel = *ultraWheelStartPanel;
    ultraStartSequence.Kill();
    PlayPopupSound();
    panel.SetActive(true);
    panel.SetScale(0);
    ultraStartSequence = Tweens::Scale(panel, 1.0f, std::max(0.01f, scaleInDuration))
                             .SetEase(Ease::OutBack)
                             .SetRealTime()
                             .OnComplete([node = Ref(panel), shown = std::move(shown)] {
                                 node->SetScale(1);
                                 if (shown) shown();
                             });
    return true;
}

// The order is green, blue, red, unlike the order on screen. All three have the same type, so
// swapped arguments would compile and show wins under the wrong wheel.
bool PopupManager::ShowUltraWin(std::optional<double> green, std::optional<double> blue, std::optional<double> red,
                                double totalWin, std::function<void()> completion) {
    Node& panel = *ultraWheelRewardPanel;
    ultraWinSequence.Kill();
    PlayPopupSound();
    // Raises a negative win to zero but keeps an absent one absent: -5 shows as a zero amount,
    // while no value leaves the label empty.
    const auto floor = [](std::optional<double> win) { return win ? std::optional(std::max(0.0, *win)) : win; };
    const double total = std::max(0.0, totalWin);
    const int decimals = ServerAmountFormatter::GetDecimalPlaces(total);
    panel.SetActive(true);
    panel.SetScale(0);
    greenWheelWinText->SetText(FormatOptionalServerAmount(floor(green)));
    blueWheelWinText->SetText(FormatOptionalServerAmount(floor(blue)));
    redWheelWinText->SetText(FormatOptionalServerAmount(floor(red)));
    ultraTotalWinText->SetText(ServerAmountFormatter::Format(0, decimals));
    const Ref<Label> text = ultraTotalWinText;
    // Only the total counts; the wheels' wins stand from the start. The callback comes after 1.6 s
    // by default, with the panel still up.
    ultraWinSequence = PopInCountingUp(panel, text, total, decimals)
                           .SetRealTime()
                           .OnComplete([node = Ref(panel), completion = std::move(completion)] {
                               node->SetScale(1);
                               if (completion) completion();
                           });
    return true;
}

void PopupManager::HideScatterWinImmediate() {
    scatterWinSequence.Kill();
    scatterTotalWinText->SetText(ServerAmountFormatter::Format(0));
    scatterWinPanel->SetScale(0);
    scatterWinPanel->SetActive(false);
}

// Rests at scale 1, unlike the other two panels, which rest at 0. ShowUltraStart sets 0 itself
// before it swells in.
void PopupManager::HideUltraStartImmediate() {
    ultraStartSequence.Kill();
    ultraWheelStartPanel->SetScale(1);
    ultraWheelStartPanel->SetActive(false);
}

void PopupManager::HideUltraWinImmediate() {
    ultraWinSequence.Kill();
    // Emptied and not set to zero, since an empty label stands for a wheel that took no part.
    for (const Ref<Label>& label : {greenWheelWinText, blueWheelWinText, redWheelWinText}) label->SetText("");
    ultraTotalWinText->SetText(ServerAmountFormatter::Format(0));
    ultraWheelRewardPanel->SetScale(0);
    ultraWheelRewardPanel->SetActive(false);
}

// Resets both dialogs whichever is current, and forgets the error set aside, so nothing returns
// later. The visibility event is raised only if an error was reported as showing.
void PopupManager::HideAllPopups() {
    HideScatterWinImmediate();
    HideUltraStartImmediate();
    HideUltraWinImmediate();
    currentPopupTween.Kill();
    errorUnderExit.reset();
    for (const Ref<Node>& dialog : {error.node, exitGamePopup}) {
        Tweens::Kill(dialog);
        dialog->SetScale(1);
        dialog->SetActive(false);
    }
    SetCurrent(nullptr);
    isErrorCritical = false;
    Announce(false);
    error.confirm->SetInteractable(true);
    exit.confirm->SetInteractable(true);
    exit.cancel->SetInteractable(true);
}

std::string PopupManager::FormatOptionalServerAmount(std::optional<double> amount) {
    return amount ? ServerAmountFormatter::Format(*amount) : std::string();
}

} // namespace Platform::Games::SL_VUNO
