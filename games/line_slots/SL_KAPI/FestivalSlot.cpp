/*
 * Plays a round in which a drum on one reel teases the next, and wins are shown line by line.
 * PlaceResult notes which reels hold a drum and StopReel reads those notes, so the result must be
 * placed before the reels stop. Tail then settles the round, shows the wins, and only afterwards
 * goes on to popups and free spins. ReadResult also keeps the amount by which PauseAfterRound
 * chooses its pause.
 */
#include "FestivalSlot.h"

namespace Platform::Games::SL_KAPI {

FestivalSlot::FestivalSlot(const Cabinet& cabinet, SlotOptions options, ReelOverlays& rings)
    : SlotBehaviour(cabinet, std::move(options)), ringAnim(rings) {
    // Three of the round's parts are replaced by this game's own, each with a reference back to
    // the slot; winLines and awards are left as the base has them.
    bets = std::make_unique<Bets>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    runs = std::make_unique<Runs>(*this);
}

// A tap on the spin button is logged as its release, once it has spun; a hold that started auto spin ends unheard.
void FestivalSlot::Awake() {
    SlotBehaviour::Awake();
    controls.SlotStart_Button->onClick.Add(this, [] { Log::Info("up"); });
}

SpinResult FestivalSlot::ReadResult(const Json& message) {
    FestivalResult read = ReadFestivalResult(message, reels->Shape(), initialData.gameData.lines, options.absentWins);
    currentWining = read.currentWining;
    // A plain return would copy, since a member of a local object is not moved by itself.
    return std::move(read.spin);
}

void FestivalSlot::Bets::ShowFirstTexts() { Log::Info("{}", Json(slot.initialData.gameData.lines).Dump()); }

void FestivalSlot::ReelSteps::PlaceResult() {
    ReelsOf::PlaceResult();
    // Starts afresh for each result, one flag per reel. The matrix is a list of rows, so the inner
    // index is the reel; entries beyond the last reel are ignored.
    slot.showsDrum.assign(std::size_t(slot.reels->Options().reels), false);
    for (const std::vector<int>& row : slot.result.matrix)
        for (std::size_t reel = 0; reel < row.size() && reel < slot.showsDrum.size(); ++reel)
            if (row[reel] == drum) slot.showsDrum[reel] = true;
}

// After a reel that shows the drum, the next one's ring sounds and it waits a second longer; the stop button and turbo
// take both away.
Routine FestivalSlot::ReelSteps::StopReel(int reel) {
    const bool isLast = reel + 1 == slot.reels->Options().reels;
    // With five reels, a drum on reel 1 rings reel 2 and lengthens the wait before it. A drum on
    // reel 4 does nothing, as no reel follows.
    const bool teases = !isLast && slot.showsDrum.at(std::size_t(reel)) && !slot.StopSpinToggle && !slot.IsTurboOn;
    if (teases) slot.ActivateRing(reel + 1);
    slot.reels->StopReel(reel);
    co_await Wait(slot.StopSpinToggle ? 0 : teases ? teasePause : slot.options.stopGap);
    // Runs after each reel, teased or not, so a ring lasts no longer than its own wait.
    slot.DeactivateRing();
}

void FestivalSlot::ActivateRing(int reel) {
    Log::Info("index{}", reel);
    ringAnim->Show(reel);
}

Routine FestivalSlot::Tail() {
    Settle();
    ShowBalance(currentBalance, "F3");
    ShowWinLabel();
    // Awaited, so the feature symbols and the popups come only after the last line has had its
    // turn.
    if (result.winAmount > 0) co_await LineByLine();
    winLines->CheckForFeaturesAnimation();
    co_await awards->CheckWinPopups();
    runs->AwardFreeSpins();
}

void FestivalSlot::ShowWinLabel() {
    std::string text = "Better Luck Next Time";
    // An amount goes before free spins: a result with both shows the amount alone, and one with
    // neither keeps the consoling text.
    if (result.winAmount > 0) text = " Win\n" + FormatNumber(result.winAmount, "F3");
    else if (result.freeSpin.isFreeSpin) text = fmt::format("Win\n{0} Free Spins", result.freeSpin.count);
    controls.TotalWin_text->SetText(text);
}

Routine FestivalSlot::LineByLine() {
    // A win that lists no line ends the show at once: no line, and the label does not pulse.
    if (result.wins.empty()) co_return;
    const float step = IsFreeSpin() || IsTurboOn ? hurriedLineStep : lineStep;
    const std::vector<PayLine>& lines = initialData.gameData.lines;
    std::vector<Cell> shown;
    for (const Win& win : result.wins) {
        Log::Info("line come {}", win.line);
        PayCalculator->DrawLine(win.line);
        std::vector<Cell> cells;
        for (const Json& position : win.positions) {
            const int reel = position.AsInt();
            // A position names a reel, and the line's table gives the row there: on a line of rows
            // 1, 0, 2, position 2 is the cell at row 2, reel 2. A line number outside the table
            // makes lines.at throw.
            cells.push_back({.row = lines.at(win.line).at(reel), .reel = reel});
        }
        for (const Cell cell : cells) winLines->StartGameAnimation(cell);
        shown.insert(shown.end(), cells.begin(), cells.end());
        co_await Wait(step);
        // Only this win's cells stop, and its line is cleared, so that the next win stands alone.
        for (const Cell cell : cells) reels->At(cell).StopAnimation();
        PayCalculator->ResetLines();
    }
    // After the turns, all the lines and cells come back together and are left on. A cell shared
    // by two wins is in the list twice and is started twice.
    for (const Win& win : result.wins) PayCalculator->DrawLine(win.line);
    for (const Cell cell : shown) winLines->StartGameAnimation(cell);
    WinningsAnim(true);
}

// The failure is tested as well because currentWining changes only when a result is read, and may
// still hold an earlier round's amount.
float FestivalSlot::PauseAfterRound(bool failed) const { return !failed && currentWining > 0 ? 2 : 1; }

bool FestivalSlot::Runs::BeginFreeSpinRun() {
    const bool running = RunsOf::BeginFreeSpinRun();
    // When auto spin is to resume after the free spins, its stop button is shown but cannot be
    // pressed. This follows the base's call, whose answer is returned unchanged.
    if (ResumesAutoSpin()) {
        slot.controls.ShowAutoSpin(true);
        slot.controls.AutoSpinStop_Button->SetInteractable(false);
    }
    return running;
}

} // namespace Platform::Games::SL_KAPI
