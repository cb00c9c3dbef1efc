/*
 * Carries a free-spin round from announcement to summary: the shared win popup speaks at both
 * ends, and between them a plate with the running count stands in for the logo. The plate starts
 * hidden, the first count brings it in, and the conclusion takes it away again.
 */
#include "kit/slot_client/FreeSpinCounter.h"

namespace Kit::Slot {

FreeSpinCounter::FreeSpinCounter(const Client& client, UniversalWinPopup& popup, TransitionFilm& film,
                                 const LayoutOptions& layout)
    : client(client), popup(popup), film(film) {
    const Color light = Assets::GetColor("accent");
    Node& plate = Panel(
        *client.logo->Parent(), "FreeSpinCount",
        {.size = {760, 112}, .radius = Shape::round, .border = light, .borderWidth = 5, .glow = light.WithAlpha(0.5f)});
    plate.SetSiblingIndex(client.logo->SiblingIndex());
    plate.SetActive(false);
    freeSpinCountContainer = client.layout->Arrange(plate, layout.landscapeLogo, layout.portraitLogo);
    remainingFreeSpinsText = Title(plate, "Count", {.size = {680, 90}, .fontSize = 64});
}

Routine FreeSpinCounter::Announce(int spins) {
    client.audio->Play("free-spins-music");
    co_await popup->ShowUniversalWinPopup(WinPopupType::FreeSpinTrigger, 0, spins);
}

void FreeSpinCounter::ShowCount(int played, int total) {
    SetLook(true);
    // The text is a field that a game may change, hence the runtime format; with the default, 3
    // and 10 give "FREE GAME  3  OF  10".
    remainingFreeSpinsText->SetText(fmt::format(fmt::runtime(countText), played, total));
}

Routine FreeSpinCounter::Conclude(double totalWin, int) {
    client.audio->Play("music");
    co_await popup->ShowUniversalWinPopup(WinPopupType::FreeSpinComplete, totalWin);
    co_await film->FadeIn(0.2f);
    // Swapped only once the film has faded in, so that the player doesn't see the logo return or
    // the win drop to zero.
    SetLook(false);
    client.ui->UpdateWinDisplay(0);
    co_await film->FadeOut();
}

void FreeSpinCounter::SetLook(bool isFree) {
    // Each count asks for the free look again; returning here keeps the event to real changes.
    if (freeSpinCountContainer->IsActiveSelf() == isFree) return;
    freeSpinCountContainer->SetActive(isFree);
    client.logo->SetActive(!isFree);
    onLookChanged.Raise(isFree);
}

} // namespace Kit::Slot
