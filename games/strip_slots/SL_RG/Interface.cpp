/*
 * Keeps the balance readout still during features, counts wins up and leads the player into and
 * out of free spins. The two holds share one kept balance, taken as the first begins and let go as
 * the last ends. For free spins, OnRoyalGarnetFreeSpinsStarted stores the figures, Announce shows
 * them and waits for the start button, ShowCount keeps the side count and Conclude presents the
 * total. The trigger's line win is kept in Interface, where both the announcement and the
 * conclusion add it to the round's win.
 */
#include "Interface.h"

#include "kit/popups/Dialog.h"
#include "kit/popups/Plate.h"

namespace Platform::Games::SL_RG {

std::string FormatWinText(double value) { return FormatNumber(value, "0.###"); }

std::string FormatWinDigits(double value) { return ToSpriteText(FormatWinText(value), "0123456789."); }

Interface::Interface(const Slot::Client& client, SidePanel& side, JackpotBoard& jackpots, TotalWinPopup& totalWin)
    : client(client), side(side), jackpots(jackpots), totalWin(totalWin) {}

void Interface::HoldRoyalGarnetFreeSpinBalance(bool hold) {
    holdRoyalGarnetFreeSpinBalance = hold;
    ApplyHolds();
}

void Interface::HoldRoyalGarnetJackpotBalance(bool hold) {
    holdRoyalGarnetJackpotBalance = hold;
    ApplyHolds();
}

void Interface::ApplyHolds() {
    const bool isHeld = holdRoyalGarnetFreeSpinBalance || holdRoyalGarnetJackpotBalance;
    // Taken only when nothing is held yet, so a second hold that overlaps the first keeps the
    // earlier balance. The shownBalance function must be set before the first hold, as calling an
    // empty one throws.
    if (isHeld && !heldBalance) heldBalance = shownBalance();
    // While either hold lasts, the exchange is not reached and the balance stays. Once both are
    // off it empties the value, and the event is raised only if there was one, so ending a hold
    // that never began is silent.
    if (isHeld || !std::exchange(heldBalance, std::nullopt)) return;
    onBalanceReleased.Raise();
}

std::function<void(float)> Interface::BeginWinDisplayCountUp(double start, double target) {
    client.ui->UpdateWinDisplay(start, true);
    client.audio->Play("win-count");
    return [ui = client.ui, audio = client.audio, start, target, isDone = false](float progress) mutable {
        // From 10 to 30, a progress of 0.25 writes 15. At 1 or beyond the target itself is
        // written, so the readout neither overshoots nor ends on a rounded value.
        ui->UpdateWinDisplay(progress >= 1 ? target : start + (target - start) * progress, true);
        // The flag is set by the first call that reaches 1. Later calls write the target again but
        // do not repeat the closing sound.
        if (progress < 1 || std::exchange(isDone, true)) return;
        audio->Stop("win-count");
        audio->Play("after-win");
    };
}

void Interface::StopRGWinAudio() {
    // The music cue is not among these, so it plays on.
    for (const char* cue : {"win-count", "after-win", "total-win"}) client.audio->Stop(cue);
}

FreeSpinScreens::FreeSpinScreens(Interface& interface, Node& popupLayer, std::function<void()> fadeOutlines)
    : interface(interface), fadeOutlines(std::move(fadeOutlines)) {
    freeSpinTriggerPopup = Backdrop(popupLayer, "FreeSpinTriggerPopup");
    freeSpinTriggerPanel = freeSpinTriggerPopup->AddChild("Panel");
    Node& panel = *freeSpinTriggerPanel;
    Panel(panel, "Plate", CelebrationPlateLook({980, 560}));
    Picture(panel, "Title", {.at = {0, 270}, .size = {1000, 200}, .sprite = "free-spins-title"});
    Node& diamonds = Group(panel, "Diamonds", {.at = {0, 70}, .size = {760, 150}});
    for (int index = 0; index < 5; ++index) {
        // Five places 150 apart around the centre, from -300 to 300.
        const Vec2 at{float(index - 2) * 150, 0};
        Picture(diamonds, fmt::format("Diamond{}", index), {.at = at, .size = {136, 136}, .sprite = "symbol/12"});
        bonusDiamondDimmers.emplace_back(
            Panel(diamonds, fmt::format("Dimmer{}", index),
                  {.at = at, .size = {128, 128}, .fill = Color::Black.WithAlpha(0.62f), .radius = 64}));
    }
    Node& award = Row(panel, "Award", {.at = {0, -110}, .size = {900, 170}, .spacing = 24});
    freeSpinAwaredText = SpriteDigits(Text(award, "Count", {.size = {0, 150}, .fontSize = 140}), "digits");
    Title(award, "Caption", {.size = {520, 110}, .text = "FREE SPINS", .fontSize = 96});
    Title(panel, "Hint",
          {.at = {0, -225},
           .size = {800, 50},
           .text = "WON ON THE BONUS DIAMONDS",
           .fontSize = 40,
           .color = Color::White});
    freeSpinTriggerPopup->SetActive(false);

    const Slot::Hud& hud = interface.client.ui->hud;
    // Each spin button gets a start button beside it under the same parent; the pair is then
    // shown, hidden and enabled as one.
    for (const Ref<Button>& spin : hud.spinButton) {
        Node& place = spin->GetNode();
        Button& start = sharedStartButton.Add(TextButton(*place.Parent(), "Start",
                                                         {.at = place.Position(),
                                                          .size = {place.Size().x * 1.25f, place.Size().y * 0.62f},
                                                          .text = "START",
                                                          .style = ButtonStyle::Main(Assets::GetColor("button")),
                                                          .fontSize = 56}));
        start.onClick.Add(this, [this] { OnFreeSpinStartButtonClicked(); });
    }
    sharedStartButton.SetActive(false);
}

// Must run before Announce, which reads these values for the lit diamonds, the side count and the
// win readout.
void FreeSpinScreens::OnRoyalGarnetFreeSpinsStarted(int remaining, int diamonds, double won, double triggerLineWin) {
    spinsRemaining = remaining;
    bonusDiamondCount = diamonds;
    roundWin = won;
    interface->rgFreeSpinTriggerLineWin = triggerLineWin;
}

Routine FreeSpinScreens::Announce(int spins) {
    isAnnouncing = true;
    interface->side->SetRoyalGarnetFreeSpinPresentation(true, false);
    freeSpinAwaredText.SetText(std::to_string(spins));
    // With 3 diamonds, dimmers 0 to 2 are off and 3 and 4 cover the rest; a count of 5 or more
    // leaves all of them lit.
    for (int index = 0; index < int(bonusDiamondDimmers.size()); ++index)
        bonusDiamondDimmers[index]->SetActive(index >= bonusDiamondCount);
    co_await PlayRoyalGarnetFreeSpinTriggerPopup();

    interface->side->SetRoyalGarnetFreeSpinPresentation(true, true);
    interface->side->UpdateRoyalGarnetFreeSpinCount(spinsRemaining);
    interface->client.ui->UpdateWinDisplay(interface->rgFreeSpinTriggerLineWin + roundWin);
    royalGarnetFreeSpinStartVisible = true;
    // Cleared before the button can be pressed; otherwise the start of an earlier series would end
    // the wait below at once.
    isStarted = false;
    sharedStartButton.SetActive(true);
    sharedStartButton.SetInteractable(true);
    co_await WaitUntil([this] { return isStarted; });
    HideRoyalGarnetFreeSpinStart();
    isAnnouncing = false;
}

Routine FreeSpinScreens::PlayRoyalGarnetFreeSpinTriggerPopup() {
    Node& panel = *freeSpinTriggerPanel;
    // Read before the panel is shrunk to nothing, since the tweens grow it back to this scale.
    const Vec2 rest = panel.Scale();
    panel.SetScale(0);
    freeSpinTriggerPopup->SetActive(true);
    fadeOutlines();
    // What is left for standing still after growing and settling (0.8 s), the small swell (0.1 s)
    // and the shrinking (0.2 s): 3.9 s of the default 5. A duration under 1.1 s gives no hold, but
    // the movements still take their full time.
    const float hold = std::max(0.0f, freeSpinTriggerPopupDuration - 0.8f - 0.1f - 0.2f);
    const Tween shown = SettleIn(panel, rest, {.overshoot = 1.2f, .growSeconds = 0.5f, .settleSeconds = 0.3f})
                            .AppendInterval(hold)
                            .Append(Tweens::Scale(panel, rest * 1.1f, 0.1f))
                            .Append(Tweens::Scale(panel, Vec2(0), 0.2f).SetEase(Ease::InBack));
    co_await WaitUntil([shown] { return !shown.IsActive(); });
    freeSpinTriggerPopup->SetActive(false);
    // The last tween leaves the scale at 0, which the next announcement would otherwise take as
    // its rest scale.
    panel.SetScale(rest);
}

void FreeSpinScreens::OnFreeSpinStartButtonClicked() {
    // A click that comes after the button was hidden must not count as a start.
    if (!royalGarnetFreeSpinStartVisible) return;
    sharedStartButton.SetInteractable(false);
    interface->client.audio->Play("spin-button");
    isStarted = true;
}

// Does not set isStarted, so hiding the button alone does not end the wait in Announce.
void FreeSpinScreens::HideRoyalGarnetFreeSpinStart() {
    royalGarnetFreeSpinStartVisible = false;
    sharedStartButton.SetActive(false);
}

void FreeSpinScreens::ShowCount(int played, int total) {
    // Turns spins played into spins left: 3 of 10 shows 7, and never less than 0.
    interface->side->UpdateRoyalGarnetFreeSpinCount(std::max(total - played, 0));
}

Routine FreeSpinScreens::Conclude(double totalWin, int) {
    isAnnouncing = true;
    // The series is over as its total comes up: the game's own music is back under it.
    interface->client.audio->Play("music");
    const bool isTaken = co_await interface->totalWin->ShowRGTotalWin(TotalWinTitle::FreeSpins,
                                                                      interface->rgFreeSpinTriggerLineWin + totalWin);
    isAnnouncing = false;
    // Closed by a lost link: the game is over, and what the take would show is not shown.
    if (!isTaken) co_return;
    // Cleared only after the total above has used it, so that it is not added to a later series.
    interface->rgFreeSpinTriggerLineWin = 0;
    interface->HoldRoyalGarnetFreeSpinBalance(false);
    interface->side->SetRoyalGarnetFreeSpinPresentation(false, false);
}

} // namespace Platform::Games::SL_RG
