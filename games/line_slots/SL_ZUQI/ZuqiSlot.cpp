#include "ZuqiSlot.h"

namespace Platform::Games::SL_ZUQI {
namespace {

constexpr int rows = 5;
constexpr int columns = 3;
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

void SpinWinPlace::Follow() const {
    const bool beside = freeSpinsLogo->IsActive();
    place->SetPosition(beside ? besideLogo : overTitle);
    place->SetScale(Vec2{1, 1} * (beside ? besideScale : 1.0f));
}

ZuqiSlot::ZuqiSlot(const Cabinet& cabinet, SlotOptions options, ZuqiParts parts)
    : SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    awards = std::make_unique<Awards>(*this);
}

void ZuqiSlot::Awake() {
    SlotBehaviour::Awake();
    controls.Turbo_Button->GetNode().SetActive(false);
    SwapSpecialReel(false);
    parts.FreeSpinSlotMachine->SetActive(false);
    parts.LastReelGlow->SetActive(false);
    placed = this->options.initialMatrix;
}

void ZuqiSlot::ReadFeatures(const Json& init) {
    gameData = ReadMessage<ZuqiGameData>(init["gameData"]);
    paySymbols = ReadMessage<std::vector<PaySymbol>>(init["uiData"]["paylines"]["symbols"]);
    parts.paytable->InitialiseUI(paySymbols);
}

void ZuqiSlot::ShowFirstTexts() {
    // The start-up symbols play their frames, all but the scatters, which stand still until a spin lands them.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (SymbolCell& cell = reels->At({row, column}); cell.Id() == scatter) cell.StopAnimation();
    parts.lines->SetLines(initialData.gameData.lines);
    StartRoutine(PlayIntro());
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

void ZuqiSlot::RefreshPays() { parts.paytable->SetBet(TotalBet()); }

int ZuqiSlot::LineCount() const {
    return gameData.totalLines > 0 ? gameData.totalLines : int(initialData.gameData.lines.size());
}

SpinResult ZuqiSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    payload = ReadMessage<SpinPayload>(message["payload"]);
    features = Required<SpinFeatures>(message, "features");
    const int lineCount = int(initialData.gameData.lines.size());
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

void ZuqiSlot::ClearWins() {
    PaylineRoutine.Stop();
    spinWinRoutine.Stop();
    bigWinRoutine.Stop();
    bonusWinRoutine.Stop();
    parts.spinWin->Skip();
    parts.celebrations->Skip();
    parts.lines->DisableFrameHideLayout();
    parts.lines->ResetPayoutLines();
    reels->StopAnimations();
    parts.special->StopAnimations();
    if (!IsFreeSpin()) ShowWin(0);
}

Routine ZuqiSlot::StartReels() {
    if (!IsFreeSpin()) co_return co_await SlotBehaviour::StartReels();
    // The wild reel first, and on the first free spin two seconds ahead of the others, which then start together with
    // the stop.
    parts.special->StartReel(0);
    if (_isFirstFreeSpin) co_await Wait(firstFreeSpinLead);
    controls.StopSpin_Button->GetNode().SetActive(true);
    audio->PlayWLAudio("spin");
    audio->Play("specialReel");
    for (int column = 0; column < columns; ++column) reels->StartReel(column);
}

void ZuqiSlot::PlaceResult() {
    SymbolGrid shown = result.matrix;
    if (IsFreeSpin()) {
        SymbolGrid wildReel;
        for (int row = 0; row < rows; ++row) {
            wildReel.push_back({result.matrix.at(row).at(middle)});
            if (!placed.empty()) shown.at(row).at(middle) = placed.at(row).at(middle);
        }
        parts.special->Show(wildReel);
    }
    reels->Show(shown);
    placed = std::move(shown);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) reels->At({row, column}).GetNode().SetScale(1);
    TiltEdgeRows(*reels, result.matrix, {.blank = blank});
    anticipationColumn = AnticipationColumn();
    lastColumnPunched = false;
}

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
    co_await Wait(StopSpinToggle ? 0 : columnGap);
}

