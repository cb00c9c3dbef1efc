#include "PinataSlot.h"

namespace Platform::Games::SL_MIRU {
namespace {

bool HasTriggered(const std::vector<PendingFeature>& pending) {
    return std::ranges::any_of(pending, &PendingFeature::triggered);
}

} // namespace

PinataSlot::PinataSlot(const Cabinet& cabinet, SlotOptions options, FiestaParts parts)
    : SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    bets = std::make_unique<Bets>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    winLines = std::make_unique<Lines>(*this);
    runs = std::make_unique<Runs>(*this);
}

void PinataSlot::Awake() {
    SlotBehaviour::Awake();
    Node& coins = Group(reels->GetNode(), "Coins");
    for (int column = 0; column < gridColumns; ++column) {
        for (int row = 0; row < gridRows; ++row) {
            const Vec2 at = reels->CentreOf({row, column}) + Vec2{0, -reels->Options().cell.y * 0.3f};
            Label& text =
                Title(coins, fmt::format("Coin{}_{}", row, column), {.at = at, .size = {180, 56}, .fontSize = 46});
            text.GetNode().SetActive(false);
            coinTexts.at(column).at(row) = text;
        }
    }
    flyLayer = Group(*features, "Flights");
    parts.shows->onOpening.Add(this, [this] { ui->RaiseAwards(); });
    // The game's input waits while the info slides are open.
    ui->OnPaytable(this, [this](bool open) { SetGameInputLocked(open); });
    controls.Turbo_Button->GetNode().SetActive(false);
}

void PinataSlot::Bets::ReadFeatures(const Json& init) {
    std::optional<MeterState> state = ReadMeterState(init);
    const std::array<double, 5> multipliers = ReadJackpotMultipliers(init);
    slot.meterState = std::move(state);
    // The jackpots follow the bet at the first init's multipliers; a later init's are kept and never read.
    if (!slot.IsSetUp()) slot.parts.jackpots->SetMultipliers(multipliers);
}

void PinataSlot::Bets::ShowFirstTexts() {
    // The jackpots and pinatas of the first screen play their frames; the bubbles and coins stay still.
    for (int row = 0; row < gridRows; ++row) {
        for (int column = 0; column < gridColumns; ++column) {
            SymbolCell& cell = slot.reels->At({row, column});
            if (cell.Id() > plain) cell.StartAnimation(false);
            else cell.StopAnimation();
        }
    }
    slot.audio->Play("gameStarted");
    slot.intro = slot.StartRoutine(slot.parts.stage->PlayIntro());
    if (slot.meterState) {
        slot.parts.meters->SetMeterThresholds(slot.meterState->thresholds);
        slot.parts.meters->UpdateMeters(slot.meterState->counts);
    }
}

void PinataSlot::Bets::RefreshPays() { slot.parts.jackpots->UpdateBetDisplay(TotalBet()); }

void PinataSlot::Lines::ClearWins() {
    slot.reels->StopAnimations();
    slot.HideCoins();
    slot.parts.shows->HideSpinWin();
}

Routine PinataSlot::ReelSteps::StartReels() {
    slot.activePinataAnims = 0;
    slot.spinStartTime = Clock::Time();
    // A spin ends the opening at once.
    slot.intro.Stop();
    slot.parts.stage->FinishIntro();
    slot.parts.ticker->ShowTicker();
    slot.controls.StopSpin_Button->SetInteractable(!slot.IsFeatureActive());
    co_await ReelsOf::StartReels();
}

void PinataSlot::Debit() {
    if (!inFreeSpin) SlotBehaviour::Debit();
}

