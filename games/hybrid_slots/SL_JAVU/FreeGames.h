#pragma once

#include "SlotBehaviour.h"
#include "StarFountain.h"
#include "kit/slot_client/FreeSpinCounter.h"

namespace Platform::Games::SL_JAVU {

using namespace Kit;

/// The popups of the free games: their offer grows to its size with a small bounce and shrinks away as it is taken,
/// and their total, taken, shows whole and fades out. Both wait for their take however long it takes, and each opens
/// with one burst of stars, which has flown by the time it has stood for 2.2 s.
class FreeGamesPopup final : public Slot::UniversalWinPopup {
public:
    static constexpr float offerGrowth = 0.5f, offerShrink = 0.5f, totalFade = 1;

    static FreeGamesPopup& Build(Node& parent, GameAudio& audio, Slot::UniversalPopupOptions options);
    FreeGamesPopup(Node& popup, GameAudio& audio, Slot::UniversalPopupOptions options);

private:
    void PlayStars(Slot::WinPopupType type) override;
    void StopStars(Slot::WinPopupType type) override;
    double StaysFor(Slot::WinPopupType type) const override;
    void BringIn(Slot::WinPopupType type) override;
    Routine TakeAway(Slot::WinPopupType type) override;

    Ref<StarFountain> stars;
};

/// Free games as the template counts and sums them up. Their offer comes out of the dark to their own music, and
/// once it is taken the symbols fade out and come back anew. Their total, once taken, fades from the board, which
/// shows for a moment before the dark comes; in the dark the base game comes back with its music, new symbols and the
/// balance that the free games held, and the controls wake when the dark has gone. The win display keeps the total
/// until the next spin.
class FreeGames final : public Slot::FreeSpinCounter {
public:
    static constexpr float darkening = 2, inTheDark = 1, symbolFade = 1;
    /// How long the board shows between the total and the dark.
    static constexpr float boardShown = 0.25f;
    /// Why the round fails when an award leaves no game to play.
    static constexpr std::string_view firstGameFailed = "The first Free Game could not be started.";

    /// `dusk` covers the stage under the popup.
    FreeGames(const Slot::Client& client, FreeGamesPopup& popup, TransitionFilm& film,
              const Slot::LayoutOptions& layout, Image& dusk, SlotBehaviour& board);

    Routine Announce(int spins) override;
    Routine Conclude(double totalWin, int spinsUsed) override;
    /// Free games that a failed round dropped: the base game's look and music come back at once.
    void Drop();
    /// A lost link during the symbols' fade ends it where it stands: the symbols show whole again with those they
    /// showed, and the free games are not started.
    void CancelSymbolTransition();

    /// With the free games' total win.
    Event<double> onTaken;

private:
    Routine RenewSymbols();
    Routine Darken();
    Routine Lighten();

    Ref<GameAudio> audio;
    Ref<FreeGamesPopup> offer;
    Ref<Image> dusk;
    Ref<SlotBehaviour> board;
    Tween symbolTransition;
    bool symbolTransitionCancelled = false;
};

} // namespace Platform::Games::SL_JAVU
