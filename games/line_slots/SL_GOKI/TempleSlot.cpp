#include "TempleSlot.h"

#include "engine/base/Multiples.h"
#include <algorithm>

namespace Platform::Games::SL_GOKI {

TempleSlot::TempleSlot(const Cabinet& cabinet, SlotOptions options, TempleParts parts)
    : SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    awards = std::make_unique<Awards>(*this);
}

void TempleSlot::Awake() {
    SlotBehaviour::Awake();
    bonus = BonusController::Build(*features, *ui, *audio, *session);
    bonus->StopGameAnimation = [this] { reels->StopAnimations(); };
    parts.SymbolsToEmitAnimPanel->SetActive(false);
    parts.FreeSpinPanel->SetActive(false);
    for (const Ref<Node>& glow : parts.Reels) glow->SetActive(false);
    parts.SymbolsToEmitSkipWinAnimation_Button->onClick.Add(this, [this] { SkipSymbolsEmitedAniamiton(); });
    for (const Ref<Button>& control : {controls.SlotStart_Button, controls.TBetPlus_Button, controls.TBetMinus_Button,
                                       controls.AutoSpin_Button, controls.AutoSpinStop_Button})
        control->onClick.Add(this, [this] { CanCloseMenu(); });
    // The spin button ends the combinations at once; a spin of its own accord only once its reels have started.
    controls.SlotStart_Button->onClick.Add(this, [this] { SkipSymbolsEmitedAniamiton(); });
    parts.LineBetMinus_Button->onClick.Add(this, [this] {
        CanCloseMenu();
        bets->ChangeBet(false);
    });
    parts.LineBetPlus_Button->onClick.Add(this, [this] {
        CanCloseMenu();
        bets->ChangeBet(true);
    });
    // A popup pulls the menu in, but for the link's reconnection and a sign-in elsewhere, which leave it as it is.
    ui->onOpened.Add(this, [this](const Ref<Node>& popup) {
        if (popup != ui->ReconnectPopup_Object && popup != ui->ADPopup_Object) CanCloseMenu();
    });
    // The server's sign that the game went to the background: all sound is off until focus comes back.
    session->TextEvent("appBackground").Add(this, [this](const std::string&) { audio->SetMuteAll(true); });
    session->onBalanceSync.Add(this, [this](double) { balanceCount.Kill(); });
}

void TempleSlot::CanCloseMenu() const {
    if (parts.menu && parts.menu->IsOpen()) parts.menu->CloseMenu();
}

void TempleSlot::Bets::ReadFeatures(const Json& init) {
    slot.initFeatures = Required<InitFeatures>(init, "features");
    Expect(slot.initFeatures.freespinOptions.size() == optionCount, "six free-spin options");
    Expect(slot.initFeatures.jackpotMultipliers.size() == 3, "three jackpot multipliers");
}

// The twenty lines that the numbers beside the reels show while pointed at; the server pays on them but never sends
// them.
const std::vector<PayLine> templeLines = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0},
                                          {2, 1, 0, 1, 2}, {0, 0, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 1, 1, 1, 0},
                                          {1, 0, 0, 0, 1}, {1, 0, 1, 0, 1}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1},
                                          {1, 2, 1, 2, 1}, {1, 2, 2, 2, 1}, {2, 1, 1, 1, 2}, {2, 1, 2, 1, 2},
                                          {2, 2, 1, 2, 2}, {0, 0, 0, 1, 2}, {0, 0, 1, 1, 2}, {0, 0, 1, 2, 1}};

void TempleSlot::Bets::ShowFirstTexts() {
    slot.PayCalculator->SetLines(templeLines);
    const std::vector<double>& prizes = slot.initFeatures.jackpotMultipliers;
    slot.parts.Minor_JackPot_Text->SetText(FormatNumber(prizes[0]) + " x");
    slot.parts.Major_JackPot_Text->SetText(FormatNumber(prizes[1]) + " x");
    slot.parts.Grand_JackPot_Text->SetText(FormatNumber(prizes[2]) + " x");
    slot.bonus->SetWildFreeSpinData(slot.initFeatures.freespinOptions);
}

