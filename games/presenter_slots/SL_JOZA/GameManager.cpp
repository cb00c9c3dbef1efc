/*
 * Turns the server's init and spin messages into the game config and spin result that the shared
 * round works with, and bends that round where this game differs. ReadInit sets the free-game
 * rules and the scatter and bonus ids; ReadSpin converts each spin against the wallet and the
 * config, returning the win and board while the features go out through `found`. PresentResult
 * later reads the picks kept there to tell whether a win still needs its own sound.
 * PrepareNextRound raises a flag around the way into free games, and Controls reads it to block
 * the spin button.
 */
#include "GameManager.h"

#include "Features.h"

namespace Platform::Games::SL_JOZA {
namespace {

// The 10 games and the x3 are fixed words here, while the rules in play come from the init through
// SetFreeGameRules.
const Presenter::SymbolCardTexts symbolCardTexts{
    .wild = "Substitutes for all symbols except scatter (House) and bonus (Christmas Tree).",
    .scatter = "Pays on lines. 3 or more anywhere win 10 free games. Retriggers infinitely. Free-game wins are x3 "
               "except Christmas Gifts Bonus.",
    .bonus = "3 or more consecutive on any active payline, starting leftmost, starts Christmas Gifts Bonus."};

} // namespace

namespace InitDataConverter {

/// The pays of a symbol that the init gives none.
const Presenter::DefaultPayouts& GetChimneyHuntDefaultPayout() {
    // Each row is a symbol id with its pairs of count and pay, so five of symbol 3 give 500. The
    // wild (0) and the gift (2) have no row. Being static, the table is built once, and the
    // returned reference stays good.
    static const Presenter::DefaultPayouts table{{1, {{5, 500}, {4, 50}, {3, 5}, {2, 2}}},
                                                 {3, {{5, 500}, {4, 150}, {3, 40}, {2, 2}}},
                                                 {4, {{5, 400}, {4, 100}, {3, 25}, {2, 2}}},
                                                 {5, {{5, 200}, {4, 70}, {3, 20}}},
                                                 {6, {{5, 150}, {4, 50}, {3, 15}}},
                                                 {7, {{5, 125}, {4, 40}, {3, 10}}},
                                                 {8, {{5, 100}, {4, 30}, {3, 10}}},
                                                 {9, {{5, 75}, {4, 20}, {3, 5}}},
                                                 {10, {{5, 50}, {4, 15}, {3, 5}}}};
    return table;
}

Slot::GameConfig ConvertToGameConfig(const InitData& init) {
    return Presenter::ConvertToGameConfig(init.gameData, init.uiData, init.features.scatter,
                                          init.features.wildSubstitution, wildId, scatterId,
                                          GetChimneyHuntDefaultPayout());
}

Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config, Presenter::ResultFeatures& found) {
    Expect(response.payload.has_value(), "a payload");
    const ServerPayload& payload = *response.payload;
    // A total above 0 wins over `winAmount`: 12 and 5 give 12, 0 and 5 give 5. Two negative
    // amounts end as 0, so the balance worked out below never drops through a win.
    const double win = std::max(payload.totalWin > 0 ? payload.totalWin : payload.winAmount, 0.0);
    // Without a balance that the server could have sent, the win goes onto the balance that the stake left.
    const std::optional<double> sent = response.player ? response.player->balance : std::nullopt;
    Slot::SpinResult result{.resultMatrix = Presenter::ResultMatrix(payload.matrix, response.matrix, config.rowCount),
                            .winAmount = win,
                            .grandTotalWin = win,
                            .balance = sent && Presenter::IsValidBalance(*sent) ? *sent : currentBalance + win};
    // One list is taken whole and the two are never merged, so a line named in both is not shown
    // twice.
    result.winLines = Presenter::ConvertLineWins(payload.paylineWins.empty() ? payload.lineWins : payload.paylineWins,
                                                 config.reelCount, config.rowCount);
    // The payload's scatter hides the outer one completely; their fields are not mixed. Both sides
    // are const lvalues of one type, so this binds to the response without a copy.
    const std::optional<ServerScatter>& scatter = payload.scatter ? payload.scatter : response.scatter;
    // The scatter's pay joins after the line wins are assigned, as that assignment would wipe it.
    // It also makes `winLines` non-empty, which keeps PresentResult from treating the win as
    // lineless.
    if (scatter)
        if (std::optional<WinLine> pay = Presenter::ScatterPay(*scatter, config.scatterSymbolId, config.reelCount))
            result.winLines.push_back(std::move(*pay));
    if (scatter) {
        found.freeGamesTriggered = scatter->freeGamesTriggered;
        found.spinsAwarded = scatter->spinsAwarded;
    }
    // The free games left, which a count of none (or none given) leaves to the scatter's award; below none is none.
    const int remaining = payload.freeSpinsRemaining != 0 ? payload.freeSpinsRemaining
                          : found.freeGamesTriggered      ? found.spinsAwarded
                                                          : 0;
    // With 7 left the result is 7; with 0 left and a trigger of 10 it is 10; with -1 left it is 0
    // even on a trigger, because -1 is not 0 and so skips the award.
    found.serverSpinsRemaining = std::max(remaining, 0);
    // The flag, the record and its own trigger must all agree; otherwise the picks stay as the
    // caller passed them. The order matters too, since the record is tested before it is read.
    if (payload.giftsBonusActive && payload.christmasGifts && payload.christmasGifts->triggered) {
        found.bonusPicks = payload.christmasGifts->pickCount;
        found.bonusPrizes = payload.christmasGifts->giftCount;
    }
    // These go over as sent, without the choice and the floor at 0 that shaped `win`.
    found.gameWin = payload.gameWin;
    found.featureWin = payload.featureWin;
    found.totalWin = payload.totalWin;
    return result;
}

} // namespace InitDataConverter

