#include "CarnivalSlot.h"

namespace Platform::Games::SL_PINWE {
namespace {

const auto info = Reflect<CarnivalSlot, SlotBehaviour>("Platform.Games.SL_PINWE", "SlotBehaviour");

/// By reel, rows from the top.
constexpr std::array<std::array<int, 3>, 5> initialGrid = {{{8, 4, 7}, {4, 8, 7}, {4, 7, 5}, {4, 8, 7}, {8, 4, 7}}};
constexpr float extraHold = 0.5f;
constexpr int lineCycles = 5;
constexpr float lineShown = 1.5f;
constexpr float lineGap = 0.3f;
constexpr float autoSparkleSeconds = 0.7f;

} // namespace

CarnivalSlot::CarnivalSlot(const Cabinet& cabinet, SlotOptions options, CarnivalScene parts)
    : SlotBehaviour(cabinet, std::move(options)), scene(std::move(parts)) {
    bets = std::make_unique<Bets>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    winLines = std::make_unique<Lines>(*this);
    runs = std::make_unique<Runs>(*this);
}

void CarnivalSlot::Awake() {
    SlotBehaviour::Awake();
    audioController = *static_cast<const Cabinet&>(*this).audio;
    uiManager = UIManager::Build(*this, *scene.WinDescription_text, *scene.bonusSounds);
    uiManager->Bet_Object = controls.TotalBet_text->GetNode().Parent();
    _bonusManager = BonusGame::Build(*this, *uiManager,
                                     {.BetCounter = [this] { return BetCounter; },
                                      .ShowBalance = [this](double balance) { ShowBalance(balance); },
                                      .keys = options.sentDetaKeys});
    // A balance that the server sends outside a round shows with two decimals, as at the start.
    session->onBalanceSync.Add(this, [this](double balance) { ShowBalance(balance, "F2"); });
    BuildHighlights();
    shuffleInitialMatrix();
    BuildLineButtons(*game, *reels, shownLines, [this](int number) -> const PayLine* {
        const auto line = lines.find(number);
        return line == lines.end() ? nullptr : &line->second;
    });
}

void CarnivalSlot::FetchLines(const std::vector<PayLine>& server) {
    lines.clear();
    for (std::size_t index = 0; index < server.size(); ++index) lines[int(index) + 1] = server[index];
}

void CarnivalSlot::BuildHighlights() {
    for (int reel = 0; reel < reels->Options().reels; ++reel) {
        std::vector<Ref<SkeletalAnimController>>& column = highlights.emplace_back();
        for (int row = 0; row < reels->Options().rows; ++row) {
            Node& cell = reels->At({row, reel}).GetNode();
            Image& light = Picture(cell, "Highlight",
                                   {.size = reels->Options().cell, .sprite = "highlight", .blend = Blend::Additive});
            light.GetNode().SetActive(false);
            column.emplace_back(SkeletalAnimController::On(light, "highlight"));
        }
    }
}

// The opening window lights every cell until the first spin.
void CarnivalSlot::shuffleInitialMatrix() {
    SymbolGrid grid(3, std::vector<int>(5));
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 3; ++row) grid[row][reel] = initialGrid[reel][row];
    reels->Show(grid);
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 3; ++row) winLines->StartGameAnimation({row, reel});
}

void CarnivalSlot::Bets::ReadFeatures(const Json& init) {
    // The template has refused lines off the grid already; an init refused for its prizes keeps the lines shown.
    Features read = Required<Features>(init, "features");
    for (const Paytable& prize : read.bonus.paytable) Expect(prize.multiplier >= 0, "a prize of the lever");
    slot.FetchLines(Required<GameData>(init, "gameData").lines);
    slot.initFeatures = std::move(read);
}

void CarnivalSlot::Bets::ShowFirstTexts() {
    slot.scene.Jackpot_Text->SetText(FormatNumber(slot.initFeatures.jackpot.amount));
}

// A later init refreshes the symbols' pays alone: the jackpot keeps what it shows until a spin, the lever's prizes
// until a bet change, unless the bet has to be set again because it is no longer offered or now stakes otherwise.
void CarnivalSlot::Bets::TakeLaterInit() {
    if (slot.LaterInitSetsBet()) return BetsOf::TakeLaterInit();
    slot.uiManager->PopulateSymbolsPayout(slot.initialData, slot.BetCounter);
}

