#include "NovaSlot.h"

namespace Platform::Games::SL_QULA {
namespace {

/// A text that is no whole number leaves its cell as it stands; the board is shown all the same.
constexpr UnknownCells unreadKept{.keepsNoNumber = true};

/// The answer's matrix rows are texts of symbol ids.
Board ReadBoard(const Json& matrix, const Json& payload, const GridShape& shape, int lines) {
    Board board{.matrix = ReadMatrix(matrix, shape, unreadKept), .payload = ReadMessage<NovaPayload>(payload)};
    for (int row = 0; row < shape.rows; ++row)
        for (int reel = 0; reel < shape.reels; ++reel)
            if (board.matrix[row][reel] == keptCell)
                board.unread.push_back({{.row = row, .reel = reel}, matrix[row][reel].AsString()});
    for (const NovaWin& win : board.payload.wins) {
        Expect(win.line >= 0 && win.line < lines, "a win on a known line");
        for (const int reel : win.positions) Expect(reel >= 0 && reel < shape.reels, "a win on the reels");
    }
    return board;
}

} // namespace

NovaSlot::NovaSlot(const Cabinet& cabinet, SlotOptions options, NovaParts parts)
    : SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    runs = std::make_unique<Runs>(*this);
}

void NovaSlot::Awake() {
    SlotBehaviour::Awake();
    HearGambleResults();
    parts.show->onStuckReset.Add(this, &NovaSlot::ForceResetReelVisuals);
    controls.Turbo_Button->GetNode().SetActive(false);
    for (const Ref<Button>& speed : {parts.NormalSpinSpeed_Button, parts.FastSpinSpeed_Button})
        speed->onClick.Add(this, [this] {
            bets->TurboToggle();
            UpdateSpinSpeedButtons();
        });
    parts.LineBetPlus_Button->onClick.Add(this, [this] { bets->ChangeBet(true); });
    parts.LineBetMinus_Button->onClick.Add(this, [this] { bets->ChangeBet(false); });
    UpdateSpinSpeedButtons();
    StartRoutine(AnimationLoop());
}

Routine NovaSlot::AnimationLoop() {
    const ReelOptions& grid = reels->Options();
    while (true) {
        co_await Wait(0.5f);
        if (IsSpinning() || IsAutoSpin() || isNovaFlare || BaseAnimationRoutine.IsRunning()) continue;
        const Cell cell{.row = Random::Range(0, grid.rows), .reel = Random::Range(0, grid.reels)};
        const int id = reels->At(cell).Id();
        if (id == seven || id == bar) BaseAnimationRoutine = StartRoutine(BaseAnimation(cell));
    }
}

Routine NovaSlot::BaseAnimation(Cell cell) {
    SymbolCell& symbol = reels->At(cell);
    symbol.StartAnimation(false);
    co_await Wait(1);
    symbol.StopAnimation();
}

void NovaSlot::UpdateSpinSpeedButtons() const {
    parts.NormalSpinSpeed_Button->GetNode().SetActive(!IsTurboOn);
    parts.FastSpinSpeed_Button->GetNode().SetActive(IsTurboOn);
}

std::string PayoutText(const Symbol& symbol) {
    std::string text;
    for (std::size_t index = 0; index < 3; ++index) {
        const std::int64_t multiplier = symbol.multiplier[index].AsInt64();
        if (index > 0 && multiplier != 0) text += '\n';
        if (multiplier != 0) text += fmt::format("{}x", multiplier);
    }
    return text;
}

// One text a symbol, in the server's order. A symbol short of its three pays, or a list short of the texts, is bad
// data: the filling stops there with an error, and the texts filled so far stay.
void NovaSlot::Bets::FillPays() {
    const std::vector<Symbol>& symbols = slot.initialData.symbols;
    const std::vector<Ref<Label>>& texts = slot.parts.SymbolsText;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        if (index >= symbols.size())
            return Log::Error("The paytable has {} symbols for {} texts: its filling stops there", symbols.size(),
                              texts.size());
        if (symbols[index].multiplier.size() < 3)
            return Log::Error("The paytable's symbol {} has {} pays, not three: its filling stops there", index,
                              symbols[index].multiplier.size());
        texts[index]->SetText(PayoutText(symbols[index]));
    }
    // The wild pays nothing of its own: its card tells what it does, in the server's words.
    if (const std::size_t wildAt = wild; wildAt < std::min(symbols.size(), texts.size()))
        texts[wildAt]->SetText(symbols[wildAt].description);
}

// The gauge fills by the bet's step: a fifth at the first of five, whole at the last.
void NovaSlot::Bets::RefreshPays() {
    FillPays();
    const std::size_t bets = slot.initialData.gameData.bets.size();
    slot.parts.gauge->SetFillAmount(bets == 0 ? 0 : float(slot.BetCounter + 1) / float(bets));
}

// Either pair of bet buttons checks the new stake against the balance.
void NovaSlot::Bets::ChangeBet(bool IncDec) {
    BetsOf::ChangeBet(IncDec);
    CompareBalance();
}

void NovaSlot::Bets::CompareBalance() {
    if (!slot.IsSpinning() && !slot.IsFreeSpin()) BetsOf::CompareBalance();
}

bool NovaSlot::IsHeld(int reel) const { return std::ranges::find(NovaFlareColumns, reel) != NovaFlareColumns.end(); }

