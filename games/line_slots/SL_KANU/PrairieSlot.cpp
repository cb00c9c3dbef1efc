#include "PrairieSlot.h"

namespace Platform::Games::SL_KANU {
namespace {

constexpr float boostDuration = 2;

SlotOptions Rules() {
    return {.Lines = 50,
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            // Max bet leaves the paytable's amounts at the bet before, until the next bet button.
            .maxBetRefreshesPays = false,
            // A later init's line table gives the cells that a win lights.
            .laterInitLines = LaterInitLines::WinCells,
            // The first init draws the start symbols anew from the first thirteen.
            .startSymbolsDrawnFrom = 13,
            .payload = SpinPayload::SentDeta,
            .spinSound = SpinSound::None,
            .startGap = 0,
            .debitSeconds = 0,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            .hold = {.hurried = 0.1f, .hurriesStops = true},
            .winPulseScale = 1.2f,
            .winPulseSeconds = 0.3f,
            .autoStopClicks = false,
            .spinLog = "{}"};
}

} // namespace

PrairieSlot::PrairieSlot(const Cabinet& cabinet, Node& boost, Button& skip)
    : SlotBehaviour(cabinet, Rules()), overlay(game->Add<WinOverlay>(*reels)),
      wheel(features->Add<ShuffledWheel>(cabinet)), pages(game->Add<PaytablePages>(*ui->paytable)), boost_obj(boost),
      AnimSkip_Button(skip.GetNode()) {
    bets = std::make_unique<Bets>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    winLines = std::make_unique<Lines>(*this);
    runs = std::make_unique<Runs>(*this);
    boost_obj->SetActive(false);
    AnimSkip_Button->SetActive(false);
    skip.onClick.Add(this, [this] { AnimSkip_Button->SetActive(false); });
}

void PrairieSlot::Bets::ReadFeatures(const Json& init) {
    const Json& bonus = init["features"]["bonus"];
    slot.bonusdata = {Required<WheelFeature>(bonus, "smallWheelFeature"),
                      Required<WheelFeature>(bonus, "mediumWheelFeature"),
                      Required<WheelFeature>(bonus, "largeWheelFeature")};
}

void PrairieSlot::Bets::RefreshPays() {
    BetsOf::RefreshPays();
    slot.pages->PopulateDescriptions(slot.initialData.symbols);
}

void PrairieSlot::Runs::ClickIfAutoSpin() const {
    if (slot.IsAutoSpin()) slot.audio->PlayButtonAudio();
}

bool PrairieSlot::Runs::BeginFreeSpinRun() {
    ClickIfAutoSpin();
    return RunsOf::BeginFreeSpinRun();
}

void PrairieSlot::Runs::StopAutoSpinOnRefusal() {
    ClickIfAutoSpin();
    RunsOf::StopAutoSpinOnRefusal();
}

void PrairieSlot::Lines::ClearWins() {
    LinesOf::ClearWins();
    slot.BoxAnimRoutine.Stop();
    slot.overlay->Hide();
    slot.AnimSkip_Button->SetActive(false);
}

SpinResult PrairieSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.wins = Required<std::vector<Win>>(message["payload"], "wins");
    flags = ReadMessage<ResultFlags>(message);
    read.freeSpin = {flags.freeSpinCount, flags.isFreeSpin || flags.isFreeSpinTriggered};
    return read;
}

Routine PrairieSlot::ReelSteps::StopReel(int reel) {
    const bool isStop = slot.StopSpinToggle;
    if (!isStop && reel > 0 && Random::Range(0, 30) < 3) co_await slot.boostAnimFunc(reel);
    const Tween landing = slot.reels->StopReel(reel);
    if (!isStop || reel + 1 == slot.reels->Options().reels)
        landing.SetOwner(&slot).OnComplete([this] { slot.audio->PlayWLAudio("spinStop"); });
    co_await Wait(isStop ? 0 : slot.options.stopGap);
}

// A tease that tells nothing about the result.
Routine PrairieSlot::boostAnimFunc(int reel) {
    boost_obj->SetX(reels->CentreOf({0, reel}).x);
    boost_obj->SetActive(true);
    reels->MotionOf(reel).SetSpeed(14);
    audio->Play("boost");
    co_await Wait(boostDuration);
    boost_obj->SetActive(false);
}

Routine PrairieSlot::Tail() {
    winLines->CheckForFeaturesAnimation();
    if (flags.HasBonus()) {
        co_await Wait(2);
        overlay->Hide();
    }
    if (result.winAmount > 0) winLines->CheckPayoutLineBackend();
    Settle();
    co_await WaitWhile([this] { return CheckAnimation; });
    if (flags.HasWheel()) co_await PlayBonus();
    // Line wins alone never open a popup.
    if (flags.HasWheel() || result.wins.empty()) co_await awards->CheckWinPopups();
    runs->AwardFreeSpins();
}

void PrairieSlot::Lines::CheckForFeaturesAnimation() {
    if (slot.flags.isGoldenBonusTriggered) AnimateSymbol(goldenSymbol);
    if (slot.flags.HasWheel()) AnimateSymbol(bonusSymbol);
}

void PrairieSlot::Lines::CheckPayoutLineBackend() {
    slot.controls.AutoSpinStop_Button->SetInteractable(slot.flags.freeSpinCount < 1);
    if (slot.result.wins.empty()) return slot.audio->StopWLAaudio();
    // The shade stands for the whole win, also over a line that has no cells to show.
    slot.overlay->Show();
    slot.audio->PlayWLAudio("win");
    slot.WinningsAnim(true);
    slot.AnimSkip_Button->SetActive(slot.flags.freeSpinCount > 0);
    slot.CheckAnimation = true;
    slot.RestartRoutine(slot.BoxAnimRoutine, slot.WinAnimation());
}

Routine PrairieSlot::WinAnimation() {
    const auto isBrisk = [this] { return IsAutoSpin() || IsTurboOn; };
    do {
        for (const Win& win : result.wins) {
            winLines->AnimateWin(win);
            co_await Wait(isBrisk() ? 0.3 : 0.6);
            overlay->HideCells();
        }
        CheckAnimation = false;
    } while (!isBrisk() && !IsFreeSpin() && !flags.isFreeSpinTriggered && !flags.HasBonus());
}

Routine PrairieSlot::PlayBonus() {
    const WheelSize size = flags.islargeBonusTriggered    ? WheelSize::Large
                           : flags.ismediumBonusTriggered ? WheelSize::Medium
                                                          : WheelSize::Small;
    return wheel->StartBonus(flags.bonusIndex, size, bonusdata.at(int(size)).featureValues);
}

} // namespace Platform::Games::SL_KANU
