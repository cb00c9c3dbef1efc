#include "SlotBehaviour.h"

namespace Platform::Games::SL_PAFO {
namespace {

constexpr std::string_view youWon = "<b>You Won</b>\n";
constexpr std::string_view moonJackpot = "<b>Received</b>\nMoon Jackpot";
constexpr std::string_view grandJackpot = "<b>Received</b>\nGrand Jackpot";

float StripSeconds(SpinSpeed mode) {
    return mode == SpinSpeed::Turtle ? 0.4f : mode == SpinSpeed::Rabbit ? 0.2f : 0.1f;
}

} // namespace

SlotBehaviour::SlotBehaviour(const Cabinet& cabinet, LineSlot::SlotOptions options, MoonParts parts)
    : LineSlot::SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    bets = std::make_unique<BetSteps>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    winLines = std::make_unique<Lines>(*this);
    awards = std::make_unique<Awards>(*this);
}

void SlotBehaviour::Awake() {
    LineSlot::SlotBehaviour::Awake();
    _bonusManager = GetNode().Add<BonusController>(*this, *parts.uiManager, *audio, parts.passage);
    parts.uiManager->host = {.BetCounter = [this] { return BetCounter; },
                             .SetBetCounter = [this](int index) { SelectBet(index); },
                             .Bets = [this]() -> const std::vector<double>& { return Bets(); },
                             .SetSpeed = [this](SpinSpeed mode) { SetSpeed(mode); },
                             .FreeSpin = [this](int spins) { FreeSpin(spins); }};
    parts.passage.FreeSpinIntro->SetActive(false);
    parts.passage.FreeSpinExit->SetActive(false);
    parts.passage.ExitPanel->SetActive(false);
    controls.FSBoard_Object->SetActive(false);
    controls.Turbo_Button->GetNode().SetActive(false);
    // The stop and the auto-spin stop sound as the spin button does.
    controls.StopSpin_Button->onClick.RemoveAll(this);
    controls.StopSpin_Button->onClick.Add(this, [this] {
        audio->PlaySpinButtonAudio();
        StopSpinToggle = true;
        controls.StopSpin_Button->GetNode().SetActive(false);
    });
    controls.AutoSpinStop_Button->onClick.Add(this, [this] { audio->PlaySpinButtonAudio(); });
    SetSpeed(SpinSpeed::Rabbit);
    // The pace's loop starts as the scene has it.
    m_Speed = 0.4f;
    reels->SetLoopSeconds(m_Speed);
}

// The bet row waits with the rest of the controls.
void SlotBehaviour::Update() { parts.m_Deactivated_BetPanel->SetActive(!controls.TBetPlus_Button->IsInteractable()); }

void SlotBehaviour::SetSpeed(SpinSpeed mode) {
    speed = mode;
    m_Speed = StripSeconds(mode);
    reels->SetLoopSeconds(m_Speed);
}

void SlotBehaviour::BetSteps::ReadFeatures(const Json& init) {
    InitFeatures read = Required<InitFeatures>(init, "features");
    Expect(init["gameData"]["bets"].Size() >= slot.parts.uiManager->m_BetButtons.size(), "a bet for every bet button");
    slot.initFeatures = read;
    slot.parts.uiManager->SetFeatures(read);
}

// The first init dresses the top three rows of the board anew; the bottom row keeps the picture it was built with.
void SlotBehaviour::BetSteps::ShowFirstTexts() {
    slot.reels->ShowRandom(3);
    slot.parts.uiManager->StartBetCounter();
    slot.parts.uiManager->InitialiseUIData(slot.initialData.symbols);
}

void SlotBehaviour::BetSteps::RefreshPays() {
    slot.parts.uiManager->InitialiseUIData(slot.initialData.symbols);
    slot.parts.uiManager->UpdateExternalPaytableValue();
}

// Up from the last bet goes back to the first, down from the first to the last; the row follows.
void SlotBehaviour::BetSteps::ChangeBet(bool up) {
    slot.audio->PlayButtonAudio();
    const int last = int(slot.initialData.gameData.bets.size()) - 1;
    UIManager& row = *slot.parts.uiManager;
    if (up && slot.BetCounter >= last) {
        slot.SelectBet(0);
        row.StartBetCounter();
    } else if (!up && slot.BetCounter <= 0) {
        slot.SelectBet(last);
        row.LastBetCounter();
    } else {
        slot.SelectBet(slot.BetCounter + (up ? 1 : -1));
        row.SelectBetButton(up);
    }
}

void SlotBehaviour::BetSteps::MaxBet() {
    BetsOf::MaxBet();
    slot.parts.uiManager->LastBetCounter();
}