namespace {

Slot::RoundOptions Rules() {
    Slot::RoundOptions rules = Presenter::StandardRules();
    // A free game stops early like any other spin.
    rules.stopsInFreeSpins = true;
    // A round that names lines shows them, whatever it won.
    rules.showsLinesWithoutWin = true;
    // A reel more than the board's is passed over.
    rules.passesOverExtraReels = true;
    return rules;
}

} // namespace

// The parameter hides the member of the same name and is moved from here, so code in the body that
// needs the paytable must say `this->paytable`.
GameManager::GameManager(const Slot::Client& client, Presenter::SlotView& reels, Slot::WinPopup& winPopup,
                         Presenter::Paytable paytable)
    : Presenter::GameManager(client, reels, winPopup, Rules()), paytable(std::move(paytable)) {
    takeShowsBalance = true;
    cardTexts = symbolCardTexts;
}

Slot::ControlState GameManager::Controls() const {
    // Nothing turns from the trigger to Start: the spin button stands, blocked, under the card and Start.
    if (isAnnouncingFreeGames) return {Slot::ControlState::Shown::Spin, false};
    return Presenter::GameManager::Controls();
}

Task<bool> GameManager::PrepareNextRound(Slot::SpinResult finished) {
    struct Clears {
        bool& flag;
        ~Clears() { flag = false; }
    };
    // A retrigger inside free games leaves the flag down, so the controls stay with the base. The
    // trigger is read before `finished` is moved away below.
    isAnnouncingFreeGames = !runs.IsInFreeSpins() && finished.freeSpinData.isTriggered;
    // Also when the round is dropped on the way.
    const Clears clears{isAnnouncingFreeGames};
    // Awaiting here keeps this frame, and `clears` with it, alive until the base is done. Handing
    // back the base's task without waiting would drop the flag at once.
    co_return co_await Presenter::GameManager::PrepareNextRound(std::move(finished));
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const auto init = ReadMessage<InitData>(message);
    Expect(init.player.has_value(), "a player");
    Slot::GameConfig config = InitDataConverter::ConvertToGameConfig(init);
    const FreeGamesFeature& games = init.features.freeGames;
    SetFreeGameRules(games.spinsAwarded, games.retriggerSpins, games.winMultiplier);
    // Both ids are taken before the config is moved into the return value.
    scatterSymbolId = config.scatterSymbolId;
    bonusSymbolId = init.features.christmasGiftsBonus.bonusSymbolId.value_or(giftId);
    slotView->anticipatedSymbols = {scatterSymbolId, bonusSymbolId};
    KeepDescriptions(init.uiData);
    // A player without a balance starts at 0, whereas a missing player has already thrown.
    return {std::move(config), init.player->balance.value_or(0), init.jackpotData.values};
}

void GameManager::OnInitialized() {
    paytable.ShowLineCount(gameConfig.paylineCount);
    // The init tells of no open feature: every init starts afresh.
    StartAfresh();
}

void GameManager::OnBetChanged() { paytable.Update(gameConfig, wallet.BetAmount()); }

Slot::SpinResult GameManager::ReadSpin(const Json& message, Presenter::ResultFeatures& found) {
    return InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(message),
                                                                wallet.Balance(), gameConfig, found);
}

Routine GameManager::LandReels(Matrix matrix) {
    // The count follows the await, so it cannot change while the reels still turn. The presenter
    // is optional, hence the test.
    co_await Presenter::GameManager::LandReels(std::move(matrix));
    if (freeGames) freeGames->ShowHeldCount();
}

Routine GameManager::PresentResult() {
    // The case is settled before the base's showing is awaited, so later changes to the round's
    // state cannot alter it. A win of 5 with no lines, trigger or picks counts as lineless; a win
    // of 0 does not.
    const Slot::SpinResult result = *lastResult;
    // Free games and a gift pick tell their own wins.
    const bool lineless = result.winAmount > 0 && result.winLines.empty() && !result.freeSpinData.isTriggered &&
                          Features().bonusPicks <= 0;
    co_await Presenter::GameManager::PresentResult();
    if (!lineless) co_return;
    slotView->sound->PlayNormalWin();
    co_await Wait(1.5f);
}

} // namespace Platform::Games::SL_JOZA
