#include "FreeGames.h"

namespace Platform::Games::SL_JAVU {

FreeGames::FreeGames(const Slot::Client& client, Slot::UniversalWinPopup& popup, TransitionFilm& film,
                     const Slot::LayoutOptions& layout, Image& dusk, SlotBehaviour& board)
    : Slot::FreeSpinCounter(client, popup, film, layout), audio(client.audio), offer(popup), dusk(dusk), board(board) {
    dusk.GetNode().SetActive(false);
}

Routine FreeGames::Announce(int spins) {
    Image& cover = *dusk;
    cover.SetAlpha(0);
    cover.GetNode().SetActive(true);
    co_await Tweens::Fade(cover, 1, darkening);
    audio->Play("free-spins-music");
    co_await Wait(beforeOffer);
    RoutineHandle taken = StartRoutine(offer->ShowUniversalWinPopup(Slot::WinPopupType::FreeSpinTrigger, 0, spins));
    co_await Tweens::Fade(cover, 0, darkening);
    cover.GetNode().SetActive(false);
    co_await taken;
    co_await RenewSymbols();
    if (spins < 1) throw RoundFailure(RoundFailure::Kind::Unusable, std::string(firstGameFailed));
}

Routine FreeGames::RenewSymbols() {
    Node* window = board->GetNode().Find("Window");
    if (!window) co_return;
    co_await Tweens::Fade(*window, 0, symbolFade);
    board->SetInitialMatrix(board->RandomMatrix());
    co_await Tweens::Fade(*window, 1, symbolFade);
}

Routine FreeGames::Conclude(double totalWin, int spinsUsed) {
    co_await Slot::FreeSpinCounter::Conclude(totalWin, spinsUsed);
    onTaken.Raise(totalWin);
}

} // namespace Platform::Games::SL_JAVU