LineSlot::SpinResult SlotBehaviour::ReadResult(const Json& message) {
    MoonResult read = ReadMoonResult(message);
    LineSlot::SpinResult spin{.matrix = read.matrix, .winAmount = read.currentWinning};
    moon = std::move(read);
    return spin;
}

void SlotBehaviour::FreeSpin(int /*spins*/) {
    if (freeSpinsStarted) return;
    freeSpinsStarted = true;
}

// A spin: the cells that are not held hide, the strips turn, and the result shows cell by cell.
Routine SlotBehaviour::Round() {
    WinningsAnim(false);
    if (!TempList.empty()) StopGameAnimation();
    // In free spins nothing is reset between spins: a won spin's highlight stays until the run ends.
    if (!IsFreeSpin()) ResetAllAnimations();
    StopLevelOrderTraversal();
    controls.TotalWin_text->SetText(std::string(instruction));
    co_await reelSteps->StartReels();
    if (!IsFreeSpin()) Debit();
    co_await RequestResult("SPIN", SpinRequest());
    reelSteps->PlaceResult();
    co_await HoldByPace();
    PopulateResult();
    if (IsFreeSpin() || moon.features.freeSpin.useFreeSpin)
        for (int row = 0; row < boardRows && row < int(moon.bonusMatrix.size()); ++row)
            for (int reel = 0; reel < boardReels; ++reel)
                if (const int id = moon.bonusMatrix[row][reel]; IsJackpotSymbol(id)) {
                    BoardCell& cell = CellAt({row, reel});
                    cell.symbol->GetNode().SetScale(2);
                    PopulateBonusAnimationSprites(*cell.frames, id);
                }
    co_await LevelOrderTraversal(StopSpinToggle);
    co_await reelSteps->StopReels();
    co_await Wait(0.1f);
    co_await Tail();
}

// The stop shows unless the spins run by themselves or at the cheetah's pace.
Routine SlotBehaviour::ReelSteps::StartReels() {
    slot.audio->PlayWLAudio("spin");
    slot.controls.StopSpin_Button->GetNode().SetActive(!slot.IsAutoSpin() && !slot.IsFreeSpin() &&
                                                       slot.speed != SpinSpeed::Cheetah);
    for (int reel = 0; reel < boardReels; ++reel) slot.reels->StartReel(reel);
    co_return;
}

// The strips take the result; the lotus and the frozen symbols are held before the reveal.
void SlotBehaviour::ReelSteps::PlaceResult() {
    slot.reels->Show(slot.moon.matrix);
    if (!slot.moon.features.freeSpin.useFreeSpin && !slot.IsFreeSpin()) slot._bonusManager->StartStickyBonus();
    slot._bonusManager->StartFreezeBonus();
}

Routine SlotBehaviour::HoldByPace() {
    if (speed == SpinSpeed::Cheetah) {
        co_await NextFrame();
    } else {
        co_await Wait(speed == SpinSpeed::Turtle ? 0.4f : 0.2f);
        co_await Wait(0.1f);
        for (int check = 0; check < 4 && !StopSpinToggle; ++check) co_await Wait(0.1f);
    }
    controls.StopSpin_Button->GetNode().SetActive(false);
}

// Every cell that is not held hides, with its shine, badge and prize.
void SlotBehaviour::StopLevelOrderTraversal() {
    for (int reel = 0; reel < boardReels; ++reel)
        for (int row = 0; row < boardRows; ++row) {
            if (_bonusManager->GetSticky({row, reel}, true)) continue;
            BoardCell& cell = CellAt({row, reel});
            cell.node->SetActive(false);
            cell.shine->StopAnimation();
            cell.badge->SetActive(false);
            cell.prize->GetNode().SetActive(false);
        }
}

int SlotBehaviour::ShownId(Cell cell) const {
    if (IsFreeSpin() && !moon.bonusMatrix.empty()) return moon.bonusMatrix[cell.row][cell.reel];
    return moon.matrix[cell.row][cell.reel];
}

// Row by row from the top, each cell a moment after the last and each row a longer one, by pace.
Routine SlotBehaviour::LevelOrderTraversal(bool immediate) {
    for (int row = 0; row < boardRows; ++row) {
        m_CheckEndTraversal = false;
        for (int reel = 0; reel < boardReels; ++reel) {
            BoardCell& cell = CellAt({row, reel});
            cell.node->SetActive(true);
            cell.symbol->SetSprite(fmt::format("symbol/{}", ShownId({row, reel})));
            const bool held = _bonusManager->GetSticky({row, reel}, false);
            if (!held) InitializeShowTweening(cell.symbol->GetNode());
            cell.shine->StartAnimation();
            if (!cell.frames->textureArray.empty()) cell.frames->StartAnimation();
            const bool rowEnds = reel == boardReels - 1;
            if (immediate) co_await NextFrame();
            else if (speed == SpinSpeed::Turtle) co_await Wait(rowEnds ? 0.6f : 0.06f);
            else if (speed == SpinSpeed::Rabbit) co_await Wait(rowEnds ? 0.4f : 0.04f);
            else co_await Wait(rowEnds ? 0.2f : 0.02f);
        }
    }
    m_CheckEndTraversal = true;
}

