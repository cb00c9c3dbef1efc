#include "ParadeSlot.h"

namespace Platform::Games::SL_NIRA {
namespace {

constexpr float lineHold = 1.2f;
constexpr float hurriedLineHold = 0.5f;
/// While auto spin or free spins go on, the lines show all at once and the round waits this long for them.
constexpr float linesGlance = 0.7f;
constexpr float freeSpinGap = 0.4f;

} // namespace

ParadeSlot::ParadeSlot(const Cabinet& cabinet, SlotOptions options, ParadeParts parts)
    : SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    runs = std::make_unique<Runs>(*this);
}

void ParadeSlot::Bets::TurboToggle() {
    Log::Info("IS TOGGLE 1");
    BetsOf::TurboToggle();
}

void ParadeSlot::Awake() {
    SlotBehaviour::Awake();
    festivalNight = NightScenery::Build(*stage);
}

void ParadeSlot::Bets::ReadFeatures(const Json& message) {
    Log::Info("bet count :{}", message["gameData"]["bets"].Size());
    const Json& features = message["features"];
    slot.init = features.IsNull() ? ParadeInit{} : ReadMessage<ParadeInit>(features);
}

void ParadeSlot::Bets::ShowFirstTexts() {
    Log::Info("LineIDS : count {}", slot.initialData.gameData.lines.size());
    slot.parts.lines->SetLines(slot.initialData.gameData.lines);
}

void ParadeSlot::Bets::RefreshPays() {
    BetsOf::RefreshPays();
    slot.parts.rules->PopulateSymbolsPayout(slot.initialData.symbols, slot.init);
    slot.parts.rules->SetMultiplierinfo(slot.init);
}

SpinResult ParadeSlot::ReadResult(const Json& message) {
    SpinResult read = ReadReelWinSpin(message, reels->Shape(), initialData.gameData.lines);
    features = message["features"].IsNull() ? ParadeFeatures{} : ReadMessage<ParadeFeatures>(message["features"]);
    for (const int column : features.goldCol.goldCols)
        Expect(column >= 0 && column < reels->Options().reels, "a gold column on the reels");
    read.freeSpin = {.count = features.freeSpin.freeSpincount, .isFreeSpin = features.freeSpin.freeSpin};
    return read;
}

void ParadeSlot::Lines::ClearWins() {
    slot.WinningsAnim(false);
    slot.parts.TotalWinObject->SetActive(false);
    slot.PaylineRoutine.Stop();
    slot.parts.lines->DisableFrameHideLayout();
    slot.parts.lines->ResetPayoutLines();
}

Routine ParadeSlot::Tail() {
    Settle();
    parts.TotalWinObject->SetActive(result.winAmount > 0);
    if (features.goldCol.isGoldCol) co_await parts.goldColumns->CheckForGoldWildColumn(features.goldCol.goldCols);
    if (features.featureAll.isFeatureAll) {
        co_await parts.allOfAKind->CheckForAllOfKind();
    } else if (result.winAmount > 0) {
        winLines->CheckPayoutLineBackend();
        if (IsFreeSpin() || IsAutoSpin()) co_await Wait(linesGlance);
    }
    winLines->CheckForFeaturesAnimation();
    // Lines that show one after another run beside the win popup: their end lets the round go on as the popup's
    // close does, and the popup stays up until its own time or a tap.
    const bool linesInTurn = PaylineRoutine.IsRunning();
    const RoutineHandle popup = StartRoutine(awards->CheckWinPopups());
    co_await WaitUntil(
        [this, popup, linesInTurn] { return !popup.IsRunning() || (linesInTurn && !PaylineRoutine.IsRunning()); });
    runs->AwardFreeSpins();
}

// The matrix, not the pictures: a gold column may cover a scatter.
void ParadeSlot::Lines::CheckForFeaturesAnimation() {
    if (!slot.result.freeSpin.isFreeSpin) return;
    for (int row = 0; row < std::ssize(slot.result.matrix); ++row)
        for (int reel = 0; reel < std::ssize(slot.result.matrix[row]); ++reel)
            if (slot.result.matrix[row][reel] == scatter) StartGameAnimation({row, reel});
}

void ParadeSlot::Lines::CheckPayoutLineBackend() { slot.RestartRoutine(slot.PaylineRoutine, slot.ShowLinesInTurn()); }

// In a spin of the player's own each line shows alone for a while, then all of them together until the next spin.
Routine ParadeSlot::ShowLinesInTurn() {
    Log::Info("Total line come : {0}", result.wins.size());
    if (result.wins.empty()) {
        audio->StopWLAaudio();
        co_return;
    }
    const float hold = IsFreeSpin() || IsTurboOn ? hurriedLineHold : lineHold;
    const bool atOnce = IsFreeSpin() || IsAutoSpin();
    LineImages& lines = *parts.lines;
    lines.DimBoard();
    std::vector<Cell> winning;
    for (const Win& win : result.wins) {
        Log::Info("line come {}", win.line);
        lines.ShowLine(win.line, true);
        const std::vector<Cell> cells = lines.CellsOf(win.line, win.positions);
        winning.insert(winning.end(), cells.begin(), cells.end());
        if (atOnce) continue;
        for (const Cell cell : cells) lines.LightCell(cell, true);
        co_await Wait(hold);
        for (const Cell cell : cells) lines.LightCell(cell, false);
        lines.ShowLine(win.line, false);
    }
    for (const Win& win : result.wins) lines.ShowLine(win.line, true);
    for (const Cell cell : winning) lines.LightCell(cell, true);
    WinningsAnim(true);
}

float ParadeSlot::PauseAfterRound(bool failed) const {
    return IsFreeSpin() ? freeSpinGap : SlotBehaviour::PauseAfterRound(failed);
}

// Spins won during a run end it; a run of the new count follows the announcement, which names that count, and the
// night falls once the round that won them has ended.
Routine ParadeSlot::Runs::AnnounceFreeSpins(int spins, int /*extra*/, bool /*retriggered*/) {
    slot.audio->PlayWLAudio("freeSpin");
    co_await slot.ui->freeSpinPopup->Announce(spins);
    co_await slot.RoundEnd();
    slot.festivalNight->Fall();
}

void ParadeSlot::Runs::EndFreeSpinRun() {
    slot.festivalNight->Lift();
    RunsOf::EndFreeSpinRun();
}

} // namespace Platform::Games::SL_NIRA
