/*
 * Plays one round of a cascading line slot on top of SlotBehaviour. ReadResult checks a server
 * answer and stores its payload and features, which the later steps read. The reel steps move the
 * golden frame and fill each column as it lands; Tail then shows the wilds, works through the
 * cascades and awards free spins. Each cascade step sends a request of its own, so payload,
 * features and result describe the latest grid and not the spin as a whole. What must outlast a
 * step, such as spinWon, has to be saved before the next request.
 */
#include "FallsSlot.h"

namespace Platform::Games::SL_DOXU {
namespace {

/// The look of the free spins comes this long after their popup opens, which holds for twice as long.
constexpr float nightAfter = 2;
// Seconds between the answer to a cascade request and the shaking of the old winners.
constexpr float beforeBlast = 0.5f;
constexpr float afterStep = 1;

} // namespace

// In the body the name parts means the constructor's parameter, already moved from; code added
// here has to use this->parts.
FallsSlot::FallsSlot(const Cabinet& cabinet, SlotOptions options, FallsParts parts)
    : SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    runs = std::make_unique<Runs>(*this);
}

void FallsSlot::Awake() {
    SlotBehaviour::Awake();
    night = NightScenery::Build(*stage, {.after = nightAfter});
    controls.Lines_Image->SetSprite("lines-icon");
}

void FallsSlot::Bets::ReadFeatures(const Json& init) { Log::Info("bet count :{}", init["gameData"]["bets"].Size()); }

void FallsSlot::Bets::ShowFirstTexts() {
    Log::Info("LineIDS : count {}", slot.initialData.gameData.lines.size());
    slot.parts.lineButtons->SetLines(slot.initialData.gameData.lines);
}

void FallsSlot::Bets::RefreshPays() {
    BetsOf::RefreshPays();
    for (const Symbol& symbol : slot.initialData.symbols)
        if (EqualsIgnoreCase(symbol.name, "MULTIPLIER")) Log::Info("####### 2x Multiplier :{}", symbol.description);
}

// A grid text that is no whole number leaves its cell as it stands, on landing and in a cascade.
SpinResult FallsSlot::ReadResult(const Json& message) {
    // The answer is checked here once, so that the later steps can index lines and reels without
    // checks of their own.
    SpinResult read = ReadSpin(message, reels->Shape(), {.keepsNoNumber = true});
    FallsPayload shown = Required<FallsPayload>(message, "payload");
    // Null features count as none: no cascade, no free spins, no wild cells, and column 0, which
    // sends the golden frame to the first reel.
    FallsFeatures flagged =
        message["features"].IsNull() ? FallsFeatures{} : ReadMessage<FallsFeatures>(message["features"]);
    const std::vector<PayLine>& lines = initialData.gameData.lines;
    // Cascade looks up lines[win.lineIndex][reel] directly, so both indexes must be in range. With
    // nine lines, 0 to 8 pass and 9 does not.
    for (const LineWin& win : shown.lineWins) {
        Expect(win.lineIndex >= 0 && win.lineIndex < std::ssize(lines), "a known line");
        for (const int reel : win.positions)
            Expect(reel >= 0 && reel < std::ssize(lines[win.lineIndex]), "a reel of the line");
    }
    const int reelCount = reels->Options().reels;
    Expect(flagged.wild.column >= 0 && flagged.wild.column < reelCount, "the golden frame's reel");
    // Each entry is a [row, reel] pair; the size is tested first because the cell is built from
    // both numbers.
    for (const std::vector<int>& position : flagged.wild.positions)
        Expect(position.size() == 2 && reels->Has({position[0], position[1]}), "a cell that turns wild");
    const Player player = Required<Player>(message, "player");
    session->SetServerBalance(player.Balance);

    read.winAmount = shown.winAmount;
    read.freeSpin = {.count = flagged.freeSpin.freeSpinCount, .isFreeSpin = flagged.freeSpin.isTriggered};
    // Both members are replaced whole and only after the checks above; winAmount and the free spin
    // count were copied out before these moves.
    payload = std::move(shown);
    features = std::move(flagged);
    return read;
}

void FallsSlot::Lines::ClearWins() {
    // The line on show is stopped before the board is reset, or PresentLine could go on working on
    // lines that have just been cleared.
    slot.PaylineRoutine.Stop();
    slot.parts.board->ResetLines();
    slot.parts.wilds->HideFullReelWild();
    slot.parts.wilds->ResetrotatedWildEffect();
    slot.reels->StopAnimations();
}

// One after another, 0.1 s apart; with turbo all in one frame.
Routine FallsSlot::ReelSteps::StartReels() {
    slot.audio->PlayWLAudio("spin");
    // The stop button is offered for a plain spin only; turbo, free spins and auto spin hide it.
    slot.controls.StopSpin_Button->GetNode().SetActive(!slot.IsTurboOn && !slot.IsFreeSpin() && !slot.IsAutoSpin());
    for (int reel = 0; reel < slot.reels->Options().reels; ++reel) {
        slot.reels->StartReel(reel);
        if (!slot.IsTurboOn) co_await Wait(slot.options.startGap);
    }
}

// Each reel shows its column only as it lands; the frame moves as soon as the answer is in.
void FallsSlot::ReelSteps::PlaceResult() { slot.parts.wilds->MoveGoldenReel(slot.features.wild.column); }

Routine FallsSlot::ReelSteps::HoldReels() {
    if (slot.IsHurried()) Log::Info("IS TURBO ON {}", slot.IsTurboOn ? "True" : "False");
    co_await ReelsOf::HoldReels();
}