// Every init fills the paytable, the options' and the prizes' texts with it.
void TempleSlot::Bets::RefreshPays() {
    BetsOf::RefreshPays();
    for (std::size_t index = 0; index < slot.parts.WildMultiplierTexts.size(); ++index) {
        const FreespinOption& option = slot.initFeatures.freespinOptions.at(index);
        std::string multipliers;
        for (const double value : option.multiplier)
            multipliers += (multipliers.empty() ? "" : "x, ") + FormatNumber(value);
        slot.parts.WildMultiplierTexts[index]->SetText(
            fmt::format("{} Free Spins \n{}x Multiplier", option.count, multipliers));
    }
    const std::vector<double>& prizes = slot.initFeatures.jackpotMultipliers;
    slot.parts.MinorWin_Text->SetText(FormatNumber(prizes[0]) + " x Total Bet");
    slot.parts.MajorWin_Text->SetText(FormatNumber(prizes[1]) + " x Total Bet");
    slot.parts.GrandWin_Text->SetText(FormatNumber(prizes[2]) + " x Total Bet ");
}

SpinResult TempleSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    const GridShape shape = reels->Shape();
    std::vector<WaysWin> wins = ReadWaysWins(message["payload"]["wins"], shape);
    ResultFeatures read_features = Required<ResultFeatures>(message, "features");
    for (const int reel : read_features.goldenReels) Expect(reel >= 0 && reel < shape.reels, "golden reels");
    combinations = std::move(wins);
    features_ = std::move(read_features);
    currentWining = message["player"]["currentWining"].AsDouble(0);
    return read;
}

float TempleSlot::PauseAfterRound(bool failed) const {
    if (failed) return SlotBehaviour::PauseAfterRound(true);
    return currentWining > 0 ? options.pauseAfterWin : options.pauseAfterLoss;
}

// In a run the wild wears the colour of the option picked. A landed dragon stands out of its cell, 335 where every
// other symbol is 250, until the next spin.
void TempleSlot::ReelSteps::PlaceResult() {
    ReelsOf::PlaceResult();
    if (slot.IsFreeSpin()) slot.ShowOptionWild();
    for (const Cell cell : slot.reels->CellsOf(wild)) slot.SizeSymbol(cell, wildScale);
}

void TempleSlot::ResetSymbolsSize() {
    const GridShape shape = reels->Shape();
    for (int reel = 0; reel < shape.reels; ++reel)
        for (int row = 0; row < shape.rows; ++row) SizeSymbol({row, reel}, 1);
}

void TempleSlot::SizeSymbol(Cell cell, float scale) {
    Node& node = reels->At(cell).GetNode();
    node["Symbol"].SetSize(SymbolSize(node.Size()) * scale);
}

void TempleSlot::ShowOptionWild() {
    for (const Cell cell : reels->CellsOf(wild)) {
        Node& symbol = reels->At(cell).GetNode()["Symbol"];
        symbol.Get<Image>()->SetSprite(fmt::format("wild/{}", bonus->selectedOption));
        if (ImageAnimation* frames = symbol.Get<ImageAnimation>())
            frames->textureArray = Assets::FindSequence(fmt::format("wild-win/{}", bonus->selectedOption));
    }
}

// A golden reel lights as it stops; from the third on each holds longer than the last, unless the stop was pressed.
Routine TempleSlot::ReelSteps::StopReel(int reel) {
    const std::vector<int>& golden = slot.features_.goldenReels;
    if (!slot.StopSpinToggle && std::ranges::find(golden, reel) != golden.end()) {
        if (slot.ReelIndexNumber > 1) {
            co_await WaitUntil([this] { return slot.StopSpinToggle; }, slot.boostDuration);
            slot.boostDuration = 2 * slot.boostDuration + boostFactor;
        }
        if (!slot.StopSpinToggle) slot.parts.Reels.at(reel)->SetActive(true);
        ++slot.ReelIndexNumber;
    }
    if (!slot.StopSpinToggle) co_await slot.reels->PassEnd(reel);
    const Tween landing = slot.reels->StopReel(reel);
    slot.audio->PlayWLAudio("spinStop");
    if (!slot.IsTurboOn && !slot.StopSpinToggle) co_await landing;
}

