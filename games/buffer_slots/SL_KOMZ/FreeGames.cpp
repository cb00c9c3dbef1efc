// The free games: the trigger, each free game with its frames, and the end with its prizes.

#include "GameManager.h"

#include "engine/base/Multiples.h"

namespace Platform::Games::SL_KOMZ {
namespace {

constexpr float featureCompleteHold = 1;
constexpr float frameOnlyHold = 0.5f;
constexpr float nothingHold = 0.5f;
constexpr float winCountUpDuration = 1;

} // namespace

Routine GameManager::PlayFreeGamesTrigger() {
    // A copy, as the routine waits several times below. Without an award it falls back to default
    // data.
    const FreeGamesData awarded = award.value_or(FreeGamesData{});
    buffer->Wins().LoopSymbolCells(features.freeSpinsSymbolId);
    co_await views.popups->ShowGamesAwarded(awarded.totalAwarded);
    co_await views.freeGames->PlayTransition([this, awarded] {
        buffer->Wins().ClearWinPresentation();
        buffer->useFreeGamesFiller = true;
        freeSpinsRoundWin = 0;
        // The base against which `PlayFreeGame` measures a retrigger.
        freeGamesTotalAwarded = awarded.totalAwarded;
        freeGamesShownRemaining = awarded.remaining;
        views.freeGames->ShowFreeGamesLook(true);
        views.freeGames->ShowRemaining(awarded.remaining);
        // A count still running would write over the 0 set next.
        winCount.Kill();
        client.ui->UpdateWinDisplay(0);
        client.audio->Play("free-spins-music");
    });
    co_await views.frames->ShowFrames(awarded.frameLevels);
    // One press starts the chain, also when autoplay ran before the trigger.
    co_await start.Await();
}

// The amount to celebrate, or 0 for none. Orange hit cash counts at whatever size and comes before
// the line win, which must reach the threshold multiple of the total pay.
double GameManager::FreeGameBigWinAmount(const Slot::SpinResult& result, const FreeGamesData& game) const {
    if (game.orangeHitCash > 0) return game.orangeHitCash;
    const double totalPay = GetTotalPay();
    if (result.winAmount > 0 && ReachesMultiple(result.winAmount, BigWinMultiplierThreshold, totalPay))
        return result.winAmount;
    return 0;
}

Routine GameManager::PlayFreeGame() {
    // `lastResult` must be set before this runs. It is copied, like the block below, so the waits
    // cannot change the figures midway.
    const Slot::SpinResult result = *lastResult;
    if (!block) {
        Log::Error("[GameManager] A free game's result carried no freeGames block — ending the round.");
        co_return;
    }
    const FreeGamesData game = *block;
    std::vector<int> hitCells;
    bool framesChanged = false;
    for (const FrameChange& change : game.changes) {
        if (change.IsOrangeHit()) hitCells.push_back(change.cell);
        else framesChanged = true;
    }
    if (framesChanged) co_await views.frames->ApplyChanges(game.changes);
    if (!hitCells.empty()) {
        // Done before the orbs open, so the symbols in those cells do not show behind them.
        buffer->Wins().KeepCellsHidden(hitCells);
        co_await views.frames->RevealHits(game.changes);
    }
    // The second argument is the win as a multiple of the total pay: 50 on a pay of 2 gives 25.
    // The floor of 0.01 keeps a pay of 0 from dividing.
    if (const double amount = FreeGameBigWinAmount(result, game); amount > 0)
        co_await views.bigWin->ShowBigWin(amount, amount / std::max(GetTotalPay(), 0.01));

    const double won = result.winAmount + game.orangeHitCash;
    if (won > 0) {
        // Counts from the old total, so it must come before the sum is added.
        CountWinDisplay(freeSpinsRoundWin, freeSpinsRoundWin + won, winCountUpDuration);
        freeSpinsRoundWin += won;
    }
    if (result.winAmount > 0 && !result.winLines.empty()) {
        co_await reels->ShowWins(result.winLines, {.isUnattended = true});
    } else {
        float hold = framesChanged ? frameOnlyHold : nothingHold;
        // Cash without winning lines has no win show to fill the time, so the hold grows from 0.5
        // to 1 and the count can finish.
        if (won > 0) hold = std::max(hold, winCountUpDuration);
        co_await Wait(hold);
    }

    // A retrigger is what the server's total has grown by.
    const int added = game.totalAwarded - freeGamesTotalAwarded;
    // A total of 0 leaves the known one in place; otherwise the next real total would look like a
    // whole new award. Going from 10 to 15 adds 5.
    if (game.totalAwarded > 0) freeGamesTotalAwarded = game.totalAwarded;
    if (added >= 1) {
        buffer->Wins().LoopSymbolCells(features.freeSpinsSymbolId);
        co_await views.popups->ShowGamesAwarded(added);
        buffer->Wins().ClearWinPresentation();
        views.freeGames->ShowRemaining(freeGamesShownRemaining + added);
    }
    // The server's figure replaces the local one, whatever was shown above.
    freeGamesShownRemaining = game.remaining;
}

Routine GameManager::PlayFreeGamesEnd() {
    const std::optional<FreeGamesData> last = block;
    isPlayingFreeGames = false;
    views.freeGames->ShowFeatureComplete();
    co_await Wait(featureCompleteHold);

    std::vector<EndPrize> prizes = last ? last->endPrizes : std::vector<EndPrize>{};
    // The sort divides by this, so it must not be 0.
    const int reelCount = gameConfig.reelCount > 0 ? gameConfig.reelCount : 5;
    // Lowest level first, then reel by reel from the left and down each reel. With 5 reels, cell 7
    // (reel 2, row 1) comes before cell 3 (reel 3, row 0) at the same level.
    std::ranges::sort(prizes, {}, [reelCount](const EndPrize& prize) {
        return std::tuple(prize.level, prize.cell % reelCount, prize.cell / reelCount);
    });
    std::vector<int> cells;
    for (const EndPrize& prize : prizes) cells.push_back(prize.cell);
    buffer->Wins().ClearWinPresentation();
    buffer->Wins().SetCellsHidden(cells);
    // Takes the frames away before the orbs pop in; called later, it would remove the orbs too.
    views.frames->ResetAll();
    if (!prizes.empty()) {
        views.freeGames->PopInTotalPrize();
        co_await views.frames->PopInOrbs(prizes);
    }
    double prizeSoFar = 0;
    for (const EndPrize& prize : prizes) {
        prizeSoFar += prize.cash;
        freeSpinsRoundWin += prize.cash;
        // The sums are captured by value, so each callback shows the totals as of its own prize:
        // prizes of 5 and 3 count to 5 and then to 8. The count lasts as long as the hold, so it
        // is over before the next orb opens.
        co_await views.frames->RevealOrb(prize, [this, prizeSoFar, box = freeSpinsRoundWin] {
            views.freeGames->CountTotalPrizeTo(prizeSoFar, views.frames->PrizeHold());
            winCount.Kill();
            client.ui->UpdateWinDisplay(box);
        });
    }
    if (last) {
        // Half a cent of slack absorbs rounding in the sums. Beyond that a warning is logged, and
        // the server's total is used in either case.
        if (std::abs(freeSpinsRoundWin - last->totalWin) > 0.005)
            Log::Warning("[GameManager] Free games: the win box reached {0} but the server's total is {1} — showing "
                         "the server's.",
                         FormatNumber(freeSpinsRoundWin, "0.00"), FormatNumber(last->totalWin, "0.00"));
        freeSpinsRoundWin = last->totalWin;
    }
    winCount.Kill();
    client.ui->UpdateWinDisplay(freeSpinsRoundWin);
    co_await views.popups->ShowCongratulations(freeSpinsRoundWin);

    co_await views.freeGames->PlayTransition([this] {
        views.popups->HideImmediate();
        views.frames->ResetAll();
        views.freeGames->ShowFreeGamesLook(false);
        buffer->useFreeGamesFiller = false;
        if (!triggerMatrix.empty()) buffer->RestoreBoard(triggerMatrix);
        // Released before `DisplayBalance()` is called, so the figure is taken with the hold gone.
        balanceHeld = false;
        client.ui->UpdateBalanceDisplay(DisplayBalance());
        client.audio->Play("music");
    });
    // Cleared only after the transition, whose callback still needs the matrix to restore the
    // board.
    triggerMatrix.clear();
    award.reset();
    freeSpinsRoundWin = 0;
    freeGamesTotalAwarded = 0;
    freeGamesShownRemaining = 0;
    LockFeatureButtons(false);
}

} // namespace Platform::Games::SL_KOMZ
