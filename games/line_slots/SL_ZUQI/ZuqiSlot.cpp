/*
 * Runs a three-column, five-row line slot through its rounds and its free-spin run. ReadResult
 * checks the server's message and keeps payload and features as members; PlaceResult lays the
 * symbols out, StopReel lands the columns, and Tail reads those members again to show wins. A
 * trigger in Tail starts FreeSpin as a separate routine, which calls StartSlots for each spin and
 * waits for the round to end. Wins play on their own routine handles, so ClearWins can cut them
 * off while the run goes on. During free spins the middle column comes from a separate wild reel.
 */
#include "ZuqiSlot.h"

namespace Platform::Games::SL_ZUQI {
namespace {

constexpr int rows = 5;
constexpr int columns = 3;
// Index of the column that the wild reel covers. The wild reel itself has a single column, so
// there the same cells are addressed with column 0.
constexpr int middle = 1;
constexpr float anticipationExtraSpinDuration = 1.5f;
constexpr float paylineAllTogetherDuration = 1.5f;
constexpr float paylineHoldDuration = 1.5f;
constexpr float firstFreeSpinLead = 2;
constexpr float freeSpinDelay = 2;
constexpr float specialReelSwapDelay = 2.3f;
constexpr float columnGap = 0.2f;
constexpr float scatterTriggerScale = 1.5f;
constexpr float scatterTriggerSpeed = 30;

} // namespace

// Position and scale are set once per call and don't track the logo afterwards, so call this just
// before each spin win plays.
void SpinWinPlace::Follow() const {
    const bool beside = freeSpinsLogo->IsActive();
    place->SetPosition(beside ? besideLogo : overTitle);
    place->SetScale(Vec2{1, 1} * (beside ? besideScale : 1.0f));
}

// Each helper keeps a reference to this slot and overrides one stage of the round. Inside the body
// the name parts means the moved-from parameter, not the member.
ZuqiSlot::ZuqiSlot(const Cabinet& cabinet, SlotOptions options, ZuqiParts parts)
    : SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    awards = std::make_unique<Awards>(*this);
}

// Puts the scene into its base-game state. Seeding placed with the initial matrix gives
// PlaceResult a middle column to keep.
void ZuqiSlot::Awake() {
    SlotBehaviour::Awake();
    controls.Turbo_Button->GetNode().SetActive(false);
    SwapSpecialReel(false);
    parts.FreeSpinSlotMachine->SetActive(false);
    parts.LastReelGlow->SetActive(false);
    placed = this->options.initialMatrix;
}

void ZuqiSlot::Bets::ReadFeatures(const Json& init) {
    slot.gameData = ReadMessage<ZuqiGameData>(init["gameData"]);
    slot.paySymbols = ReadMessage<std::vector<PaySymbol>>(init["uiData"]["paylines"]["symbols"]);
    slot.parts.paytable->InitialiseUI(slot.paySymbols);
}

void ZuqiSlot::Bets::ShowFirstTexts() {
    // The start-up symbols play their frames, all but the scatters, which stand still until a spin lands them.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (SymbolCell& cell = slot.reels->At({row, column}); cell.Id() == scatter) cell.StopAnimation();
    slot.parts.lines->SetLines(slot.initialData.gameData.lines);
    slot.StartRoutine(slot.PlayIntro());
}

// The reels pop in under the free-spin frame, which fades; only then do the buttons come alive.
Routine ZuqiSlot::PlayIntro() {
    SetGameInputLocked(true);
    Node& frame = *parts.FreeSpinSlotMachine;
    CanvasGroup& fade = frame.GetOrAdd<CanvasGroup>();
    fade.alpha = 1;
    frame.SetActive(true);
    co_await parts.content->PlayContentPop();
    co_await Tweens::Fade(fade, 0, 0.4f).SetEase(Ease::OutQuad);
    frame.SetActive(false);
    fade.alpha = 1;
    SetGameInputLocked(false);
}

void ZuqiSlot::Bets::RefreshPays() { slot.parts.paytable->SetBet(TotalBet()); }

// The server's count wins when it is positive; otherwise the line list is counted. With totalLines
// 0 and 20 lines listed, the result is 20.
int ZuqiSlot::Bets::LineCount() const {
    return slot.gameData.totalLines > 0 ? slot.gameData.totalLines : int(slot.initialData.gameData.lines.size());
}

SpinResult ZuqiSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    payload = ReadMessage<SpinPayload>(message["payload"]);
    features = Required<SpinFeatures>(message, "features");
    const int lineCount = int(initialData.gameData.lines.size());
    // Line indices are checked against the list sent at start-up, because later steps use them to
    // look up paylines. With 20 lines, 0 to 19 pass and 20 is refused.
    for (const Win& win : payload.wins) {
        Expect(win.line >= 0 && win.line < lineCount, "a known line");
        Expect(win.positions.size() <= columns, "a line's columns");
        read.wins.push_back({.line = win.line, .positions = win.positions});
    }
    Expect(features.freeSpin.count >= 0 && payload.freeSpinsRemaining >= 0, "a count of free spins");
    read.freeSpin = features.freeSpin;
    read.jackpot = features.jackpot;
    return read;
}