Routine ZuqiSlot::StopReel(int column) {
    if (IsFreeSpin() && column == middle) {
        audio->StopSource("special");
        parts.special->StopReel(0);
    }
    if (column == anticipationColumn) {
        Node* glow = column == middle        ? parts.MiddleReelGlow.Get()
                     : column == columns - 1 ? parts.LastReelGlow.Get()
                                             : nullptr;
        if (glow) glow->SetActive(true);
        parts.content->StartAnticipationZoom(anticipationExtraSpinDuration);
        co_await Wait(anticipationExtraSpinDuration);
        co_await LandColumn(column);
        if (glow) glow->SetActive(false);
    } else {
        co_await LandColumn(column);
        if (!IsFreeSpin() && (anticipationColumn < 0 || column < anticipationColumn)) {
            const int scatters = InnerScatters(column);
            for (int punch = 0; punch < scatters; ++punch) parts.content->ScatterAnticipationPunch();
            if (column == columns - 1 && scatters > 0) lastColumnPunched = true;
        }
    }
    if (column < columns - 1) co_return;
    // A trigger keeps the zoom for its own sequence, which resets it.
    const bool triggers = result.freeSpin.isFreeSpin && !IsFreeSpin();
    if (triggers) co_return;
    if (lastColumnPunched) co_await Wait(0.2);
    parts.content->ResetAnticipationZoom();
}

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
    if (IsFreeSpin() && parts.special->MotionOf(0).IsActive()) co_await parts.special->MotionOf(0);
    audio->StopWLAaudio();
    AnimateAllCells();
    bool scattersShow = false;
    for (int row = 1; row < rows - 1; ++row)
        for (int column = 0; column < columns; ++column) scattersShow |= result.matrix.at(row).at(column) == scatter;
    if (scattersShow) audio->Play("allScatter");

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
    ShowWin(IsFreeSpin() ? payload.totalFreeSpinWin : payload.winAmount);
    // The wins show over the paytable and the settings.
    if (payload.winAmount > 0) ui->RaiseAwards();

    if (IsFreeSpin()) {
        // The panel counts the spin's win; the bar goes on from the run's total before it to the total with it.
        parts.spinWinPlace.Follow();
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
    runBroken = false;
    parts.celebrations->UpdateFreeSpinsRemaining(count);
    parts.FreeSpinSlotMachine->GetOrAdd<CanvasGroup>().alpha = 1;
    parts.FreeSpinSlotMachine->SetActive(true);
    RestartRoutine(runs->FreeSpinRoutine, FreeSpinRun(count));
}

void ZuqiSlot::SwapSpecialReel(bool in) {
    parts.SpecialReelObject->SetActive(in);
    reels->ColumnOf(middle).SetActive(!in);
    parts.MiddleReelGlow->SetActive(in);
    if (!in) parts.FreeSpinSlotMachine->SetActive(false);
}

Routine ZuqiSlot::FreeSpinRun(int count) {
    co_await RoundEnd();
    co_await WaitRealtime(1.5);
    parts.celebrations->UpdateFreeSpinsRemaining(count);
    _isFirstFreeSpin = true;
    while (!runBroken) {
        StartSlots();
        co_await RoundEnd();
        _isFirstFreeSpin = false;
        if (runBroken) break;
        if (payload.winAmount > 0) co_await WaitForWinDisplay();
        else co_await Wait(freeSpinDelay);
        parts.celebrations->UpdateFreeSpinsRemaining(payload.freeSpinsRemaining);
        if (!payload.isFreeSpinActive) break;
    }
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

Routine ZuqiSlot::WaitForWinDisplay() {
    const double from = Clock::Time();
    const double least = paylineHoldDuration * lastWinLineCount;
    co_await WaitUntil([this, from, least] { return !IsWinSequenceActive() && Clock::Time() - from >= least; });
}

} // namespace Platform::Games::SL_ZUQI
