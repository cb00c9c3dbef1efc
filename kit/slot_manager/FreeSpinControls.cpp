/*
 * Takes a free-spin award from its trigger to the end of the feature. The trigger stores the award
 * and shows the start button; the button's onStart event then leads to StartFreeSpinsSequence,
 * which marks the slot manager as in free spins and starts the reels. The counter plate and the
 * game logo share one place, so one is hidden when the other shows, and OnFreeSpinsEnded swaps
 * them back.
 */
#include "kit/slot_manager/FreeSpinControls.h"

#include "kit/slot_manager/SpriteAmounts.h"

namespace Kit::Managed {
namespace {

const auto freeSpinInfo = Reflect<FreeSpinControls>("Kit.Managed", "FreeSpinControls")
                              .Method("OnFreeSpinsTriggered", &FreeSpinControls::OnFreeSpinsTriggered)
                              .Method("BeginFreeSpinsFromAutoSpin", &FreeSpinControls::BeginFreeSpinsFromAutoSpin)
                              .Method("UpdateFreeSpinCount", &FreeSpinControls::UpdateFreeSpinCount)
                              .Method("UpdateFreeSpinTotalWin", &FreeSpinControls::UpdateFreeSpinTotalWin)
                              .Method("OnFreeSpinsEnded", &FreeSpinControls::OnFreeSpinsEnded);

} // namespace

FreeSpinControls::FreeSpinControls(const Client& client, SlotManager& slotManager, bool spriteDigits)
    : client(client), slotManager(slotManager), spriteDigits(spriteDigits) {
    Node& plate = Panel(*client.features, "FreeSpinCounter", {.size = {720, 124}, .radius = 36});
    // In the logo's place, and in landscape a little lower than the logo: the plate is taller, and keeps the bar's
    // margin from the top of the window.
    const LayoutOptions poses;
    // A copy of the default logo pose, not of the game's own layout: scale 0.86 is kept and only
    // the height changes, from 466 to 456.
    Pose landscape = poses.landscapeLogo;
    landscape.at.y = 456;
    freeSpinCountContainer = client.layout->Arrange(plate, landscape, poses.portraitLogo);
    Title(plate, "Caption", {.at = {-200, 0}, .size = {270, 70}, .text = "FREE SPINS", .fontSize = 48});
    remainingFreeSpinsText = spriteDigits
                                 ? AmountLabel(plate, "Remaining", {10, 0}, {130, 104})
                                 : Title(plate, "Remaining", {.at = {10, 0}, .size = {130, 104}, .fontSize = 90});
    FreeSpinTotalWinText = Readout(plate, "TotalWin", {.at = {220, 0}, .size = {240, 100}, .caption = "TOTAL WIN"});
    // Hidden until the first UpdateFreeSpinCount, which activates the plate each time it is
    // called.
    plate.SetActive(false);
    client.controls->onStart.Add(this, &FreeSpinControls::StartFreeSpinsSequence);
}

void FreeSpinControls::OnFreeSpinsTriggered(int spins) {
    freeSpinsAwardedPending = spins;
    isPending = true;
    // With announcesAtStart the logo and the counter stay as they are until the start press.
    if (!announcesAtStart) {
        client.gameLogoObject->SetActive(false);
        UpdateFreeSpinCount(spins);
        UpdateFreeSpinTotalWin(0);
    }
    client.controls->ShowStartButton(true);
}

void FreeSpinControls::StartFreeSpinsSequence() {
    // The start event may come with no award waiting, or twice for one; clearing the flag here
    // lets each award start once.
    if (!std::exchange(isPending, false)) return;
    client.controls->HideStartButton();
    if (announcesAtStart) {
        client.gameLogoObject->SetActive(false);
        UpdateFreeSpinCount(freeSpinsAwardedPending);
    }
    // Listeners hear the award before the slot manager is in free spins and before the first spin
    // starts.
    onStarting.Raise(freeSpinsAwardedPending);
    slotManager->isInFreeSpins = true;
    client.ui->UpdateWin(0, false);
    slotManager->StartSlots();
}

void FreeSpinControls::UpdateFreeSpinCount(int remaining) {
    freeSpinCountContainer->SetActive(true);
    remainingFreeSpinsText->SetText(spriteDigits ? ToSpriteString(remaining) : std::to_string(remaining));
}

void FreeSpinControls::OnFreeSpinsEnded() {
    slotManager->isInFreeSpins = false;
    freeSpinCountContainer->SetActive(false);
    client.gameLogoObject->SetActive(true);
    client.controls->HideStartButton();
    client.ui->UpdateWin(0, false);
}

} // namespace Kit::Managed