void CarnivalSlot::Bets::RefreshPays() {
    slot.uiManager->PopulateSymbolsPayout(slot.initialData, slot.BetCounter);
    slot._bonusManager->InitPaytable(slot.initFeatures.bonus.paytable, slot.LineBet());
    slot.currentTotalBet = TotalBet();
}

void CarnivalSlot::Bets::ChangeBet(bool IncDec) {
    BetsOf::ChangeBet(IncDec);
    slot.audioController->PlayKey("PlayWLAudio", IncDec ? "betplus" : "betminus");
    CompareBalance();
}

void CarnivalSlot::Bets::CompareBalance() {
    if (slot.IsBalanceShortOf(slot.currentTotalBet)) slot.ui->LowBalPopup();
}

double CarnivalSlot::Bets::CheckedTotalBet() const {
    if (!slot.IsSetUp() || !slot.HasBet()) return 0;
    return slot.LineBet() * double(slot.initialData.gameData.lines.size());
}

// A press checks the balance and the spin sizes its win at the bet it plays, max bet's too, on the server's lines; the
// count-down still takes what the bar shows.
void CarnivalSlot::Bets::TakePress() { slot.currentTotalBet = CheckedTotalBet(); }

void CarnivalSlot::Lines::ClearWins() {
    slot.WinningsAnim(false);
    slot.lineCycle.Stop();
    for (const LineWin& win : slot.lineWins) slot.ToggleBoxes(win.positions, false);
    slot.StopGameAnimation();
}

SpinResult CarnivalSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    const Json& payload = message["payload"];
    State fresh = Required<State>(payload, "state");
    std::vector<LineWin> wins;
    if (!payload["lineWins"].IsNull()) wins = Required<std::vector<LineWin>>(payload, "lineWins");
    for (const LineWin& win : wins)
        for (const std::vector<int>& cell : win.positions)
            Expect(cell.size() == 2 && cell[0] >= 0 && cell[0] < 3 && cell[1] >= 0 && cell[1] < 5,
                   "a cell [row, column]");
    Expect(fresh.freeSpinsLeft >= 0 && fresh.bonusSpinsLeft >= 0, "the counts of the state");
    for (const LineWin& win : wins) read.wins.push_back({.line = win.line});
    // Spins are won when the server holds more than the run still counts; a run won again starts on its count.
    read.freeSpin = {.count = fresh.freeSpinsLeft, .isFreeSpin = fresh.freeSpinsLeft > runs->FreeSpinsLeft()};
    lineWins = std::move(wins);
    state = fresh;
    return read;
}

// Placed symbols show a moment before the stops begin.
Routine CarnivalSlot::ReelSteps::HoldReels() {
    co_await Wait(extraHold);
    co_await ReelsOf::HoldReels();
}

Routine CarnivalSlot::Tail() {
    scene.Jackpot_Text->SetText(FormatNumber(state.jackpotTotal));
    if (result.winAmount > 0) winLines->CheckPayoutLineBackend();
    else audio->StopWLAaudio();
    Settle();
    if (state.bonusTriggered) co_await StartBonus();
    else co_await CheckWinPopups();
    winLines->PulseRoundWin();
    if (!result.freeSpin.isFreeSpin) co_return;
    // Auto spin stops at once, to come back after the run, and the run follows a moment later.
    if (IsAutoSpin()) {
        runs->BeginFreeSpinRun();
        co_await Wait(0.1f);
    }
    audioController->PlayKey("PlayWLAudio", "freespins");
    runs->AwardFreeSpins();
}

void CarnivalSlot::Lines::CheckPayoutLineBackend() {
    if (slot.lineWins.empty()) return slot.audio->StopWLAaudio();
    if (slot.state.jackpotHit) {
        slot.audioController->PlayKey("PlayWLAudio", "greatwin");
        for (int reel = 0; reel < slot.reels->Options().reels; ++reel)
            for (int row = 0; row < slot.reels->Options().rows; ++row) StartGameAnimation({row, reel});
        return;
    }
    if (slot.lineWins.size() == 1) return slot.ToggleBoxes(slot.lineWins.front().positions, true);
    slot.RestartRoutine(slot.lineCycle, slot.slotLineAnim());
}