SpinResult PinataSlot::ReadResult(const Json& message) {
    // The wheel's and the pick's answers need not carry a grid; the reels keep theirs.
    const UnknownCells unknown{.keepsNoNumber = inLinkRespins, .keepsUnknownId = inLinkRespins};
    SpinResult read =
        message["matrix"].IsNull() ? SpinResult{.matrix = result.matrix} : ReadSpin(message, reels->Shape(), unknown);
    Outcome readPayload = ReadOutcome(message["payload"]);
    read.winAmount = readPayload.winAmount;
    payload = std::move(readPayload);
    hasPayload = true;
    answerId = message["id"].AsString();
    if (message["id"].AsString() == "ResultData" && payload.meters && meterState) meterState->counts = *payload.meters;
    return read;
}

Routine PinataSlot::ReelSteps::HoldReels() {
    co_await WaitUntil([this] { return Clock::Time() - slot.spinStartTime >= slot.timing.minSpinDuration; });
    const double outcome = Clock::Time();
    co_await WaitUntil(
        [this, outcome] { return slot.StopSpinToggle || Clock::Time() - outcome >= slot.timing.stopButtonWindow; });
    // The gap between the stops is settled as the window ends; a press during the stops changes nothing.
    slot.stopStagger = slot.StopSpinToggle ? slot.timing.stopButtonStagger : slot.timing.naturalStopStagger;
}

Routine PinataSlot::ReelSteps::StopReel(int reel) {
    const Tween landing = slot.reels->StopReel(reel);
    slot.audio->Play("reelStop");
    slot.ShowCoinsOf(reel);
    slot.StartRoutine(slot.AnimatePinatasOnReelStop(reel, landing));
    co_await Wait(slot.stopStagger);
}

// Each coin sounds as it shows, two coins of a column twice.
void PinataSlot::ShowCoinsOf(int column) {
    if (column < 0 || column >= std::ssize(coinTexts)) return;
    for (const CoinValue& coin : payload.coinWins) {
        if (coin.column != column || coin.row < 0 || coin.row >= std::ssize(coinTexts[column])) continue;
        Label& text = *coinTexts[column][coin.row];
        text.SetText(FormatNumber(coin.value, "F2"));
        text.GetNode().SetActive(true);
        Tweens::PunchScale(text.GetNode(), 0.3f, 0.4f);
        audio->Play("coinAppear");
    }
}

void PinataSlot::HideCoins() {
    for (const auto& column : coinTexts)
        for (const Ref<Label>& text : column) text->GetNode().SetActive(false);
}

Routine PinataSlot::AnimatePinatasOnReelStop(int column, Tween landing) {
    ++activePinataAnims;
    co_await landing;
    // The coins of the column come alive as it comes to rest: a cell with frames of its own plays them, larger.
    if (column >= 0 && column < gridColumns)
        for (const CoinValue& coin : payload.coinWins) {
            if (coin.column != column || coin.row < 0 || coin.row >= gridRows) continue;
            SymbolCell& cell = reels->At({coin.row, column});
            if (cell.HasFrames()) cell.PlayFramesAt(Vec2(300));
        }
    std::vector<RoutineHandle> flights;
    for (int row = 0; row < gridRows; ++row) {
        const int id = result.matrix.at(row).at(column);
        if (IsPinata(id)) flights.push_back(StartRoutine(FlyPinataToMeter(column, row, id)));
    }
    for (const RoutineHandle& flight : flights) co_await flight;
    --activePinataAnims;
}

Routine PinataSlot::FlyPinataToMeter(int column, int row, int id) {
    const float seconds = timing.pinataFlyDuration;
    Image& copy =
        Picture(*flyLayer, "FlyingPinata", {.size = SymbolSize(reels->Options().cell), .sprite = SymbolSprite(id)});
    Node& flying = copy.GetNode();
    flying.SetWorldPosition(reels->GetNode().ToWorld(reels->CentreOf({row, column})));
    audio->Play("bubblePop");
    Tween flight = Tweens::Sequence(this);
    flight.Append(Tweens::MoveWorld(flying, parts.meters->TargetOf(id), seconds).SetEase(Ease::InOutQuad));
    flight.Join(Tweens::Scale(flying, timing.pinataPeakScale, 0.6f * seconds).SetEase(Ease::OutQuad));
    flight.Insert(0.6f * seconds, Tweens::Scale(flying, 0, 0.4f * seconds).SetEase(Ease::InQuad));
    co_await flight;
    parts.meters->PopPinata(id);
    flying.Destroy();
}