// The routines stop before the displays are skipped, so that none of them resumes and shows its
// win again. The free-spin run's own routine isn't among the four stopped here.
void ZuqiSlot::Lines::ClearWins() {
    slot.PaylineRoutine.Stop();
    slot.spinWinRoutine.Stop();
    slot.bigWinRoutine.Stop();
    slot.bonusWinRoutine.Stop();
    slot.parts.spinWin->Skip();
    slot.parts.celebrations->Skip();
    slot.parts.lines->DisableFrameHideLayout();
    slot.parts.lines->ResetPayoutLines();
    slot.parts.special->StopAnimations();
    LinesOf::ClearWins();
}

Routine ZuqiSlot::ReelSteps::StartReels() {
    if (!slot.IsFreeSpin()) co_return co_await ReelsOf::StartReels();
    // The wild reel first, and on the first free spin two seconds ahead of the others, which then start together with
    // the stop.
    slot.parts.special->StartReel(0);
    if (slot._isFirstFreeSpin) co_await Wait(firstFreeSpinLead);
    slot.controls.StopSpin_Button->GetNode().SetActive(true);
    slot.audio->PlayWLAudio("spin");
    slot.audio->Play("specialReel");
    for (int column = 0; column < columns; ++column) slot.reels->StartReel(column);
}

// In free spins the result's middle column goes to the wild reel, while the base middle column
// keeps its earlier symbols and so looks unchanged when it returns. The other two columns take the
// new result.
void ZuqiSlot::ReelSteps::PlaceResult() {
    SymbolGrid shown = slot.result.matrix;
    if (slot.IsFreeSpin()) {
        SymbolGrid wildReel;
        for (int row = 0; row < rows; ++row) {
            wildReel.push_back({slot.result.matrix.at(row).at(middle)});
            if (!slot.placed.empty()) shown.at(row).at(middle) = slot.placed.at(row).at(middle);
        }
        slot.parts.special->Show(wildReel);
    }
    slot.reels->Show(shown);
    // The moved-from grid must not be read below this line; the remaining steps use the result's
    // matrix.
    slot.placed = std::move(shown);
    // Undoes the enlargement that PlayFreeSpinTrigger gives to the scatters.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) slot.reels->At({row, column}).GetNode().SetScale(1);
    TiltEdgeRows(*slot.reels, slot.result.matrix, {.blank = blank});
    slot.anticipationColumn = slot.AnticipationColumn();
    slot.lastColumnPunched = false;
}

// Skips the first and last rows, so only rows 1 to 3 count towards a column's scatters.
int ZuqiSlot::InnerScatters(int column) const {
    int count = 0;
    for (int row = 1; row < rows - 1; ++row) count += result.matrix.at(row).at(column) == scatter;
    return count;
}

// The column at which the scatters of the inner rows, counted from the left, reach three.
int ZuqiSlot::AnticipationColumn() const {
    if (IsFreeSpin()) return -1;
    int total = 0;
    for (int column = 0; column < columns; ++column)
        if ((total += InnerScatters(column)) >= 3) return column;
    return -1;
}

Routine ZuqiSlot::LandColumn(int column) {
    reels->StopReel(column);
    // Once the player has asked for a quick stop the gap drops to zero and the columns land
    // without the 0.2 second spacing.
    co_await Wait(StopSpinToggle ? 0 : columnGap);
}

Routine ZuqiSlot::ReelSteps::StopReel(int column) {
    if (slot.IsFreeSpin() && column == middle) {
        slot.audio->StopSource("special");
        slot.parts.special->StopReel(0);
    }
    // This column spins 1.5 seconds longer, and its glow goes out after it has landed. Column 0
    // has no glow but still gets the zoom and the wait.
    if (column == slot.anticipationColumn) {
        Node* glow = column == middle        ? slot.parts.MiddleReelGlow.Get()
                     : column == columns - 1 ? slot.parts.LastReelGlow.Get()
                                             : nullptr;
        if (glow) glow->SetActive(true);
        slot.parts.content->StartAnticipationZoom(anticipationExtraSpinDuration);
        co_await Wait(anticipationExtraSpinDuration);
        co_await slot.LandColumn(column);
        if (glow) glow->SetActive(false);
    } else {
        co_await slot.LandColumn(column);
        // Columns before the anticipated one punch once per inner scatter. The last column can
        // punch only when no column is anticipated: scatters of 1, 0, 1 punch on columns 0 and 2.
        if (!slot.IsFreeSpin() && (slot.anticipationColumn < 0 || column < slot.anticipationColumn)) {
            const int scatters = slot.InnerScatters(column);
            for (int punch = 0; punch < scatters; ++punch) slot.parts.content->ScatterAnticipationPunch();
            if (column == columns - 1 && scatters > 0) slot.lastColumnPunched = true;
        }
    }
    // What follows closes the whole spin, so it runs after the last column alone.
    if (column < columns - 1) co_return;
    // A trigger keeps the zoom for its own sequence, which resets it.
    const bool triggers = slot.result.freeSpin.isFreeSpin && !slot.IsFreeSpin();
    if (triggers) co_return;
    // Leaves the last punch a moment to show before the zoom is reset.
    if (slot.lastColumnPunched) co_await Wait(0.2);
    slot.parts.content->ResetAnticipationZoom();
}