// The flare's spins send nothing and take no stake: their boards came with the spin that started them.
Routine NovaSlot::Round() {
    ShowWin(0);
    isManualRound = !IsAutoSpin() && !isNovaFlare;
    co_await reelSteps->StartReels();
    if (!isNovaFlare) {
        // The stake is gone from the balance that the win then counts up from.
        Debit();
        currentBalance -= Stake();
        co_await RequestResult("SPIN", SpinRequest());
    }
    TakeBoard();
    reelSteps->PlaceResult();
    co_await reelSteps->HoldReels();
    co_await reelSteps->StopReels();
    co_await Tail();
}

Routine NovaSlot::ReelSteps::StartReels() {
    slot.controls.StopSpin_Button->GetNode().SetActive(!slot.IsTurboOn && !slot.isNovaFlare && !slot.IsAutoSpin());
    for (int reel = 0; reel < slot.reels->Options().reels; ++reel)
        if (!slot.IsHeld(reel)) slot.reels->StartReel(reel);
    co_await Wait(0.5f);
}

SpinResult NovaSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape(), unreadKept);
    const int lines = int(initialData.gameData.lines.size());
    answered = ReadBoard(message["matrix"], message["payload"], reels->Shape(), lines);
    const Json& features = message["features"];
    startsFlare = !features.IsNull() && !features["freeSpin"].IsNull() &&
                  ReadMessage<NovaFreeSpin>(features["freeSpin"]).isFreeSpin;
    novaFlareFreeSpins.clear();
    if (startsFlare) {
        const Json& flare = features["novaFlareFreeSpins"];
        Expect(flare.IsArray() && flare.Size() > 0, "the flare's spins");
        for (const Json& spin : flare.Items())
            novaFlareFreeSpins.push_back(ReadBoard(spin["matrix"], spin["payload"], reels->Shape(), lines));
    }
    return read;
}

void NovaSlot::TakeBoard() {
    if (!isNovaFlare && startsFlare) {
        isNovaFlare = true;
        Log::Info("isNovaFlare True");
        freeSpinIndex = 0;
        runs->BeginFreeSpinRun();
    } else if (!isNovaFlare) {
        NovaFlareColumns.clear();
    }
    shown = isNovaFlare ? novaFlareFreeSpins.at(freeSpinIndex) : answered;
    // A held reel keeps its wilds and reads nothing.
    for (const auto& [cell, text] : shown.unread)
        if (!IsHeld(cell.reel))
            Log::Error("Failed to parse result number at position [{}, {}]: {}", cell.row, cell.reel, text);
    result.matrix = shown.matrix;
    for (const int reel : NovaFlareColumns)
        for (std::vector<int>& row : result.matrix) row.at(reel) = wild;
    result.winAmount = shown.payload.winAmount;
    result.wins.clear();
}

// A held reel never turned.
Routine NovaSlot::ReelSteps::StopReel(int reel) {
    if (slot.IsHeld(reel)) co_return;
    co_await ReelsOf::StopReel(reel);
}

Routine NovaSlot::Tail() {
    RestartRoutine(PaylinesRoutine, PresentBoard(shown));
    co_await PaylinesRoutine;
    if (isNovaFlare) co_return runs->AwardFreeSpins();
    if (WinCount.IsActive()) co_await WinCount;
    Settle();
    if (result.winAmount > 0 && isManualRound) SendGambleOffer(result.winAmount);
}

void NovaSlot::Runs::AwardFreeSpins() {
    if (slot.freeSpinIndex != 0) return;
    slot.RestartRoutine(FreeSpinRoutine, slot.FreeSpinSequence(int(slot.novaFlareFreeSpins.size()) - 1));
}

// The boards that follow the first, each after the pause of the one before, then the server's balance once.
Routine NovaSlot::FreeSpinSequence(int spins) {
    co_await RoundEnd();
    co_await Wait(PauseAfterRound(false));
    for (int spin = 1; spin <= spins; ++spin) {
        freeSpinIndex = spin;
        co_await runs->SpinAndPause();
    }
    NovaFlareColumns.clear();
    isNovaFlare = false;
    freeSpinIndex = 0;
    ForceResetReelVisuals();
    UpdateBalanceDisplay(session->ServerBalance());
    runs->EndFreeSpinRun();
}

// The win as it stands, until a round under way writes its own; between rounds the balance as a balance without a
// count, and during a later round the answer's less the stake still out, which its win counts up from.
void NovaSlot::UpdateGambleResult(double newBalance, double newWinAmount) {
    session->SetServerBalance(newBalance);
    ShowWin(newWinAmount);
    if (ShowGambleInRound(newBalance)) currentBalance = newBalance - StakeOut();
    else UpdateBalanceDisplay(newBalance);
}

void NovaSlot::Lines::ClearWins() {
    slot.PaylinesRoutine.Stop();
    slot.BaseAnimationRoutine.Stop();
    slot.WinCount.Kill();
    slot.ResetWinningEffects();
    for (const Ref<Node>& stack : slot.parts.stack) stack->SetActive(false);
    slot.parts.show->ResetComboVisual();
    slot.parts.show->StopWinAnimation();
    if (!slot.isNovaFlare) slot.ForceResetReelVisuals();
    slot.PayCalculator->ResetStaticLine();
    slot.PayCalculator->ResetLines();
    for (const Ref<Node>& dim : slot.parts.dims->Children()) dim->SetActive(false);
}

} // namespace Platform::Games::SL_QULA