// The combinations shown go on while the reels start, as an automatic or free spin starts them.
Routine TempleSlot::ReelSteps::StartReels() {
    co_await ReelsOf::StartReels();
    slot.BOXCORoutine.Stop();
    slot.parts.SymbolsToEmitAnimPanel->SetActive(false);
    slot.reels->StopAnimations();
}

void TempleSlot::Lines::ClearWins() {
    LinesOf::ClearWins();
    slot.ResetSymbolsSize();
    slot.reels->StopAnimations();
    for (const Ref<Node>& glow : slot.parts.Reels) glow->SetActive(false);
    slot.winCount.Kill(true);
    slot.balanceCount.Kill(true);
    slot.ReelIndexNumber = 0;
    slot.boostDuration = firstBoost;
    slot.features_ = {};
    slot.combinations.clear();
}

// Big, huge and mega from 5, 10 and 15 bets, and the jackpot's picture from 20.
std::optional<WinTier> TempleSlot::Awards::WinTierOfResult() const {
    if (ReachesMultiple(slot.result.winAmount, 20, slot.TotalBet())) return WinTier::Jackpot;
    return TierOf(slot.result.winAmount, slot.TotalBet(), slot.options.tiers);
}

Routine TempleSlot::Tail() {
    const double shownBalance = ParseDouble(controls.Balance_text->GetText()).value_or(0);
    const double shownWin = ParseDouble(controls.TotalWin_text->GetText()).value_or(0);
    Settle();
    ShowBalance(shownBalance);
    if (result.winAmount > 0) WinningsTextAnimation(shownWin, shownBalance);
    if (features_.goldenReels.size() >= 3) co_await CheckforJackpot();
    else co_await awards->CheckWinPopups();
    if (!combinations.empty()) {
        IsSymbolsEmited = false;
        CheckPopups = true;
        RestartRoutine(BOXCORoutine, BoxRoutine());
        co_await WaitUntil([this] { return !CheckPopups; });
    }
    if (features_.bonus.isTriggered) {
        co_await Wait(1);
        SkipSymbolsEmitedAniamiton();
        co_await bonus->PlayCoinGame();
        // The prize is the server's: its balance shows once a won game is over; a game won nothing leaves the balance.
        balanceCount.Kill(true);
        if (bonus->prize > 0) {
            currentBalance = session->ServerBalance();
            ShowBalance(currentBalance);
        }
    }
    if (!parts.SymbolsToEmitAnimPanel->IsActiveSelf() && !combinations.empty())
        parts.SymbolsToEmitAnimPanel->SetActive(true);
    if (IsFreeSpin()) bonus->FreeSpinTotalWin += result.winAmount;
    audio->PlayWLAudio(result.winAmount <= 0 ? "lose" : "baseWin");
    if (features_.freeSpin.isTriggered) {
        // The controls stay locked from here to the end of the run, so no paid spin runs beside the opening. A
        // trigger inside a run only costs this pause.
        const bool running = runs->BeginFreeSpinRun();
        co_await Wait(1);
        if (!running) {
            SkipSymbolsEmitedAniamiton();
            RestartRoutine(runs->FreeSpinRoutine, FreeSpinSequence());
        }
    }
    // A win's balance counts on into the pause after the round; a spin started meanwhile completes it.
    if (!balanceCount) ShowBalance(currentBalance);
}