// Win effects must go through this lookup: in free spins the middle column's visible symbols
// belong to the wild reel, not to the base column. A cell the wild reel doesn't have falls back to
// the base reels.
SymbolCell& ZuqiSlot::CellOf(Cell cell) const {
    if (IsFreeSpin() && cell.reel == middle && parts.special->Has({cell.row, 0}))
        return parts.special->At({cell.row, 0});
    return reels->At(cell);
}

void ZuqiSlot::AnimateAllCells() {
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) CellOf({row, column}).StartAnimation(false);
}

bool ZuqiSlot::CheckAnyPureWildLine() const {
    const std::vector<PayLine>& lines = initialData.gameData.lines;
    for (const Win& win : payload.wins) {
        if (win.line < 0 || win.line >= int(lines.size())) continue;
        const PayLine& line = lines.at(win.line);
        bool allWild = true;
        for (int column = 0; column < int(line.size()) && allWild; ++column) {
            // A payline stores one row per column, so {1, 2, 1} reads row 1 of column 0, row 2 of
            // column 1 and row 1 of column 2. A row outside the grid makes the line not pure.
            const int row = line.at(column);
            allWild = row >= 0 && row < rows && column < columns && IsWild(result.matrix.at(row).at(column));
        }
        if (allWild) return true;
    }
    return false;
}

bool ZuqiSlot::IsWinSequenceActive() const {
    return parts.spinWin->IsActive() || parts.celebrations->IsBigWinActive() || parts.celebrations->IsBonusWinActive();
}

Routine ZuqiSlot::Tail() {
    // The round goes on only when the wild reel's motion has finished, so its cells don't animate
    // while it still moves.
    if (IsFreeSpin() && parts.special->MotionOf(0).IsActive()) co_await parts.special->MotionOf(0);
    audio->StopWLAaudio();
    AnimateAllCells();
    bool scattersShow = false;
    for (int row = 1; row < rows - 1; ++row)
        for (int column = 0; column < columns; ++column) scattersShow |= result.matrix.at(row).at(column) == scatter;
    if (scattersShow) audio->Play("allScatter");

    // WaitForWinDisplay turns this count into a minimum time; a spin without a win resets it to
    // zero.
    lastWinLineCount = payload.winAmount > 0 ? int(result.wins.size()) : 0;
    if (payload.winAmount > 0 && !result.wins.empty()) {
        // A jackpot lights every cell and draws no line.
        if (features.jackpot.amount <= 0)
            RestartRoutine(PaylineRoutine,
                           CyclePaylines(*parts.lines, *reels, result.wins,
                                         {.togetherSeconds = paylineAllTogetherDuration,
                                          .holdSeconds = paylineHoldDuration,
                                          .cellOf = [this](Cell cell) -> SymbolCell& { return CellOf(cell); }}));
    }
    Settle(false);
    // In free spins the running total is shown instead of the single spin's win.
    ShowWin(IsFreeSpin() ? payload.totalFreeSpinWin : payload.winAmount);
    // The wins show over the paytable and the settings.
    if (payload.winAmount > 0) ui->RaiseAwards();

    if (IsFreeSpin()) {
        // The panel counts the spin's win; the bar goes on from the run's total before it to the total with it.
        parts.spinWinPlace.Follow();
        // With a run total of 50 that includes a win of 20, the bar counts from 30 to 50 while the
        // panel counts the 20.
        RestartRoutine(spinWinRoutine,
                       parts.spinWin->Play(payload.winAmount,
                                           SpinWinCountUp::BarCount{payload.totalFreeSpinWin - payload.winAmount,
                                                                    payload.totalFreeSpinWin}));
        co_await WaitUntil([this] { return !IsWinSequenceActive(); });
    } else if (payload.winAmount > 0 && CheckAnyPureWildLine()) {
        RestartRoutine(bigWinRoutine, parts.celebrations->PlayBigWinSequence(payload.winAmount));
    } else {
        parts.spinWinPlace.Follow();
        RestartRoutine(spinWinRoutine, parts.spinWin->Play(payload.winAmount));
    }
    // A result that grants free spins during a run doesn't start the trigger again; the run's
    // length follows the server's flag in FreeSpin.
    if (result.freeSpin.isFreeSpin && !IsFreeSpin()) co_await PlayFreeSpinTrigger(result.freeSpin.count);
}

