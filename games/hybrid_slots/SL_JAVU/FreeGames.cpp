/*
 * Runs the way into and out of free games, hiding the changes of music and look behind a dark
 * cover. Announce shows the offer, then renews the symbols, and fails the round if the link was
 * lost meanwhile or no spins were given; Conclude shows the total and returns to the base game.
 * Darken and Lighten work as a pair around each change, and Drop is the way out without any show.
 */
#include "FreeGames.h"

namespace Platform::Games::SL_JAVU {

FreeGamesPopup& FreeGamesPopup::Build(Node& parent, GameAudio& audio, Slot::UniversalPopupOptions options) {
    // Set whatever the caller passed, as this popup puts its own star fountain on the star layer.
    options.ownStars = true;
    return parent.Add<FreeGamesPopup>(Backdrop(parent, "UniversalWinPopup"), audio, std::move(options));
}

FreeGamesPopup::FreeGamesPopup(Node& popup, GameAudio& audio, Slot::UniversalPopupOptions options)
    : Slot::UniversalWinPopup(popup, audio, std::move(options)),
      stars(starLayer->Add<StarFountain>(StarFountain::Options{
          .name = "Star", .sprite = "fx/star", .color = Assets::GetColor("accent"), .size = 150})) {
    starLayer->SetActive(false);
}

void FreeGamesPopup::PlayStars(Slot::WinPopupType) { stars->PlayStarBurst(); }

void FreeGamesPopup::StopStars(Slot::WinPopupType) {
    stars->StopStarBurst();
    starLayer->SetActive(false);
}

// The offer and the total get a time so long that they in effect stay until taken.
double FreeGamesPopup::StaysFor(Slot::WinPopupType type) const {
    // A big win has no take button.
    return type == Slot::WinPopupType::BigWin ? UniversalWinPopup::StaysFor(type) : 1e30;
}

void FreeGamesPopup::BringIn(Slot::WinPopupType type) {
    if (type != Slot::WinPopupType::FreeSpinTrigger) return Slot::UniversalWinPopup::BringIn(type);
    Tweens::Scale(*universalWinPopupRect, 1, offerGrowth).SetEase(Ease::OutBack);
}

Routine FreeGamesPopup::TakeAway(Slot::WinPopupType type) {
    if (type == Slot::WinPopupType::FreeSpinTrigger) {
        StopCount();
        co_await Tweens::Scale(*universalWinPopupRect, 0, offerShrink).SetEase(Ease::InCubic);
    } else if (type == Slot::WinPopupType::FreeSpinComplete) {
        // Unlike the offer, whose count is just stopped, the total has its count finished before
        // it fades.
        FinishCount();
        Node& shown = *popup;
        co_await Tweens::Fade(shown, 0, totalFade).SetEase(Ease::InOutSine);
        shown.SetActive(false);
        // The fade left the popup at zero; without this the next one would open invisible.
        shown.Require<CanvasGroup>().alpha = 1;
    } else {
        co_await Slot::UniversalWinPopup::TakeAway(type);
    }
}

FreeGames::FreeGames(const Slot::Client& client, FreeGamesPopup& popup, TransitionFilm& film,
                     const Slot::LayoutOptions& layout, Image& dusk, SlotBehaviour& board)
    : Slot::FreeSpinCounter(client, popup, film, layout), audio(client.audio), offer(popup), dusk(dusk), board(board) {
    dusk.GetNode().SetActive(false);
}

Routine FreeGames::Darken() {
    Image& cover = *dusk;
    cover.SetAlpha(0);
    cover.GetNode().SetActive(true);
    co_await Tweens::Fade(cover, 1, darkening).SetEase(Ease::Linear);
}

Routine FreeGames::Lighten() {
    co_await Tweens::Fade(*dusk, 0, darkening).SetEase(Ease::Linear);
    dusk->GetNode().SetActive(false);
}

Routine FreeGames::Announce(int spins) {
    co_await Darken();
    audio->Play("free-spins-music");
    co_await Wait(inTheDark);
    // Started but not awaited, so that the popup is already opening as the dark lifts; its end is
    // awaited after Lighten.
    RoutineHandle taken = StartRoutine(offer->ShowUniversalWinPopup(Slot::WinPopupType::FreeSpinTrigger, 0, spins));
    co_await Lighten();
    co_await taken;
    co_await RenewSymbols();
    // Reading the flag also clears it, so one lost link fails one round. It is tested before the
    // spin count and so decides which failure is reported.
    if (std::exchange(symbolTransitionCancelled, false))
        throw RoundFailure(RoundFailure::Kind::LinkLost, "the link was lost before the free games started");
    // Tested last: an offer of zero spins is still shown and taken before the round fails.
    if (spins < 1) throw RoundFailure(RoundFailure::Kind::Unusable, std::string(firstGameFailed));
}

Routine FreeGames::RenewSymbols() {
    // A board without this node skips the change, and Announce goes on.
    Node* window = board->GetNode().Find("Window");
    if (!window) co_return;
    symbolTransitionCancelled = false;
    // One sequence on the real clock, whatever the game's own time does meanwhile: the symbols fade out, a new board
    // comes in unseen, and it fades in; each half eases in and out.
    symbolTransition = Tweens::Sequence(this)
                           .Append(Tweens::Fade(*window, 0, symbolFade).SetEase(Ease::InOutSine))
                           .AppendCallback([this] { board->SetInitialMatrix(board->RandomMatrix()); })
                           .Append(Tweens::Fade(*window, 1, symbolFade).SetEase(Ease::InOutSine))
                           .SetRealTime();
    co_await symbolTransition;
    symbolTransition = {};
}

// Has an effect just while the symbols are changing. The flag goes up before the kill, so that
// Announce finds it set when its wait ends.
void FreeGames::CancelSymbolTransition() {
    if (!symbolTransition.IsActive()) return;
    symbolTransitionCancelled = true;
    symbolTransition.Kill();
    symbolTransition = {};
    // A sequence killed midway would leave the window partly or fully faded out.
    if (Node* window = board->GetNode().Find("Window")) window->GetOrAdd<CanvasGroup>().alpha = 1;
}

Routine FreeGames::Conclude(double totalWin, int) {
    co_await offer->ShowUniversalWinPopup(Slot::WinPopupType::FreeSpinComplete, totalWin);
    co_await Wait(boardShown);
    co_await Darken();
    co_await Wait(inTheDark);
    audio->Play("music");
    SetLook(false);
    board->SetInitialMatrix(board->RandomMatrix());
    // Raised while the cover is still dark, after the base look and a new board are in place, so
    // that listeners act before the board is seen again.
    onTaken.Raise(totalWin);
    co_await Lighten();
}

// Ends at once: no total, no fades, and onTaken is not raised. The cover is hidden too, in case a
// Darken had already begun.
void FreeGames::Drop() {
    dusk->GetNode().SetActive(false);
    SetLook(false);
    audio->Play("music");
}

} // namespace Platform::Games::SL_JAVU