void PinataSlot::Lines::CheckForFeaturesAnimation() {
    int jackpots = 0, coins = 0;
    for (int row = 0; row < gridRows; ++row) {
        for (int column = 0; column < gridColumns; ++column) {
            const bool jackpot = IsJackpotSymbol(slot.result.matrix.at(row).at(column));
            const bool coin = slot.payload.CoinAt(row, column) != nullptr;
            if (!jackpot && !coin) continue;
            jackpots += jackpot;
            coins += coin;
            // Only a cell with frames of its own plays, larger than its picture; each jackpot sounds as it starts.
            SymbolCell& cell = slot.reels->At({row, column});
            if (!cell.HasFrames()) continue;
            cell.PlayFramesAt(Vec2(jackpot ? 200 : 300));
            if (jackpot) slot.audio->Play("jackpotIcon");
        }
    }
    if (jackpots == 0 && coins > 0) slot.audio->Play("normalIcon");
}

Routine PinataSlot::Tail() {
    co_await WaitUntil([this] { return activePinataAnims == 0; });
    winLines->CheckForFeaturesAnimation();
    if (meterState) parts.meters->UpdateMeters(meterState->counts);
    Settle();
    spinPause = SlotBehaviour::PauseAfterRound(false);
    bool played = false;
    if (HasTriggered(payload.pendingFeatures)) {
        co_await HandlePendingFeatures(payload.pendingFeatures);
        played = true;
        ShowServerBalance();
    }
    co_await parts.shows->ShowSpinWin(result.winAmount);
    if (!inFreeSpin && !featureActive && !played) {
        co_await CheckAndShowJackpotWin();
        co_await parts.shows->ShowBonusWinSequence(result.winAmount, TotalBet());
    }
    if (std::exchange(restoreAutoSpin, false))
        // Once this round has ended and left the controls.
        After(this, 0, [this] { runs->AutoSpin(); });
}

float PinataSlot::PauseAfterRound(bool failed) const {
    return failed ? SlotBehaviour::PauseAfterRound(true) : spinPause;
}

Routine PinataSlot::CheckAndShowJackpotWin() {
    const auto found =
        std::ranges::find_if(payload.waysWins, [](const WaysWin& win) { return IsJackpotSymbol(win.symbolId); });
    if (found == payload.waysWins.end()) co_return;
    co_await parts.shows->ShowJackpotWinSequence(found->symbolName, found->jackpotPayout);
}

void PinataSlot::ShowServerBalance() {
    currentBalance = session->ServerBalance();
    ShowBalance(currentBalance);
}

// A balance that the server sends, or the first one, is only checked while auto spin runs: that stops there, with the
// popup to tell why. A spin pressed short opens the popup as the template's does.
void PinataSlot::Bets::CompareGivenBalance() {
    if (!slot.IsAutoSpin() || !slot.IsBalanceShort()) return;
    slot.runs->StopAutoSpin();
    slot.ui->LowBalPopup();
}

void PinataSlot::Runs::AutoSpin() {
    const bool starts = !slot.IsAutoSpin() && !slot.IsSpinning() && !slot.IsFreeSpin() && !slot.session->IsLost();
    if (starts && slot.IsBalanceShort()) return slot.ui->LowBalPopup();
    RunsOf::AutoSpin();
}

bool PinataSlot::Runs::AutoSpinGoesOn() const {
    if (slot.IsFreeSpin() || !slot.IsBalanceShort()) return true;
    // The loop ends here, and auto spin with it.
    slot.ui->LowBalPopup();
    return false;
}