// The win counts up in 0.5 s and the balance to the server's in 1 s, from what they show.
void TempleSlot::WinningsTextAnimation(double shownWin, double shownBalance) {
    const double win = std::round(result.winAmount * 1000) / 1000;
    const double balance = std::round(currentBalance * 1000) / 1000;
    ShowWin(shownWin);
    winCount = Tweens::Number(this, shownWin, win, 0.5f, [this](double value) { ShowWin(value); });
    balanceCount = Tweens::Number(this, shownBalance, balance, 1, [this](double value) { ShowBalance(value); });
}

// Three golden reels win the MINOR, four the MAJOR, five the GRAND, in place of the win's tier.
Routine TempleSlot::CheckforJackpot() {
    const std::size_t golden = features_.goldenReels.size();
    const std::string picture = golden == 3 ? "tier/minor" : golden == 4 ? "tier/major" : "tier/grand";
    co_await ui->winPopup->PopulateWin(WinTier::Jackpot, result.winAmount, picture);
}

// Each combination for 1.3 s: its cells play and copies of its symbols show with its payout. In manual play the show
// starts over until the next spin; rounds that follow by themselves show each once. A lantern has no frames: in a
// combination it stands still, and its copy shows with the others.
Routine TempleSlot::BoxRoutine() {
    parts.SymbolsToEmitAnimPanel->SetActive(true);
    const std::vector<WaysWin> shown = combinations;
    std::vector<WaysWin> played = shown;
    for (WaysWin& each : played)
        std::erase_if(each.cells, [this](Cell cell) { return reels->At(cell).Id() == lantern; });
    std::size_t next = 0;
    co_await CycleCombinations(*reels, std::move(played),
                               {.showSeconds = combinationSeconds,
                                .endsAfterPass = [this] { return IsFreeSpin() || IsAutoSpin() || IsSymbolsEmited; },
                                .shown =
                                    [this, &shown, &next](const WaysWin&) {
                                        ShowCombination(shown.at(next++ % shown.size()));
                                        CheckPopups = false;
                                    },
                                .passed = [this] { CheckPopups = false; }});
    parts.SymbolsToEmitAnimPanel->SetActive(false);
}

void TempleSlot::ShowCombination(const WaysWin& combination) {
    for (const Ref<Image>& slot : parts.SymbolsToEmit_Assets_List) slot->GetNode().SetActive(false);
    const std::size_t shown = std::min(combination.cells.size(), parts.SymbolsToEmit_Assets_List.size());
    for (std::size_t index = 0; index < shown; ++index) {
        Image& copy = *parts.SymbolsToEmit_Assets_List[index];
        copy.SetSprite(reels->At(combination.cells[index]).GetNode()["Symbol"].Get<Image>()->GetSprite());
        copy.GetNode().SetActive(true);
    }
    parts.SymbolsWinning_Text->SetText(FormatNumber(combination.payout, "G"));
}

void TempleSlot::SkipSymbolsEmitedAniamiton() {
    IsSymbolsEmited = true;
    BOXCORoutine.Stop();
    parts.SymbolsToEmitAnimPanel->SetActive(false);
    CheckPopups = false;
}

// The dragons' board, then the picked option's spins, each an ordinary spin that the server knows to be free.
Routine TempleSlot::FreeSpinSequence() {
    co_await RoundEnd();
    co_await bonus->StartFreeSpin();
    const int spins = bonus->FreeSpinCounts;
    parts.FreeSpinPanel->SetActive(true);
    parts.TotalSpinsText->SetText(std::to_string(spins));
    for (int left = spins; left > 0;) {
        co_await runs->StandWhileLost();
        parts.LeftSpinsText->SetText(std::to_string(--left));
        co_await runs->SpinAndPause();
    }
    co_await bonus->BonusGameEndRoutine(true, 0);
    ShowBalance(session->ServerBalance());
    parts.FreeSpinPanel->SetActive(false);
    bonus->selectedOption = standardWild;
    runs->EndFreeSpinRun();
}

} // namespace Platform::Games::SL_GOKI
