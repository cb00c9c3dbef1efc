/*
 * Fills in the steps of the template's round for this game. ReadPayload stores the server's answer
 * in payload, and the later steps read their decisions from there: the reel stops with their zoom,
 * the features, the lines and the free spins. OnResultLaid clears what the previous spin left
 * before the reel hooks count board symbols and the features use the scatter rows. A spin that
 * triggers free spins keeps its round open in AfterRound, which then plays the whole run of free
 * spins before it returns.
 */
#include "SlotManager.h"

#include "kit/slot_manager/UIManager.h"

namespace Platform::Games::SL_BUVI {
namespace {

constexpr int defaultRollsCount = 3;
constexpr float anticipationHold = 1.3f;
constexpr float backgroundZoomScale = 1.15f;
// A landed board symbol grows to 1.5 in 0.3 s and settles at 1.28 in another 0.3 s, so it stays a
// little enlarged.
constexpr float landingScale = 1.5f;
constexpr float landingRestScale = 1.28f;
constexpr float landingStep = 0.3f;
constexpr float boardSymbolShowing = 3;
constexpr float TycoonChangeScale = 1.28f;
constexpr float RedTycoonSymbolScale = 1.28f;
// Seconds before the next free spin, indexed by Speed(). The reads go through at(), so a speed
// outside 0 to 2 throws instead of reading past the end.
constexpr std::array spinDelays{0.3f, 0.2f, 0.05f};

} // namespace

// The base is initialised before the members, so chosen.wins is read before chosen is moved into
// parts. After that only parts may be used.
SlotManager::SlotManager(const Managed::Client& client, Managed::Reels& reels, RoundParts chosen)
    : Managed::SlotManager(client, reels, *chosen.wins, {.leavesStakeShown = true}), parts(std::move(chosen)) {
    turboStopGap = 0;
}

// Must run before the first free spin, since OnRoundStart and PlayFeatures dereference
// parts.freeSpins without a check. The listener takes over the number of spins that the controls
// announce at the start.
void SlotManager::Attach(Managed::FreeSpinControls& freeSpins) {
    parts.freeSpins = freeSpins;
    freeSpins.onStarting.Add(this, [this](int spins) { freeSpinsRemaining = spins; });
}

void SlotManager::OnInit(const Json& message) {
    const InitFeatures init = ReadMessage<InitFeatures>(message);
    // A missing features block or bonus counts as 0 rolls, and anything below 1 falls back to the
    // default: 5 stays 5, while 0 or -2 becomes 3.
    const int given = init.features && init.features->checkersBonus ? init.features->checkersBonus->rollsCount : 0;
    rollsCount = given >= 1 ? given : defaultRollsCount;
}

void SlotManager::OnRoundStart() {
    isBonus = false;
    if (!isInFreeSpins) return;
    // The count drops before it is shown, so it tells how many spins are left after this one: with
    // 10 remaining, the first spin shows 9. The win shown beside it is still the total of the
    // spins before.
    parts.freeSpins->UpdateFreeSpinCount(--freeSpinsRemaining);
    client.ui->UpdateWin(_freeSpinsRoundWinTotal, false);
}

Managed::Wins SlotManager::ReadPayload(const Json& message) {
    payload = ReadMessage<Payload>(message);
    // The run's total comes from the server and is not added up here, so a repeated answer can't
    // count a win twice. An answer without freeGames leaves the last total standing.
    if (isInFreeSpins && payload.freeGames) _freeSpinsRoundWinTotal = payload.freeGames->totalWinCash;
    return {payload.winAmount, Managed::ToLineWins(payload.lineWins)};
}

void SlotManager::OnResultLaid() {
    reel3ScatterRow.reset();
    reel4ScatterRow.reset();
    _goldenTycoonPositions.clear();
    // The two halves of the ticket differ by reel. The rows kept here are where the trigger intro
    // joins them; a reel without a scatter leaves its row empty.
    for (const Cell cell : outcome.grid.FindSymbols(ScatterSymbolId)) {
        const float scale = reels->SymbolScale(ScatterSymbolId);
        if (cell.col == RightHalfReel) {
            reels->ShowPicture(cell, Assets::GetSprite("scatter-half/0"), scale);
            reel3ScatterRow = cell.row;
        } else if (cell.col == LeftHalfReel) {
            reels->ShowPicture(cell, Assets::GetSprite("scatter-half/1"), scale);
            reel4ScatterRow = cell.row;
        }
    }
    // Until its die shows what it multiplies by, the multiplier symbol passes for an ordinary one.
    for (const Cell cell : outcome.grid.FindSymbols(MultiplierSymbolId)) {
        const int shown = Random::Range(1, 9); // 1 to 8
        reels->ShowPicture(cell, Assets::GetSprite(fmt::format("symbol/{}", shown)),
                           reels->SymbolScale(MultiplierSymbolId), shown);
    }
    bonusSymbolCount = 0;
    bonusThresholdReached = false;
    // Taken anew for each result, because AfterReelStop returns the board and background to these
    // scales. They must be read while no zoom is in force, or the zoomed size would become the
    // resting one.
    boardRestScale = client.board->Scale().x;
    backgroundRestScale = parts.background->Scale().x;
}

// Running tweens are ended first, or an unfinished zoom in would go on pulling against the zoom
// out. With 0 seconds the scales are set at once.
void SlotManager::ZoomBoard(float boardScale, float backgroundScale, float seconds) {
    Tweens::Kill(*client.board);
    Tweens::Kill(*parts.background);
    if (seconds <= 0) {
        client.board->SetScale(boardScale);
        parts.background->SetScale(backgroundScale);
        return;
    }
    Tweens::Scale(*client.board, boardScale, seconds);
    Tweens::Scale(*parts.background, backgroundScale, seconds);
}

Routine SlotManager::BeforeReelStop(int reel) {
    // The count holds the board symbols of the reels already stopped, so two of them, even both on
    // reel 0, make the following reels hold. Once reached, the threshold lasts until the next
    // result is laid.
    if (!bonusThresholdReached && bonusSymbolCount > 1) bonusThresholdReached = true;
    // Decided again for each reel: a stop request or turbo during the spin drops the zoom for the
    // reels still to come. AfterReelStop reads the same flag, so it undoes only a zoom that was
    // started.
    playZoomThisReel = bonusThresholdReached && !IsStopRequested() && !IsTurboOn();
    if (!playZoomThisReel) co_return;
    const bool portrait = client.layout->IsPortrait();
    ZoomBoard(portrait ? bonusZoomScalePortrait : bonusZoomScaleLandscape, backgroundZoomScale, bonusZoomInDuration);
    if (reel < std::ssize(parts.reelBgs)) PlayFrames(*parts.reelBgs[std::size_t(reel)]);
    // Holds the reel for up to 1.3 s and lets go as soon as a stop is asked for.
    co_await WaitUntil([this] { return IsStopRequested(); }, anticipationHold);
}

Routine SlotManager::AfterReelStop(int reel) {
    if (playZoomThisReel) {
        // Read once, so that the zoom out and the wait below agree: a stopped reel snaps back and
        // isn't waited for, otherwise both take bonusZoomOutDuration.
        const bool stopped = IsStopRequested();
        ZoomBoard(boardRestScale, backgroundRestScale, stopped ? 0 : bonusZoomOutDuration);
        if (reel < std::ssize(parts.reelBgs)) {
            parts.reelBgs[std::size_t(reel)]->StopAnimation();
            parts.reelBgs[std::size_t(reel)]->GetNode().SetActive(false);
        }
        if (!stopped) co_await Wait(bonusZoomOutDuration);
    }
    // Only the symbols of the reel that has just stopped are enlarged and counted, so each counts
    // once per spin and is known before the next reel's BeforeReelStop.
    for (const Cell cell : outcome.grid.FindSymbols(BoardSymbolId)) {
        if (cell.col != reel || !reels->Has(cell)) continue;
        Node& picture = reels->ResultImage(cell);
        // The second step starts later, when the picture may already be gone, so the callback
        // holds a Ref and tests it instead of keeping the plain reference.
        Tweens::Scale(picture, landingScale, landingStep).OnComplete([picture = Ref(picture)] {
            if (picture) Tweens::Scale(*picture, landingRestScale, landingStep);
        });
        ++bonusSymbolCount;
    }
}

// The order matters: the board bonus sets isBonus, which keeps the win popup away at the end, and
// the golden change must have filled its positions before PresentWins hands them on. The popup is
// left to base-game spins with neither a bonus nor a trigger.
Routine SlotManager::PlayFeatures() {
    if (payload.checkersBonus && payload.checkersBonus->triggered) co_await PlayBoardBonus();
    if (isInFreeSpins) {
        parts.freeSpins->UpdateFreeSpinCount(freeSpinsRemaining);
        parts.freeSpins->UpdateFreeSpinTotalWin(_freeSpinsRoundWinTotal);
        co_await parts.features->PlayMagicDiceSequence(payload);
    }
    if (payload.isFreeSpinTriggered) co_await PlayFreeSpinTrigger();
    if (!isInFreeSpins && payload.goldenMultiplierApplied) co_await PlayGoldenChange();
    if (!isInFreeSpins && !isBonus && !payload.isFreeSpinTriggered) co_await PlayWinPopup();
}

// The caller has checked that payload.checkersBonus is there; it is dereferenced here without
// another test.
Routine SlotManager::PlayBoardBonus() {
    isBonus = true;
    TycoonWins& wins = *parts.wins;
    wins.SetOverlaysVisible(true);
    // Remembers which cells were set playing, so that exactly these are stopped before the
    // character enters. With none, the 3 s of showing are skipped too.
    std::vector<Cell> roulettePositions;
    for (const Cell cell : outcome.grid.FindSymbols(BoardSymbolId))
        if (reels->Has(cell)) {
            wins.PlaySymbol(cell, BoardSymbolId);
            roulettePositions.push_back(cell);
        }
    if (!roulettePositions.empty()) {
        co_await Wait(boardSymbolShowing);
        for (const Cell cell : roulettePositions) wins.StopSymbol(cell);
    }
    TycoonCharacter& character = *parts.character;
    character.SetCharacterOrientationState(CharacterAnimState::Normal);
    co_await character.PlayCharacterAnim("pop_left", false);
    co_await character.PlayCharacterAnim("action_left", false);
    co_await parts.bonusManager->PlayBonusRound(*payload.checkersBonus, rollsCount);
    // The award is counted onto the stake's figure as its popup is taken, and the lines' win after it.
    CountOntoStake(std::max(payload.checkersBonus->winInCash, 0.0));
    wins.SetOverlaysVisible(false);
}

Routine SlotManager::PlayFreeSpinTrigger() {
    _freeSpinsRoundWinTotal = 0;
    freeSpinsRemaining = payload.freeGames ? payload.freeGames->totalSpins : 0;
    if (payload.freeGames) {
        const std::vector<ScatterTriggerPosition>& positions = payload.freeGames->scatterTriggerPosition;
        // The row named by the server wins over the one found on the grid. If OnResultLaid found
        // row 1 and the server lists row 2 for that column, 2 is used; if it lists nothing for the
        // column, 1 stays.
        const auto rowOn = [&](int column, std::optional<int> fallback) -> std::optional<int> {
            const auto found = std::ranges::find(positions, column, &ScatterTriggerPosition::column);
            return found == positions.end() ? fallback : std::optional(found->row);
        };
        reel3ScatterRow = rowOn(RightHalfReel, reel3ScatterRow);
        reel4ScatterRow = rowOn(LeftHalfReel, reel4ScatterRow);
    }
    client.audio->Play("scatterTrigger");
    FreeSpinFeatures& features = *parts.features;
    co_await features.PlayScatterSymbolsCombineIntro(reel3ScatterRow, reel4ScatterRow);
    co_await features.PlayFreeSpinCharacterIntro();
    // The joined scatter symbols go on playing behind the character's intro and are stopped only
    // before the ticket sequence.
    features.StopScatterSymbolsCombineIntro();
    co_await features.PlayScatterTicketSequence(mainSlotFreeSpinOffsetX, false);
    // Comes last, so the controls hear of the free spins only when the whole intro has played.
    parts.freeSpins->OnFreeSpinsTriggered(freeSpinsRemaining);
}

Routine SlotManager::PlayGoldenChange() {
    TycoonWins& wins = *parts.wins;
    std::vector<Cell> changing;
    for (const Cell cell : outcome.grid.FindSymbols(TycoonSymbolId)) {
        if (!reels->Has(cell)) continue;
        wins.Cells().Play(cell, Assets::GetSprite("symbol/0"), TycoonChangeScale, "tycoon-change", false);
        // The result picture is hidden while the animation plays over it, or the plain symbol
        // would show behind it.
        reels->SetResultImageVisible(cell, false);
        changing.push_back(cell);
    }
    if (changing.empty()) co_return;
    client.audio->Play("tycoonChange");
    // All the animations were started together, so waiting for them in turn takes about as long as
    // the longest, not their sum.
    for (const Cell cell : changing) co_await UntilFinished(wins.WinAnimation(cell));
    for (const Cell cell : changing) {
        // The red picture is laid before StopSymbol makes the result visible again; the other way
        // round the plain tycoon would show first.
        reels->ShowPicture(cell, Assets::GetSprite("tycoon-red"), RedTycoonSymbolScale);
        wins.StopSymbol(cell);
        // Kept as column, then row, the order in which TycoonWins looks a cell up when it chooses
        // the red win animation.
        _goldenTycoonPositions.insert({cell.col, cell.row});
    }
}

Routine SlotManager::ShowPopup(Managed::WinPopupType type, double amount) {
    // Cleared before the popup opens, so a close that is reported at once isn't lost. There is one
    // flag for all popups, so only one may be waited for at a time.
    isPopupClosed = false;
    client.winPopup->ShowUniversalWinPopup(type, amount, autoSpins.IsAutoSpin(), [this] { isPopupClosed = true; });
    co_await WaitUntil([this] { return isPopupClosed; });
}

Routine SlotManager::PlayWinPopup() {
    // No type means that the win is too small for a popup at this bet: it gets only a sound, and a
    // win of 0 gets nothing.
    if (const auto type = Managed::GetWinPopupType(payload.winAmount, client.ui->CurrentTotalBet()))
        co_await ShowPopup(*type, payload.winAmount);
    else if (payload.winAmount > 0) client.audio->Play("normalSmallWin");
}

Routine SlotManager::PresentWins() {
    if (payload.lineWins.empty() || payload.isFreeSpinTriggered) co_return;
    // Must come before the lines are shown, as their animations and the combined amount read what
    // is set here.
    parts.wins->SetResult(payload, _goldenTycoonPositions);
    if (isInFreeSpins) {
        // The spin's end takes the server's balance without writing it: the count stands, the run's last one too.
        Managed::UIManager& ui = *client.ui;
        ui.UpdateBalance(ui.currentBalance + payload.winAmount, true);
        LeaveShown(ui.currentBalance + payload.winAmount, Managed::Shown::Counted);
    }
    // Free spins show the run's total so far, a base-game spin its own win.
    co_await ShowWinLineAnimation(isInFreeSpins ? _freeSpinsRoundWinTotal : payload.winAmount);
}

Routine SlotManager::AfterRound() {
    if (isInFreeSpins) co_return co_await PlayFreeSpinRound();
    if (!payload.isFreeSpinTriggered) co_return;
    // A trigger spin shows its win neither in a popup nor on its lines: the balance that holds it is shown instead.
    // It stands through free spins that win nothing on their lines, as each spin's end takes the server's balance
    // without writing it.
    if (payload.winAmount > 0) {
        client.ui->UpdateBalance(client.ui->currentBalance, false);
        LeaveShown(client.ui->currentBalance, Managed::Shown::Written);
    }
    // The round stays open until the free spins begin: no bet, stake or base-game spin comes between the trigger and
    // the spins it won. Auto play, also when it is switched on meanwhile, begins them without a tap.
    co_await WaitUntil([this] { return isInFreeSpins || autoSpins.IsAutoSpin(); });
    // Only auto play can have ended the wait here; a start by the player has already set
    // isInFreeSpins.
    if (!isInFreeSpins) {
        co_await Wait(spinDelays.at(std::size_t(Speed())));
        parts.freeSpins->BeginFreeSpinsFromAutoSpin();
    }
    // The start from auto play may not have taken effect; then the round ends without playing a
    // spin.
    if (!isInFreeSpins) co_return;
    // The first free spin is played here, without the delay and clean-up that PlayFreeSpinRound
    // puts before each later one.
    OnRoundStart();
    co_await PlaySpin();
    TakeServerBalance();
    co_await PlayFreeSpinRound();
}

Routine SlotManager::PlayFreeSpinRound() {
    // Each spin replaces payload, so the test reads the newest answer: the server ends the run,
    // not freeSpinsRemaining, which is only shown. If the first spin was also the last, the loop
    // is skipped and the ending plays directly.
    while (payload.isFreeSpinActive) {
        client.controls->ShowFreeSpinBetweenSpinsPlaceholder();
        co_await Wait(spinDelays.at(std::size_t(Speed())));
        co_await StandWhileLost();
        client.controls->HideStartButton();
        // The lines of the previous spin would otherwise keep looping over the reels of the next
        // one.
        winLines->StopWinLinesLoop();
        OnRoundStart();
        co_await PlaySpin();
        TakeServerBalance();
    }
    co_await EndFreeSpins();
}

Routine SlotManager::EndFreeSpins() {
    winLines->ResetOverlays();
    const double total = payload.freeGames ? payload.freeGames->totalWinCash : 0;
    if (total > 0) {
        const auto type = Managed::GetWinPopupType(total, client.ui->CurrentTotalBet());
        // Any positive total gets a popup: where the amount alone would earn none, BigWin is used.
        // A run that won nothing goes straight to the ticket sequence.
        co_await ShowPopup(type.value_or(Managed::WinPopupType::BigWin), total);
    }
    co_await parts.features->PlayScatterTicketSequence(0, true);
    parts.freeSpins->OnFreeSpinsEnded();
}

} // namespace Platform::Games::SL_BUVI