Routine PinataSlot::HandlePendingFeatures(std::vector<PendingFeature> pending) {
    const bool wasAuto = IsAutoSpin();
    runs->StopAutoSpin();
    LockFeatureUI(true);
    try {
        for (const PendingFeature& feature : pending) {
            if (!feature.triggered) continue;
            parts.stage->SetReelFrame(feature.feature);
            featuresUnderWay.push_back(feature.feature);
            if (feature.feature == "pickJackpot") co_await HandleRedPinataPick();
            else if (feature.feature == "wheelBonus") co_await HandleWheelBonus();
            else if (feature.feature == "linkBonus") co_await HandleLinkBonus();
            featuresUnderWay.pop_back();
            parts.stage->SetReelFrame("default");
        }
    } catch (...) {
        AbandonFeatures();
        throw;
    }
    // A feature of a free spin leaves the lock to the feature that it came in.
    if (!inFreeSpin) LockFeatureUI(false);
    restoreAutoSpin |= wasAuto;
}

void PinataSlot::LockFeatureUI(bool locked) {
    for (const Ref<Button>& button : parts.lockedByFeatures) button->SetInteractable(!locked);
}

void PinataSlot::AbandonFeatures() {
    redPinataSetup.Stop();
    LockFeatureUI(false);
    featureActive = false;
    inFreeSpin = false;
    // Each pinata that a feature burst or moved is whole again, at the stage that its meter gives it.
    for (const std::string& feature : std::exchange(featuresUnderWay, {})) parts.stage->CleanupFeaturePinata(feature);
    if (meterState) parts.meters->UpdateMeters(meterState->counts);
    parts.stage->Restore();
    parts.pick->Close();
    parts.pick->Token().SetActive(false);
    parts.link->ResetAll();
    parts.wheel->GetNode().SetActive(false);
    audio->Play("music");
}

// The server says no to a wheel or a pick as it does to a spin, under the spin's id: that ends the features, where
// waiting for the feature's own answer would hold the game for ever.
Routine PinataSlot::RequestFeature(std::string type, std::string expected) {
    co_await RequestResult(std::move(type), JsonCodec<Data>::Write({}), {.ids = {expected, "ResultData"}});
    Expect(answerId == expected, fmt::format("the answer \"{}\"", expected));
}

Routine PinataSlot::HandleWheelBonus() {
    featureActive = true;
    StartRoutine(parts.stage->SlideContentDown());
    co_await parts.stage->PlayFeatureIntro("wheelBonus");
    audio->Play("bonus/music");
    co_await RequestFeature("WHEELBONUS", "WheelBonusResult");
    const TriggeredFeature* feature = payload.Feature("wheelBonus");
    const double award = feature ? feature->awardValue : 0;
    const std::string tier = feature && feature->jackpotTier ? *feature->jackpotTier : "mini";
    std::vector<std::string> spins =
        feature && feature->spinHistory ? *feature->spinHistory : std::vector<std::string>{tier};
    co_await parts.wheel->StartWheelBonus(std::move(spins), award);
    co_await parts.stage->SlideContentUp();
    co_await parts.shows->ShowJackpotWinSequence(tier, award);
    co_await parts.shows->ShowBonusWinSequence(award, TotalBet());
    audio->Play("music");
    parts.stage->CleanupFeaturePinata("wheelBonus");
    ShowServerBalance();
    featureActive = false;
}

