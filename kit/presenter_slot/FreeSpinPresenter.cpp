#include "kit/presenter_slot/FreeSpinPresenter.h"

namespace Kit::Presenter {

void FreeSpinPresenter::ShowCount(int played, int total) {
    // Free games taken back count those that their run played before, which only the round knows.
    if (game && game->runs.IsInFreeSpins()) {
        const FreeGameRound& round = game->FreeGames();
        if (round.totalSpins > total) {
            played += round.totalSpins - total;
            total = round.totalSpins;
        }
    }
    counter.Show(played, total);
}

void PresentFreeGames(GameManager& round, FreeSpinPresenter& presenter) {
    presenter.game = round;
    round.freeSpinPresenter = presenter;
    round.cancelPresentation = [presenter = Ref(presenter)] { presenter->CancelImmediate(); };
}

} // namespace Kit::Presenter