void CarnivalSlot::Lines::StartGameAnimation(Cell cell) {
    SkeletalAnimController& light = *slot.highlights.at(cell.reel).at(cell.row);
    light.GetNode().SetActive(true);
    light.Play(true);
    slot.TempList.emplace_back(light);
}

void CarnivalSlot::StopGameAnimation() {
    for (const Ref<SkeletalAnimController>& light : TempList) {
        light->GetNode().SetActive(false);
        light->Stop();
    }
    TempList.clear();
    TempList.shrink_to_fit();
}

void CarnivalSlot::ToggleBoxes(const std::vector<std::vector<int>>& positions, bool on) {
    for (const std::vector<int>& cell : positions) ToggleBox({.row = cell[0], .reel = cell[1]}, on);
}

void CarnivalSlot::ToggleBox(Cell cell, bool on) {
    SkeletalAnimController& light = *highlights.at(std::size_t(cell.reel)).at(std::size_t(cell.row));
    light.GetNode().SetActive(on);
    if (on) light.Play(true);
    else light.Stop();
}

// All the lines together, then each in turn, five times; none in auto spin or free spins.
Routine CarnivalSlot::slotLineAnim() {
    if (IsAutoSpin() || IsFreeSpin() || lineWins.empty()) co_return;
    std::vector<std::vector<Cell>> wins;
    for (const LineWin& win : lineWins) {
        std::vector<Cell>& cells = wins.emplace_back();
        for (const std::vector<int>& cell : win.positions) cells.push_back({.row = cell[0], .reel = cell[1]});
    }
    co_await CyclePaylines(
        std::move(wins), [this](Cell cell, bool on) { ToggleBox(cell, on); },
        {.togetherSeconds = lineShown, .holdSeconds = lineShown, .gapSeconds = lineGap, .passes = lineCycles});
    StopGameAnimation();
}

// Big, great and mega are the template's three tiers, at 5, 10 and 15 bets of the server's lines.
Routine CarnivalSlot::CheckWinPopups() {
    const double amount = result.winAmount;
    if (amount <= 0) co_return;
    const std::optional<WinTier> tier = awards->WinTierOfResult();
    if (!tier) {
        audioController->PlayKey("PlayWLAudio", "smallwin");
        co_return uiManager->NormalWin(amount);
    }
    audioController->PlayKey("PlayWLAudio", *tier == WinTier::Mega ? "greatwin" : "bigwin");
    co_await uiManager->PopulateWin(*tier, amount);
}

// The triggering spin's own win gets no popup. Auto spin waits for the bonus to end.
Routine CarnivalSlot::StartBonus() {
    audioController->PlayKey("PlayWLAudio", "bonusgame");
    co_await uiManager->BonusWinStartSequence();
    co_await _bonusManager->StartBonus(state.bonusSpinsLeft);
    currentBalance = session->ServerBalance();
}

void CarnivalSlot::Runs::AutoSpin() {
    if (slot.IsAutoSpin() || slot.IsSpinning() || slot.IsFreeSpin()) return;
    const CarnivalScene& scene = slot.scene;
    Node& sparkle = scene.Auto_Animation->GetNode();
    sparkle.SetActive(true);
    scene.Auto_Animation->Stop();
    scene.Auto_Animation->Play(false);
    slot.autoSparkle = After(&slot, autoSparkleSeconds, [&sparkle] { sparkle.SetActive(false); });
    RunsOf::AutoSpin();
}

void CarnivalSlot::ShowFreeSpinObjects(bool shown) {
    controls.MaxBet_Button->GetNode().SetActive(shown);
    uiManager->PaytableEntry_Button->GetNode().SetActive(shown);
    uiManager->Bet_Object->SetActive(shown);
}

// The award shows once the round that won it has ended.
Routine CarnivalSlot::Runs::AnnounceFreeSpins(int spins, int /*extra*/, bool /*retriggered*/) {
    co_await slot.RoundEnd();
    co_await slot.uiManager->FreeSpinProcess(spins);
    slot.ShowFreeSpinObjects(false);
}

void CarnivalSlot::Runs::EndFreeSpinRun() {
    slot.ShowFreeSpinObjects(true);
    RunsOf::EndFreeSpinRun();
}

} // namespace Platform::Games::SL_PINWE
