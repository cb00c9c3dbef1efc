/*
 * Runs a series of free spins from the award panel to the total-win panel. RunFreeSpins calls the
 * given spin function once for each spin and hands its payload to Account, which adds the win,
 * takes over the server's count and shows any further award. The local count is lowered before
 * each spin and corrected afterwards, so the side panel and both buttons must be refreshed through
 * UpdateUiPanel after each change. The stop and skip buttons share one place and take turns.
 */
#include "FreeSpinController.h"

#include "kit/slot_controller/TextFormatter.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_PEXU {

constexpr float fadeDuration = 0.4f;
constexpr float endPanelDelay = 1;
constexpr float interSpinDelay = 1;

FreeSpinController::FreeSpinController(const Cabinet& cabinet, Node& mascot)
    : session(cabinet.session), startPanel(PrizePanel::Build(*cabinet.panels, "StartPanel", "free-spins", "START")),
      endPanel(PrizePanel::Build(*cabinet.panels, "EndPanel", "total-win", "OK")), mascot(mascot) {
    Image& freeBackdrop = Scenery(*cabinet.scenery, "FreeSpinsBackground", "backdrop-free");
    freeBackdrop.GetNode().Add<EdgeScenery>(freeBackdrop, "backdrop-free", "bare-backdrop-free");
    freeSpinsBg = freeBackdrop.GetNode();
    awardedCountText = SpriteText(*startPanel.prize, "Award", {.size = {900, 230}, .fontSize = 190});
    endTotalWinText = SpriteText(*endPanel.prize, "Total", {.size = {900, 190}, .fontSize = 150});

    uiPanel = Panel(*cabinet.board, "FreeSpinPanel", {.at = {806, 60}, .size = {280, 420}, .style = PlateShape()});
    freeSpinsLeftText = SpriteText(*uiPanel, "Count", {.at = {0, 116}, .size = {240, 140}, .fontSize = 116});
    gamesLeftLabel = Title(*uiPanel, "CountCaption", {.at = {0, 22}, .size = {250, 52}, .fontSize = 40});
    totalWinText =
        Readout(*uiPanel, "Total",
                {.at = {0, -110}, .size = {240, 120}, .caption = "TOTAL WIN", .style = GoldText(*uiPanel, 60)});

    // Both round buttons take the spin button's position and size, so they cover it exactly during
    // the run.
    const Node& spin = cabinet.hud.SlotStart_Button->GetNode();
    buttons = cabinet.hud.centre->AddChild("FreeSpinButtons", {.at = spin.Position()});
    const auto button = [&](std::string name, std::string icon, Color color) -> Button& {
        return RoundButton(
            *buttons, name,
            {.size = spin.Size(), .text = "0", .icon = icon, .style = ButtonStyle::Main(color), .fontSize = 48});
    };
    // Keeps the spin button from showing through a button that is switched off.
    Panel(*buttons, "Cover", {.size = spin.Size(), .fill = Rgb(0x101010), .radius = Shape::round});
    stopButton = button("FreeStop", "square-filled", Rgb(0xd9342b));
    skipButton = button("FreeSkip", "skip-forward", Rgb(0x2b7fd9));
    // Asks the running spin to stop early. The button then goes dead, and ConfigureButtons revives
    // it for the next spin.
    stopButton->onClick.Add(this, [this, state = cabinet.state] {
        state->immediateStop = true;
        stopButton->SetInteractable(false);
    });
    skipButton->onClick.Add(this, [this] {
        skipRequested = true;
        DisarmSkipButton();
    });
    for (const Ref<Node>& node : {uiPanel, buttons, freeSpinsBg}) {
        // Starts clear, so the first FadeFreeSpinUi brings the node up from nothing.
        node->Add<CanvasGroup>(0.0f);
        node->SetActive(false);
    }
}