float ZuqiSlot::PauseAfterRound(bool failed) const {
    if (IsFreeSpin()) return freeSpinDelay;
    return SlotBehaviour::PauseAfterRound(failed);
}

Routine ZuqiSlot::EndFailedRound() {
    // A free spin that failed ends the run: nothing of the server's says how it goes on.
    runBroken = IsFreeSpin();
    co_await SlotBehaviour::EndFailedRound();
}

// The scatters play their trigger frames, the title splits, and the wild reel takes the middle column's place.
Routine ZuqiSlot::PlayFreeSpinTrigger(int count) {
    audio->Play("scatterFreeSpin");
    for (int row = 1; row < rows - 1; ++row) {
        for (int column = 0; column < columns; ++column) {
            SymbolCell& cell = reels->At({row, column});
            if (cell.Id() != scatter) continue;
            cell.PlayFrames("scatter-trigger", scatterTriggerSpeed);
            cell.GetNode().SetScale(scatterTriggerScale);
        }
    }
    co_await parts.celebrations->PlayFreeSpinTriggerSequence(count);
    SwapSpecialReel(true);
    co_await NextFrame();
    runs->BeginFreeSpinRun();
    // Must be cleared before FreeSpin starts, since a flag left from an earlier failed run would
    // end its loop before the first spin.
    runBroken = false;
    parts.celebrations->UpdateFreeSpinsRemaining(count);
    parts.FreeSpinSlotMachine->GetOrAdd<CanvasGroup>().alpha = 1;
    parts.FreeSpinSlotMachine->SetActive(true);
    // Started on its own handle rather than awaited: FreeSpin first waits for the end of the very
    // round whose Tail is running this trigger.
    RestartRoutine(runs->FreeSpinRoutine, FreeSpin(count));
}

// The wild reel and the base middle column swap visibility, so one of them is shown at a time.
// Going out also hides the free-spin frame; going in leaves that to the trigger.
void ZuqiSlot::SwapSpecialReel(bool in) {
    parts.SpecialReelObject->SetActive(in);
    reels->ColumnOf(middle).SetActive(!in);
    parts.MiddleReelGlow->SetActive(in);
    if (!in) parts.FreeSpinSlotMachine->SetActive(false);
}

// The count given here feeds the display alone. How many spins are played depends on
// isFreeSpinActive in each payload, or on a failed round.
Routine ZuqiSlot::FreeSpin(int count) {
    co_await RoundEnd();
    co_await WaitRealtime(1.5);
    parts.celebrations->UpdateFreeSpinsRemaining(count);
    _isFirstFreeSpin = true;
    while (!runBroken) {
        StartSlots();
        co_await RoundEnd();
        _isFirstFreeSpin = false;
        // Checked before the payload is read, because after a failed round it may still be that of
        // an earlier spin.
        if (runBroken) break;
        if (payload.winAmount > 0) co_await WaitForWinDisplay();
        else co_await Wait(freeSpinDelay);
        parts.celebrations->UpdateFreeSpinsRemaining(payload.freeSpinsRemaining);
        if (!payload.isFreeSpinActive) break;
    }
    // A broken run shows a total of zero, which also skips the wait for the win display below.
    const double total = runBroken ? 0 : payload.totalFreeSpinWin;
    RestartRoutine(bonusWinRoutine, parts.celebrations->PlayBonusWinSequence(total, TotalBet()));
    // The total shows as a spin win only below the tiers.
    if (!GetBonusWinTier(total, TotalBet())) {
        parts.spinWinPlace.Follow();
        RestartRoutine(spinWinRoutine, parts.spinWin->Play(total));
    }
    co_await Wait(specialReelSwapDelay);
    SwapSpecialReel(false);
    parts.celebrations->EndFreeSpinTriggerSequence();
    if (total > 0) co_await WaitForWinDisplay();
    runs->EndFreeSpinRun();
}

// Waits for both the win sequences to end and 1.5 seconds per winning line to pass. Three lines
// hold for at least 4.5 seconds, even if the count-up ends sooner.
Routine ZuqiSlot::WaitForWinDisplay() {
    const double from = Clock::Time();
    const double least = paylineHoldDuration * lastWinLineCount;
    co_await WaitUntil([this, from, least] { return !IsWinSequenceActive() && Clock::Time() - from >= least; });
}

} // namespace Platform::Games::SL_ZUQI
