#pragma once

#include "kit/presenter_slot/Round.h"
#include "kit/presenter_slot/Screens.h"

namespace Kit::Presenter {

/// What a game's way into free games and out of them stands on: the client, the game's sounds, the reels, the round
/// that it presents for, and the free games' counter, which the game builds with its own name and caption and which
/// `ShowCount` writes. A game gives the announcement, the end and `CancelImmediate`.
class FreeSpinPresenter : public Slot::FreeSpinPresenter {
public:
    void ShowCount(int played, int total) override;
    /// Ends whatever shows at once, for an init that starts afresh.
    virtual void CancelImmediate() = 0;

    Ref<GameManager> game;

protected:
    FreeSpinPresenter(const Slot::Client& client, SlotView& reels)
        : client(client), sound(AudioManager::Of(*client.audio)), reels(reels) {}

    Slot::Client client;
    AudioManager& sound;
    Ref<SlotView> reels;
    GameCounter counter;
};

/// The round presents its free games through `presenter`, which ends what it shows whenever the round starts afresh.
void PresentFreeGames(GameManager& round, FreeSpinPresenter& presenter);

} // namespace Kit::Presenter
