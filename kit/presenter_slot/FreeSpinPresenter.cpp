#include "kit/presenter_slot/FreeSpinPresenter.h"

namespace Kit::Presenter {

void PresentFreeGames(GameManager& round, FreeSpinPresenter& presenter) {
    presenter.game = round;
    round.freeSpinPresenter = presenter;
    round.cancelPresentation = [presenter = Ref(presenter)] { presenter->CancelImmediate(); };
}

} // namespace Kit::Presenter