// The winning places take their symbol's frames; an all-wild board shows its win at once.
void SlotBehaviour::PopulateResult() {
    for (const Cell& place : moon.winning)
        PopulateAnimationSprites(*CellAt(place).frames, moon.matrix[place.row][place.reel]);
    if (moon.features.isAllWild)
        controls.TotalWin_text->SetText(FormatNumber(initFeatures.allWildMultiplier * LineBet()));
}

void SlotBehaviour::ResetAllAnimations() {
    for (auto& column : parts.m_ShowTempImages)
        for (BoardCell& cell : column) {
            cell.frames->textureArray.clear();
            cell.symbol->GetNode().SetSize({cellSize, cellSize});
            cell.frames->StopAnimation();
        }
    parts.m_AnimationController->ResetAnimation();
}

void SlotBehaviour::ResetSlotsSymbolSize() {
    for (auto& column : parts.m_ShowTempImages)
        for (BoardCell& cell : column) {
            cell.symbol->GetNode().SetScale(1);
            cell.frames->StopAnimation();
        }
}

void SlotBehaviour::Lines::StartGameAnimation(Cell place) {
    BoardCell& cell = slot.CellAt(place);
    if (cell.frames->textureArray.empty() || cell.frames->State() == ImageState::PLAYING) return;
    cell.frames->StartAnimation();
    slot.TempList.push_back(cell.frames);
}

void SlotBehaviour::StopGameAnimation() {
    for (const Ref<ImageAnimation>& animation : TempList)
        if (animation) animation->StopAnimation();
    TempList.clear();
}

void SlotBehaviour::PlayFeatureAnimation() {
    for (int row = 0; row < int(moon.bonusMatrix.size()); ++row)
        for (int reel = 0; reel < boardReels; ++reel)
            if (IsJackpotSymbol(moon.bonusMatrix[row][reel])) {
                CellAt({row, reel}).symbol->GetNode().SetScale(2);
                winLines->StartGameAnimation({row, reel});
            }
}

void SlotBehaviour::InitializeBonusSlot() {
    for (int row = 0; row < boardRows; ++row) {
        m_CheckEndTraversal = false;
        for (int reel = 0; reel < boardReels; ++reel) {
            BoardCell& cell = CellAt({row, reel});
            const int id = moon.bonusMatrix.empty() ? moon.matrix[row][reel] : moon.bonusMatrix[row][reel];
            // The win frames of the base game's board go with it; the jackpot symbols keep their own.
            if (!IsJackpotSymbol(id)) {
                cell.frames->StopAnimation();
                cell.frames->textureArray.clear();
            }
            cell.symbol->SetSprite(fmt::format("symbol/{}", id));
            if (!_bonusManager->GetFreezed({row, reel})) InitializeShowTweening(cell.symbol->GetNode());
            cell.shine->StartAnimation();
            if (!cell.frames->textureArray.empty()) cell.frames->StartAnimation();
        }
    }
}

void SlotBehaviour::InitBonusTween() {
    audio->PlayWLAudio("spin");
    for (int reel = 0; reel < boardReels; ++reel) reels->StartReel(reel);
}

// The strips stop a frame apart and the mystery goes on at once: under the board's cells, they are put at rest.
Routine SlotBehaviour::StopBonusTween() {
    std::vector<Tween> landings;
    for (int reel = 0; reel < boardReels; ++reel) {
        landings.push_back(reels->StopReel(reel));
        co_await NextFrame();
    }
    audio->StopWLAaudio();
    for (Tween& landing : landings) landing.Kill(true);
}

void SlotBehaviour::BalanceUpdate() {
    ShowWin(moon.currentWinning);
    currentBalance = session->ServerBalance();
    ShowBalance(currentBalance);
}

// Its answer goes to the mystery alone: no symbol freezes or shows its prize before the mystery turns.
Routine SlotBehaviour::MoonSpin() { co_await RequestResult("SPIN", SpinRequest()); }

// Every win gets the popup, unless a jackpot was won.
std::optional<LineSlot::WinTier> SlotBehaviour::Awards::WinTierOfResult() const {
    const ResultBonus& bonus = slot.moon.features.bonus;
    if (bonus.isGrandPrize || bonus.isMoonJackpot || slot.moon.currentWinning <= 0) return std::nullopt;
    return LineSlot::WinTier::Big;
}

