#pragma once

#include "kit/slot_client/Client.h"
#include "kit/slot_client/FreeSpins.h"
#include "kit/slot_client/UniversalWinPopup.h"
#include "kit/widgets/TransitionFilm.h"

namespace Kit::Slot {

/// Free spins that the universal popup announces and sums up, with a counter in the logo's place and the cue
/// "free-spins-music". The base game comes back behind the film.
class FreeSpinCounter : public FreeSpinPresenter {
public:
    FreeSpinCounter(const Client& client, UniversalWinPopup& popup, TransitionFilm& film,
                    const LayoutOptions& layout = {});

    Routine Announce(int spins) override;
    void ShowCount(int played, int total) override;
    Routine Conclude(double totalWin, int spinsUsed) override;

    /// "{0}" of "{1}" are played.
    std::string countText = "FREE GAME  {0}  OF  {1}";
    /// The look of free spins has come or gone: for a game that changes more than the logo.
    Event<bool> onLookChanged;

protected:
    /// Shows the count in the logo's place, or the logo again.
    void SetLook(bool isFree);

    Client client;

private:
    Ref<UniversalWinPopup> popup;
    Ref<TransitionFilm> film;
    Ref<Node> freeSpinCountContainer;
    Ref<Label> remainingFreeSpinsText;
};

} // namespace Kit::Slot
