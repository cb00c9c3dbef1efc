#pragma once

#include "kit/buffer_reels/BufferReels.h"
#include "kit/slot_client/Client.h"
#include "kit/slot_client/GameManager.h"
#include "kit/slot_client/RoundOptions.h"

namespace Kit {

/// The session of the ways games on these reels: the empty namespace kept, a 3 s connect, entered after every init,
/// left at once, the reconnection popup from the first missed answer, and the sent messages not logged; the window's
/// focus heard through the interface, and focus back after the background limit showing the disconnection popup
/// again. `tag` names the game in its warnings, as "SL-KOMZ".
SessionOptions BufferRowSession(std::string_view tag);

/// The session of the line games on these reels: launch data with empty parts falls back to the settings and the same
/// data again keeps the link, a 3 s connect, entered after every init, a wait of 0.5 s of real time on leaving, the
/// pings from the init with the reconnection popup from the first missed answer, the sent messages not logged, and the
/// line of a renewed link. `backgroundTimeout` is the game's own warning.
SessionOptions BufferRowLineSession(std::string backgroundTimeout);

/// The controls' sounds of the games on these reels: a spin's start is heard as the reels' own loop alone, and the stop
/// press and the end of autoplay play "spin-button", the sound of the spin button's actions.
Slot::InterfaceSounds BufferRowSounds();

/// What their clients share: amounts in "0.00", the ways count under the caption "WAYS", the sound panel that swells to
/// 1.5 as it closes, `BufferRowSounds`, the disconnection text, and `BufferRowSession`. Each game adds its sounds,
/// layout and card.
Slot::ClientOptions BufferRowClientOptions(std::string_view tag);

/// Builds such a client, with the caption under the ways count and the standard guide; with
/// `FocusSource::ApplicationViaGame`, the window's focus handed to the interface (`FocusThrough`).
Slot::Client BuildBufferRowClient(Node& root, const Slot::ClientOptions& options);

/// The round that these games share: the stake bet x divisor, a 0.1 s quick spin, the least spin of the speed the spin
/// started at, wins only with lines, big wins as multiples of the stake 1.5 s after the cells and without a cue of
/// their own, autoplay counted at a round's end, free games one after the other, the win read-out kept past them. Each
/// game changes what differs.
Slot::RoundOptions BufferRowRules(double bigWinThreshold);

/// The round of a game on these reels, whose spin request carries the bet index alone.
class BufferRowGameManager : public Slot::GameManager {
public:
    // Free games, as `BufferRowFreeGames` hands them to the round; by default it shows nothing of them.

    /// A result has triggered them. Ends when the announcement is taken.
    virtual Routine AnnounceFreeGames(int) { co_return; }
    virtual void ShowFreeGamesCount(int, int) {}
    /// Ends when the base game is back.
    virtual Routine ConcludeFreeGames(double, int) { co_return; }

protected:
    /// The walk over the wins waits while a big win celebrates, so that the popup's amount stands alone.
    BufferRowGameManager(const Slot::Client& client, BufferReels& reels, Slot::WinPopup& winPopup,
                         Slot::RoundOptions options);

    Json SpinPayload() const override { return {{"betIndex", wallet.BetIndex()}}; }
    /// Drawn from every symbol of the init but the wild and the scatter, which only the server's answers place.
    Matrix StartMatrix() const override;

    /// While a feature holds the lock, the doors of the menu stay shut: the settings, rules, guide and sound panels'
    /// open buttons. The bet buttons follow the round's controls.
    void LockFeatureButtons(bool locked) const;
};

/// The free games of a round that shows them in its own steps: the round's presenter, set once the round stands
/// (`game.freeSpinPresenter = root.Add<BufferRowFreeGames>(game)`).
class BufferRowFreeGames final : public Slot::FreeSpinPresenter {
public:
    explicit BufferRowFreeGames(BufferRowGameManager& round) : round(round) {}

    Routine Announce(int spins) override { return round->AnnounceFreeGames(spins); }
    void ShowCount(int played, int total) override { round->ShowFreeGamesCount(played, total); }
    Routine Conclude(double totalWin, int spinsUsed) override { return round->ConcludeFreeGames(totalWin, spinsUsed); }

private:
    Ref<BufferRowGameManager> round;
};

} // namespace Kit