// After the stop: the win and the balance, the popup with the highlight, then what the result starts or ends.
Routine SlotBehaviour::Tail() {
    SpinDelay = moon.currentWinning > 0 ? 1.2f : 0.2f;
    if (IsFreeSpin()) PlayFeatureAnimation();
    Settle();
    if (awards->WinTierOfResult()) {
        audio->PlayWLAudio("gold");
        parts.m_AnimationController->StartAnimation(moon);
        co_await awards->CheckWinPopups();
    }
    co_await WaitUntil([this] { return !_bonusManager->isMysteryRunning; });
    // In free spins the board holds a second before what the result starts or ends.
    if (IsFreeSpin()) co_await Wait(1);
    const struct FreeSpin& free = moon.features.freeSpin;
    const ResultBonus& bonus = moon.features.bonus;
    if (!IsFreeSpin() && free.useFreeSpin) {
        runs->BeginFreeSpinRun();
        RestartRoutine(runs->FreeSpinRoutine, FreeSpinRun());
        co_return;
    }
    if (IsFreeSpin() && !free.freeSpinsAdded && (bonus.isMoonJackpot || bonus.isGrandPrize)) {
        audio->PlayWLAudio(bonus.isMoonJackpot ? "bigWin" : "megaWin");
        co_await _bonusManager->FreeSpinExitAnimRoutine(std::string(bonus.isMoonJackpot ? moonJackpot : grandJackpot));
        jackpotEndedRun = true;
        co_return;
    }
    if (IsFreeSpin() && free.freeSpinsAdded) {
        parts.uiManager->FreeSpinProcess(free.freeSpinCount);
        co_return;
    }
    BalanceUpdate();
}

// The way in, the popup, then spins while the server counts any left; the way out shows the run's total.
Routine SlotBehaviour::FreeSpinRun() {
    co_await RoundEnd();
    freeSpinsStarted = false;
    jackpotEndedRun = false;
    co_await _bonusManager->FreeSpinInitAnimRoutine();
    co_await WaitUntil([this] { return freeSpinsStarted; });
    controls.FSBoard_Object->SetActive(true);
    int count = moon.features.freeSpin.freeSpinCount;
    while (count >= 1 && !jackpotEndedRun) {
        controls.FSnum_text->SetText(std::to_string(moon.features.freeSpin.freeSpinCount));
        co_await WaitUntil([this] { return !parts.uiManager->IsFreeSpinPopupActive(); });
        co_await Wait(0.5f);
        co_await runs->StandWhileLost();
        // The spin counts itself off the board as it starts.
        controls.FSnum_text->SetText(std::to_string(std::max(moon.features.freeSpin.freeSpinCount - 1, 0)));
        co_await runs->SpinAndPause();
        count = moon.features.freeSpin.freeSpinCount;
    }
    controls.FSBoard_Object->SetActive(false);
    if (!jackpotEndedRun) {
        BalanceUpdate();
        _bonusManager->ResetBonus();
        bool failed = false;
        co_await GuardRound(_bonusManager->FreeSpinExitAnimRoutine(std::string(youWon)),
                            [&failed](const RoundFailure&) { failed = true; });
        if (failed) {
            _bonusManager->FreeSpinExitAnimation(false);
            _bonusManager->isMysteryRunning = false;
            ResetSlotsSymbolSize();
        }
    }
    _bonusManager->ResetBonus();
    parts.m_AnimationController->ResetAnimation();
    BalanceUpdate();
    freeSpinsStarted = false;
    runs->EndFreeSpinRun();
}

float SlotBehaviour::PauseAfterRound(bool failed) const {
    if (failed) return LineSlot::SlotBehaviour::PauseAfterRound(true);
    // A jackpot ends the run as its total closes.
    if (IsFreeSpin()) return jackpotEndedRun ? 0 : SpinDelay;
    return IsAutoSpin() ? 1 : 0;
}

// The cells come back with what they showed before the spin that failed.
Routine SlotBehaviour::EndFailedRound() {
    co_await LineSlot::SlotBehaviour::EndFailedRound();
    ShowCellsAsTheyWere();
}

void SlotBehaviour::ShowCellsAsTheyWere() {
    controls.StopSpin_Button->GetNode().SetActive(false);
    if (moon.matrix.empty()) return;
    for (int reel = 0; reel < boardReels; ++reel)
        for (int row = 0; row < boardRows; ++row) CellAt({row, reel}).node->SetActive(true);
}

} // namespace Platform::Games::SL_PAFO