Routine FreeSpinController::RunFreeSpins(int awarded, SpinFunction spinFn, std::function<void(double)> onOkBeforeFade) {
    totalWin = 0;
    spinsRemaining = awarded;
    // Returns once the panel has been pressed but leaves it on screen, so the free-spin display
    // can be set up and start to fade in before the panel is dismissed.
    co_await ShowAward(awarded);
    UpdateUiPanel();
    ConfigureButtons(true);
    SetButtonsInteractable(false, false);
    FadeFreeSpinUi(1);
    co_await Dismiss(startPanel);
    co_await Wait(1);

    while (spinsRemaining > 0) {
        // A lost link ends the run where it stands: behind the disconnection popup nothing more is played or
        // counted, and the end panel does not open on a run that the server still holds.
        if (session->IsLost()) co_return;
        // Lowered before the spin, so the display shows what remains after it: the first of 10
        // spins runs under a 9.
        --spinsRemaining;
        UpdateUiPanel();
        ConfigureButtons(true);
        const PlayedSpin spin = co_await spinFn();
        if (!spin.asked) {
            // The link was lost as the spin started, before it was asked for: it is not one of the run's, which ends
            // where it stands with the count of the spins that the server played.
            ++spinsRemaining;
            UpdateUiPanel();
            SetButtonsInteractable(false, false);
            co_return;
        }
        // A spin that was asked for but brought no payload stays used and adds nothing to the
        // total.
        if (spin.payload) co_await Account(*spin.payload);
        UpdateUiPanel();
        // The last spin goes straight to the end panel without the pause in which the next one
        // could be skipped to.
        if (spinsRemaining <= 0) break;
        ConfigureButtons(false);
        // Cleared just before the wait, or a press from an earlier pause would cut this one short.
        // The wait ends at a press or after one second.
        skipRequested = false;
        co_await WaitUntil([this] { return skipRequested; }, interSpinDelay);
    }

    SetButtonsInteractable(false, false);
    co_await Wait(endPanelDelay);
    endTotalWinText->SetText(TextFormatter::FormatSpriteAmount(totalWin, 2));
    co_await Present(endPanel);
    // The caller gets the total while the end panel is still up, before the free-spin display
    // begins to fade.
    onOkBeforeFade(totalWin);
    FadeFreeSpinUi(0);
    co_await Dismiss(endPanel);
    // Dismissing the panel takes as long as the display's own fade, 0.4 s, so the nodes are
    // switched off only when they have become clear.
    for (const Ref<Node>& node : {uiPanel, buttons, freeSpinsBg}) node->SetActive(false);
}

// Takes the payload by value, because it is read again after the routine has suspended on the
// award panel.
Routine FreeSpinController::Account(Payload spin) {
    totalWin += spin.winAmount;
    totalWinText->SetText(TextFormatter::FormatMoney(totalWin));
    const int server = SpinCount(spin.freeSpinsRemaining);
    // A spin that wins the wild feature is not used up.
    if (spin.IsWildTrigger()) ++spinsRemaining;
    if (server != spinsRemaining)
        Log::Warning("[FreeSpin] count desync: local={}, server={}, wild={}. Trusting server.", spinsRemaining, server,
                     spin.IsWildTrigger());
    spinsRemaining = server;
    UpdateUiPanel();

    const int award = SpinCount(spin.wheelBonus.featureValue);
    // A further award needs both the trigger and a count above nothing; other spins end here
    // without a panel.
    if (!spin.IsFreeSpinTrigger() || award == 0) co_return;
    co_await ShowAward(award);
    // The panel keeps the server's count, which already holds the award; a count that disagrees is only reported.
    if (const int local = spinsRemaining + award; local != server)
        Log::Warning("[FreeSpin] count desync after retrigger: local={}, server={}. Trusting server.", local, server);
    co_await Dismiss(startPanel);
}

Routine FreeSpinController::ShowAward(int awarded) {
    awardedCountText->SetText(TextFormatter::FormatSprite(awarded, 0));
    // Hands back the routine of Present, so the caller waits for the fade and the press, and
    // dismisses the panel itself.
    return Present(startPanel);
}

Routine FreeSpinController::Present(PrizePanel panel) {
    panel.Activate();
    co_await panel.FadeIn(fadeDuration);
    co_await panel.UntilPressed();
}

Routine FreeSpinController::Dismiss(PrizePanel panel) { co_await panel.FadeOut(fadeDuration); }

// The mascot fades the opposite way, giving its place to the free-spin display and taking it back
// at the end. The nodes are switched on here for either direction; after a fade to clear,
// RunFreeSpins switches them off.
void FreeSpinController::FadeFreeSpinUi(float alpha) {
    Tweens::Fade(*mascot, 1 - alpha, fadeDuration);
    for (const Ref<Node>& node : {uiPanel, buttons, freeSpinsBg}) {
        node->SetActive(true);
        Tweens::Fade(*node, alpha, fadeDuration);
    }
}

void FreeSpinController::SetButtonsInteractable(bool stop, bool skip) {
    stopButton->SetInteractable(stop);
    skipButton->SetInteractable(skip);
}

// Stop belongs to a running spin and skip to the pause between two, so exactly one of them is
// visible and usable.
void FreeSpinController::ConfigureButtons(bool spinning) {
    stopButton->GetNode().SetActive(spinning);
    skipButton->GetNode().SetActive(!spinning);
    SetButtonsInteractable(spinning, !spinning);
}

void FreeSpinController::UpdateUiPanel() {
    freeSpinsLeftText->SetText(TextFormatter::FormatSprite(spinsRemaining, 0));
    // The singular also covers zero, which is shown during the last spin.
    gamesLeftLabel->SetText(spinsRemaining < 2 ? "GAME LEFT" : "GAMES LEFT");
    totalWinText->SetText(TextFormatter::FormatMoney(totalWin));
    for (const Ref<Button>& button : {stopButton, skipButton}) button->label->SetText(std::to_string(spinsRemaining));
}

} // namespace Platform::Games::SL_PEXU