Routine PinataSlot::HandleRedPinataPick() {
    featureActive = true;
    redPinataSetup = StartRoutine(SetupRedPinataAfterSlide());
    co_await parts.stage->PlayFeatureIntro("pickJackpot");
    audio->Play("bonus/music");
    parts.pick->ShowPickJackpotScreen();
    co_await WaitUntil([this] { return parts.pick->PickJackpotSelected; });
    co_await RequestFeature("PICKJACKPOT", "PickJackpotResult");
    parts.pick->PickJackpotSelected = false;
    const TriggeredFeature* feature = payload.Feature("pickJackpot");
    const std::optional<std::string> goal = feature ? feature->goalJackpot : std::nullopt;
    const double award = feature ? feature->awardValue : 0;
    co_await parts.pick->RevealJackpot(goal, [this] { StartRoutine(parts.stage->SlideContentUp()); });
    inFreeSpin = true;
    audio->Play("freeGameStarted");
    co_await FreeSpinLoop();
    inFreeSpin = false;
    parts.meters->PlayBustedPinataOnce(Colour::red);
    const double total = hasPayload ? payload.winAmount : 0;
    co_await parts.shows->ShowJackpotWinSequence(goal.value_or(""), award);
    co_await parts.shows->ShowBonusWinSequence(total, TotalBet());
    audio->Play("music");
    parts.stage->CleanupFeaturePinata("pickJackpot");
    ShowServerBalance();
    featureActive = false;
}

// The red pinata stands burst in the middle once the content is out of the window.
Routine PinataSlot::SetupRedPinataAfterSlide() {
    co_await parts.stage->SlideContentDown();
    parts.stage->SetupFeaturePinata("pickJackpot");
}

// Free spins go on for as long as each answer says; there is always at least one.
Routine PinataSlot::FreeSpinLoop() {
    do {
        co_await Wait(PauseAfterRound(false));
        winLines->ClearWins();
        co_await Round();
    } while (payload.isFreeSpinActive);
}

Routine PinataSlot::HandleLinkBonus() {
    StartRoutine(parts.stage->SlideContentDown());
    co_await parts.stage->PlayFeatureIntro("linkBonus");
    StartRoutine(parts.stage->SlideContentUp());
    audio->Play("bonus/music");
    featureActive = true;
    const std::vector<LinkBonusZone> zones = payload.linkBonusTargetZones;
    parts.stage->SetupFeaturePinata("linkBonus");
    parts.meters->UpdateLinkBonusSpinsRemaining(hasPayload ? payload.freeSpinsRemaining : 3);
    co_await parts.link->StartLinkBonus(zones);
    inFreeSpin = inLinkRespins = true;
    audio->Play("freeGameStarted");
    do {
        co_await Wait(PauseAfterRound(false));
        co_await LinkBonusSpinRound();
    } while (payload.isBluePinataLinkBonus);
    inFreeSpin = inLinkRespins = false;
    const TriggeredFeature* feature = payload.Feature("linkBonus");
    const double total = feature ? feature->awardValue : 0;
    std::optional<std::vector<LockedCell>> locked =
        feature && feature->lockedCells ? feature->lockedCells : payload.linkBonusLockedCells;
    co_await parts.link->PlayTotalWinSequence(std::move(locked), total, &parts.meters->SpinsLeftArea());
    co_await parts.shows->ShowBonusWinSequence(total, TotalBet());
    audio->Play("music");
    // The respins' meters wait for the next spin's; the blue pinata is back at its first stage until then.
    parts.stage->CleanupFeaturePinata("linkBonus");
    parts.link->ResetAll();
    ShowServerBalance();
    featureActive = false;
}

Routine PinataSlot::LinkBonusSpinRound() {
    parts.meters->PlayBustedPinataOnce(Colour::blue);
    parts.link->ShowPreSpinGlow();
    co_await Wait(LinkBonusController::preSpinGlowDuration);
    parts.link->HidePreSpinGlow();
    parts.link->StartSpinRound();
    co_await RequestResult("SPIN", SpinRequest());
    co_await parts.link->StopCellsSequential(result.matrix, payload.linkBonusLockedCells);
    audio->StopSource("wl");
    parts.link->UpdateLockedCells(payload.linkBonusLockedCells);
    parts.meters->UpdateLinkBonusSpinsRemaining(payload.freeSpinsRemaining);
    ShowServerBalance();
}

} // namespace Platform::Games::SL_MIRU