Routine FallsSlot::ReelSteps::StopReel(int reel) {
    if (!slot.StopSpinToggle) Log::Info("playing stop sound");
    // The matrix is indexed by row, then reel. Symbols are set before the base class stops the
    // reel, so the column already shows its result when it lands.
    for (int row = 0; row < std::ssize(slot.result.matrix); ++row)
        if (const int id = slot.result.matrix[row][reel]; id != keptCell) slot.reels->At({row, reel}).SetSymbol(id);
    co_await ReelsOf::StopReel(reel);
}

Routine FallsSlot::Tail() {
    Settle();
    // Taken before the cascades, whose requests bring new results.
    spinWon = result.winAmount > 0;
    if (features.wild.isColumnWild) co_await parts.wilds->ShowFullReelWild();
    if (IsFreeSpin() && !features.wild.positions.empty())
        co_await parts.wilds->RotatedWildEffect(features.wild.positions);
    // The wilds are shown first because a cascade step clears the turned cells and replaces
    // features.
    if (features.isCascade) co_await CascadeRoutine();
    currentBalance = session->ServerBalance();
    runs->AwardFreeSpins();
}

Routine FallsSlot::CascadeRoutine() {
    // Cascade's request renews features, so the condition tests the newest grid each time round.
    while (features.isCascade) {
        parts.wilds->ResetrotatedWildEffect();
        // A grid without line wins ends the loop before anything is requested, even if its cascade
        // flag is set.
        if (!co_await Cascade()) break;
        co_await NextFrame();
    }
    Log::Info("#### check popup false 1");
}

// The lines of one grid, each for the first half of its slot; then the next grid, and the winners fall away.
Task<bool> FallsSlot::Cascade() {
    // A copy, because the loop below waits between lines while payload can be replaced by
    // ReadResult.
    const std::vector<LineWin> wins = payload.lineWins;
    if (wins.empty()) co_return false;
    const CascadeTimes& times = parts.board->times;
    const float slot = IsHurried() ? times.hurriedLineSlot : times.lineSlot;
    const std::vector<PayLine>& lines = initialData.gameData.lines;
    std::vector<Cell> SymbolsToCascade;
    for (const LineWin& win : wins) {
        const PayLine& rows = lines[win.lineIndex];
        std::vector<Cell> cells;
        for (std::size_t index = 0; index < win.positions.size(); ++index) {
            const int reel = win.positions[index];
            // A win lists reels only; the row comes from the pay line. With rows {0, 1, 2, 1, 0},
            // reel 3 gives row 1.
            const Cell cell{rows[reel], reel};
            Log::Info("#######WIN LIne is {} K Value is{}    Row Index: {} Column Index: {}", win.lineIndex, index,
                      cell.row, reel);
            // The logged code is row + 10 * reel, so row 2 on reel 3 reads 32.
            Log::Info("@@@@@ Encoded symbol position: {0} (Row: {1}, Col: {2})", cell.row + 10 * reel, cell.row, reel);
            if (!reels->Has(cell)) continue;
            cells.push_back(cell);
            const auto same = [cell](Cell other) { return other.row == cell.row && other.reel == cell.reel; };
            // A cell shared by two crossing lines is listed once, so it is blasted and refilled
            // once.
            if (std::ranges::none_of(SymbolsToCascade, same)) SymbolsToCascade.push_back(cell);
        }
        RestartRoutine(PaylineRoutine, PresentLine(rows, win.lineIndex, cells, slot / 2));
        parts.board->ShowLineWin(win.win);
        co_await Wait(slot);
    }
    // The next grid is fetched while the old winners still stand: SymbolsToCascade holds the cells
    // to clear, and result.matrix then supplies what falls into place.
    co_await RequestResult("SPIN", SpinRequest());
    co_await Wait(beforeBlast);
    co_await parts.board->EleminateSymbols(SymbolsToCascade, IsHurried() ? times.hurriedShake : times.shake);
    audio->PlayWLAudio("blast");
    co_await parts.board->BlastSymbols(SymbolsToCascade);
    co_await parts.board->ShiftSymbolsDownWithTween(SymbolsToCascade, result.matrix);
    if (IsFreeSpin() && !features.wild.positions.empty()) {
        co_await parts.wilds->RotatedWildEffect(features.wild.positions);
    }
    // The balance and the win are shown only after the fall, although the answer that carried them
    // came before the blast.
    currentBalance = session->ServerBalance();
    ShowBalance(currentBalance);
    ShowWin(features.totalCascadeWin);
    co_await Wait(afterStep);
    co_await NextFrame();
    co_return true;
}

// The rows and cells are taken by value because this routine runs beside Cascade and must not
// depend on its locals.
Routine FallsSlot::PresentLine(PayLine rows, int line, std::vector<Cell> cells, float seconds) {
    co_await parts.board->CheckPayoutLineBackend(std::move(rows), line, std::move(cells), seconds);
    LiftWinSoundGuard();
}

// A failed round takes the pause of a loss even if spinWon is still true from an earlier spin. A
// spin that won nothing itself does too, whatever its cascades paid.
float FallsSlot::PauseAfterRound(bool failed) const {
    return !failed && spinWon ? options.pauseAfterWin : options.pauseAfterLoss;
}

// The popup names the server's new count, also for spins won during a run, which start it again on that count.
Routine FallsSlot::Runs::AnnounceFreeSpins(int spins, int /*extra*/, bool retriggered) {
    Log::Info("Free Spins chnaces");
    // Night falls while the popup still shows, even when it is closed early.
    slot.night->Fall();
    co_await slot.ui->freeSpinPopup->Announce(spins, retriggered);
}

void FallsSlot::Runs::EndFreeSpinRun() {
    // The night is lifted before the base class closes the run.
    slot.night->Lift();
    RunsOf::EndFreeSpinRun();
}

} // namespace Platform::Games::SL_DOXU
