#include "AlleySlot.h"

namespace Platform::Games::SL_JOXU {
namespace {

const auto info = Reflect<AlleySlot, SlotBehaviour>("Platform.Games.SL_JOXU", "SlotBehaviour");

/// Of the total bet: big, huge and mega.
constexpr std::array<double, 3> tiers = {5, 10, 15};
constexpr float afterAward = 0.5f;
constexpr float autoSpinLineWait = 1;
constexpr float afterSummary = 2.5f;
constexpr float buttonsAfterLastSpin = 4;

} // namespace

AlleySlot::AlleySlot(const Cabinet& cabinet, SlotOptions options, ReelSets sets, UIManager& ui, BonusController& bonus,
                     LineSteppers lineBet)
    : SlotBehaviour(cabinet, std::move(options)), sets(std::move(sets)), lineBet(std::move(lineBet)), uiManager(ui),
      _bonusManager(bonus) {
    bets = std::make_unique<Bets>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    winLines = std::make_unique<Lines>(*this);
}

void AlleySlot::Awake() {
    SlotBehaviour::Awake();
    lineBet.minus->onClick.Add(this, [this] { bets->SlotBets::ChangeBet(false); });
    lineBet.plus->onClick.Add(this, [this] { bets->SlotBets::ChangeBet(true); });
}

// The vault's reels draw the same lines.
void AlleySlot::Bets::ShowFirstTexts() { slot.sets.vaultLines->SetLines(slot.initialData.gameData.lines); }

// A later init's line table gives a win's cells on either deck, whichever one the slot plays on as it comes.
void AlleySlot::Bets::TakeLaterInit() {
    for (PayoutCalculation* lines : {&*slot.sets.baseLines, &*slot.sets.vaultLines})
        lines->SetWinCellLines(slot.initialData.gameData.lines);
    BetsOf::TakeLaterInit();
}

void AlleySlot::ToggleTotalBet(bool IncDec) {
    bets->SlotBets::ChangeBet(IncDec);
    controls.TotalBet_text->SetText(FormatNumber(TotalBet(), "F2"));
}

// The grid has as many rows as the server's matrix, up to the five cells of a reel; the wins name known lines.
SpinResult AlleySlot::ReadResult(const Json& message) {
    const Json& matrix = message["matrix"];
    GridShape shape = reels->Shape();
    Expect(matrix.IsArray() && matrix.Size() >= 1 && int(matrix.Size()) <= shape.rows, "rows of the grid");
    shape.rows = int(matrix.Size());
    SpinResult read = ReadSpin(message, shape);
    const Json& payload = message["payload"];
    const std::vector<LineWin> wins =
        payload["wins"].IsNull() ? std::vector<LineWin>{} : Required<std::vector<LineWin>>(payload, "wins");
    const int lineCount = int(initialData.gameData.lines.size());
    for (const LineWin& win : wins) {
        Expect(win.lineIndex >= 0 && win.lineIndex < lineCount, "a known line");
        read.wins.push_back({.line = win.lineIndex, .positions = win.positions});
    }
    Features fresh = Required<Features>(message, "features");
    Expect(fresh.freeSpin.count >= 0, "a count of free spins");
    read.freeSpin = {.count = fresh.freeSpin.count, .isFreeSpin = fresh.freeSpin.isFreeSpin};
    read.scatter = {.amount = fresh.scatter.amount};
    features = std::move(fresh);
    return read;
}

void AlleySlot::UseReelSet(bool vault) {
    reels = vault ? sets.vault : sets.base;
    PayCalculator = vault ? sets.vaultLines : sets.baseLines;
}

// A free spin takes one from the count as it starts; the character runs while the reels turn.
Routine AlleySlot::Round() {
    if (IsFreeSpin()) {
        --FreeSpinCounter;
        uiManager->FreeSpins = FreeSpinCounter;
        uiManager->UpdateUI(FreeSpinCounter, 0);
    }
    uiManager->ToggleSquirrel(true);
    UseReelSet(IsFreeSpin());
    co_await SlotBehaviour::Round();
}

// The rows that the server sent; in free spins the alley's reels take them too, under the vault's. Both sets, and the
// bins over them, show that many rows from now on.
void AlleySlot::ReelSteps::PlaceResult() {
    const auto place = [this](Reels& set) {
        for (int row = 0; row < int(slot.result.matrix.size()); ++row)
            for (int reel = 0; reel < int(slot.result.matrix[row].size()); ++reel)
                set.At({row, reel}).SetSymbol(slot.result.matrix[row][reel]);
    };
    place(*slot.reels);
    if (slot.IsFreeSpin()) place(*slot.sets.base);
    const int rows = int(slot.result.matrix.size());
    for (const RowWindow& window : slot.sets.windows) window.ShowRows(rows);
    slot._bonusManager->ShowRows(rows);
}

void AlleySlot::Lines::ClearWins() {
    slot.WinningsAnim(false);
    slot.ClearLinesAndSymbols();
}

void AlleySlot::ClearLinesAndSymbols() {
    sets.base->StopAnimations();
    sets.vault->StopAnimations();
    sets.baseLines->ResetLines();
    sets.vaultLines->ResetLines();
}

float AlleySlot::PauseAfterRound(bool failed) const {
    return !failed && features.totalWinAmount > 0 ? options.pauseAfterWin : options.pauseAfterLoss;
}

void AlleySlot::Lines::CheckPayoutLineBackend() {
    std::vector<int> ids;
    for (const Win& win : slot.result.wins) ids.push_back(win.line);
    Log::Info("LineId: {} ", fmt::join(ids, ", "));
    LinesOf::CheckPayoutLineBackend();
}

// Lines, a scatter's popup, the bins or the tier, the whole win and the server's balance, then an award.
Routine AlleySlot::Tail() {
    const double total = features.totalWinAmount;
    if (result.winAmount > 0 && !result.wins.empty()) {
        ShowWin(result.winAmount);
        winLines->CheckPayoutLineBackend();
        if (IsAutoSpin()) co_await Wait(autoSpinLineWait);
    } else {
        audio->StopWLAaudio();
    }
    currentBalance = session->ServerBalance();
    if (features.scatter.enabled) {
        ShowWin(features.scatter.amount + result.winAmount);
        WinningsAnim(true);
        co_await uiManager->PopulateWin(WinTier::Scatter, features.scatter.amount);
    }
    if (features.bonus.enabled) co_await CheckBonusGame();
    co_await PresentTier();
    Settle();
    if (total > 0) {
        ShowWin(total);
        WinningsAnim(true);
    }
    if (IsFreeSpin()) uiManager->UpdateUI(FreeSpinCounter, total);
    if (features.freeSpin.isFreeSpin) co_await AwardVaultSpins();
    uiManager->ToggleSquirrel(false);
    if (freeSpinRunning && FreeSpinCounter < 1)
        buttonsBack = After(this, buttonsAfterLastSpin, [this] { FreeButtonsAfterRun(); }, TimeBase::Real);
}

Routine AlleySlot::CheckBonusGame() {
    const BonusData tempBonus{.shuffledBonusValues = features.bonus.creditBonus,
                              .selectedBonusMultiplier = features.bonus.selectedBonus.multiplier};
    const auto showWinnings = [this, total = features.totalWinAmount] {
        Settle();
        ShowWin(total);
        WinningsAnim(true);
    };
    co_await _bonusManager->StartBonus(tempBonus, result.matrix, features.bonus, IsFreeSpin(), showWinnings);
}

// Big, huge and mega at 5, 10 and 15 total bets of the spin's whole win.
Routine AlleySlot::PresentTier() {
    const double total = features.totalWinAmount;
    if (const std::optional<WinTier> tier = TierOf(total, TotalBet(), tiers))
        co_await uiManager->PopulateWin(*tier, total);
}

// Auto spin stops for the run; the vault opens with the award, and the run starts once this round has ended.
Routine AlleySlot::AwardVaultSpins() {
    FreeSpinCounter = features.freeSpin.count;
    const bool running = runs->BeginFreeSpinRun();
    // Auto spin that the run pauses shows neither of its buttons until it comes back.
    if (runs->ResumesAutoSpin()) controls.AutoSpin_Button->GetNode().SetActive(false);
    shuffleInitialMatrixKTR();
    audio->SwitchBGSound(true);
    // The round's whole win goes on swelling under the award, until the first free spin starts.
    ClearLinesAndSymbols();
    co_await uiManager->FreeSpinProcessStart(FreeSpinCounter, TotalBet());
    co_await Wait(afterAward);
    Log::Info("spin chances {}", FreeSpinCounter);
    if (!running) RestartRoutine(runs->FreeSpinRoutine, FreeSpinRun());
}

Routine AlleySlot::FreeSpinRun() {
    freeSpinRunning = true;
    co_await RoundEnd();
    uiManager->BonusWin = 0;
    while (FreeSpinCounter > 0) co_await runs->SpinAndPause();
    FreeSpinCounter = 0;
    uiManager->FreeSpins = 0;
    co_await uiManager->FreeSpinProcessStop();
    UseReelSet(false);
    co_await Wait(afterSummary);
    freeSpinRunning = false;
    runs->EndFreeSpinRun();
}

void AlleySlot::FreeButtonsAfterRun() {
    if (!freeSpinRunning && !IsFreeSpin() && !IsAutoSpin() && !IsSpinning()) controls.ToggleButtonGrp(true);
}

} // namespace Platform::Games::SL_JOXU
