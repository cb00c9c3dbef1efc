#include "SummitSlot.h"

namespace Platform::Games::SL_MIVA {
namespace {

SlotOptions Rules() {
    return {.Lines = 0,
            // The press writes the win as 0.000 before the balance is checked: a refused spin clears it too.
            .winAtPress = WinAtPress::Zeroed,
            .payload = SpinPayload::Data,
            // The reels make no sound of their own while they turn, only as each lands.
            .spinSound = SpinSound::None,
            // The spin button sounds as it is tapped; auto spin's and the free spins' rounds go in silence.
            .spinSoundOnPressOnly = true,
            // Back in front, the win's sound stops, unless a spin has yet to show its winning rows; the focus and the
            // pause report one trip away and back each, and the first return acts alone.
            .winSoundOnReturn = WinSoundOnReturn::StopsOnEitherReturn,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // With turbo or in free spins the reels turn 0.1 s past the result, else up to 0.5 s.
            .hold = {.hurried = 0.1f},
            .tiers = {5, 10, 15},
            .jackpotSkipsTiers = true,
            .pauseAfterWin = 2.2f,
            .pauseAfterLoss = 1.2f,
            // The stop of auto spin clicks whether auto spin was on or not, so a spin refused for the balance does.
            .refusalStopClicks = true,
            .logsFreeSpinAward = true};
}

constexpr float sparkleSeconds = 0.8f;
constexpr float awardLead = 1;
/// From auto spin's stop, as free spins are won in it, to their award.
constexpr float autoSpinStopLead = 0.1f;
/// As long as the award's popup.
constexpr float startPictureSeconds = 2;
constexpr float coinSeconds = 1;
const Color slotColor = Rgb(0x0c2a3a, 0.55f);

} // namespace

SummitSlot::SummitSlot(const Cabinet& cabinet, PayTable& table, Label& rows, Node& FP_startObject)
    : SlotBehaviour(cabinet, Rules()), table(table), FP_startObject(FP_startObject), line_text(rows) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    runs = std::make_unique<Runs>(*this);
}

void SummitSlot::Awake() {
    SlotBehaviour::Awake();
    // The spin button's tap and hold are its own.
    Button& spin = *controls.SlotStart_Button;
    spin.onClick.Clear();
    spin.GetNode().Add<CustomBtn>(spin, [this] { StartSlots(); }, [this] { runs->AutoSpin(); });
    strips = SummitReels::Build(*reels);
    night = NightScenery::Build(*stage);
    BuildHighlights();
}

// The shade over the reels, a sparkle over each row, the glow behind the win and the ring around the spin button.
void SummitSlot::BuildHighlights() {
    const ReelOptions& shape = reels->Options();
    animationPanel = Panel(reels->GetNode(), "animationPanel", {.anchor = Anchor::Fill, .fill = slotColor});
    animationPanel->SetActive(false);
    Node& win = *controls.TotalWin_text->GetNode().Parent();
    TotalWinAnim = Picture(win, "TotalWinAnim", {.anchor = Anchor::Fill, .sprite = "win-glow"}).GetNode();
    TotalWinAnim->SetAsFirstSibling();
    TotalWinAnim->SetActive(false);
    Node& spin = controls.SlotStart_Button->GetNode();
    spinButtonAnim = Picture(*spin.Parent(), "spinButtonAnim",
                             {.at = spin.LocalPosition(), .size = spin.Size() + 44.0f, .sprite = "spin-ring"})
                         .GetNode();
    spinButtonAnim->Add<Spinner>().degreesPerSecond = 120;
    spinButtonAnim->SetSiblingIndex(spin.SiblingIndex());
    spinButtonAnim->SetActive(false);
    for (int row = 0; row < 3; ++row) {
        Image& sparkle = Picture(reels->GetNode(), fmt::format("Sparkle{}", row),
                                 {.at = reels->CentreOf({row, 1}),
                                  .size = {shape.cell.x * float(shape.reels), shape.cell.y},
                                  .sprite = "sparkle/0"});
        sparkle.GetNode().Add<ImageAnimation>().SetSequence("sparkle");
        sparkle.GetNode().Get<ImageAnimation>()->StartonShow = true;
        sparkle.GetNode().SetActive(false);
        sparkleAnim[std::size_t(row)] = sparkle.GetNode();
    }
}

void SummitSlot::Bets::ReadFeatures(const Json& init) {
    const Features read = Required<Features>(init, "features");
    std::vector<PaySymbol> symbols = Required<std::vector<PaySymbol>>(init["uiData"]["paylines"], "symbols");
    Expect(symbols.size() > cableCar, "the rule texts of the cowbell and the cable car");
    slot.initFeatures = read;
    slot.paySymbols = std::move(symbols);
}

void SummitSlot::Bets::RefreshPays() { slot.table->Fill(slot.paySymbols, slot.initFeatures.anyPayout, slot.LineBet()); }

// A later init refreshes the paytable popup alone; the table beside the reels shows its pays at the next bet change,
// unless the bet has to be set again.
void SummitSlot::Bets::TakeLaterInit() {
    if (slot.LaterInitSetsBet()) return BetsOf::TakeLaterInit();
    slot.table->FillPopup(slot.paySymbols);
}

void SummitSlot::Lines::ClearWins() {
    slot.table->Unlight();
    LinesOf::ClearWins();
}

SpinResult SummitSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    const auto payload = Required<SL_MIVA::Payload>(message, "payload");
    for (const Winning& win : payload.winnings) Expect(win.lineIndex >= 0 && win.lineIndex < 3, "a known row");
    read.winAmount = payload.currentWinning;
    read.jackpot = {payload.jackpot.isTriggered, payload.currentWinning};
    read.freeSpin = {.count = payload.freespin.count, .isFreeSpin = payload.freespin.isTriggered};
    winnings = payload.winnings;
    return read;
}

// All reels start together, loop until the result and its hold, and land from the left; the round's presentation
// follows once the last has come to rest. A round that fails lands them where they are.
Routine SummitSlot::Round() {
    ShowWin(0);
    co_await reelSteps->StartReels();
    if (!IsFreeSpin()) Debit();
    std::exception_ptr failure;
    try {
        co_await RequestResult("SPIN", SpinRequest());
        reelSteps->PlaceResult();
        co_await reelSteps->HoldReels();
        for (int reel = 0; reel < reels->Options().reels; ++reel) co_await reelSteps->StopReel(reel);
        StopSpinToggle = false;
        co_await strips->LastTween();
        strips->KillAllTweens();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        for (int reel = 0; reel < reels->Options().reels; ++reel)
            if (strips->IsTurning(reel)) strips->StopTweening(reel);
        std::rethrow_exception(failure);
    }
    co_await Tail();
}

void SummitSlot::Update() { spinButtonAnim->SetActive(!controls.SlotStart_Button->IsInteractable()); }

// The win of the last spin stops glowing as the next one starts.
Routine SummitSlot::ReelSteps::StartReels() {
    slot.TotalWinAnim->SetActive(false);
    slot.controls.StopSpin_Button->GetNode().SetActive(!slot.IsTurboOn && !slot.IsFreeSpin() && !slot.IsAutoSpin());
    for (int reel = 0; reel < slot.reels->Options().reels; ++reel) slot.strips->InitializeTweening(reel);
    co_return;
}

// A frame apart once the player has pressed stop, the last reel too.
Routine SummitSlot::ReelSteps::StopReel(int reel) {
    slot.strips->StopTweening(reel);
    slot.audio->PlayWLAudio("spinStop");
    co_await Wait(slot.StopSpinToggle ? 0 : slot.options.stopGap);
}

Routine SummitSlot::Tail() {
    if (winnings.empty()) {
        audio->StopWLAaudio();
        audio->StopSource("coins");
    }
    co_await ShowRows();
    TotalWinAnim->SetActive(result.winAmount > 0);
    Settle();
    co_await awards->ShowJackpot();
    co_await awards->CheckWinPopups();
    if (result.freeSpin.isFreeSpin) {
        co_await Wait(awardLead);
        // Won in auto spin: its stop button goes first, and the award follows a tenth of a second later.
        if (IsAutoSpin()) {
            controls.ShowAutoSpin(false);
            co_await Wait(autoSpinStopLead);
        }
        runs->AwardFreeSpins();
    }
}

// The rows sparkle, then their entries of the pay table light up and their cells, or all on a jackpot, animate.
Routine SummitSlot::ShowRows() {
    if (winnings.empty()) co_return;
    animationPanel->SetActive(true);
    for (const Winning& win : winnings) sparkleAnim[std::size_t(win.lineIndex)]->SetActive(true);
    co_await Wait(sparkleSeconds);
    animationPanel->SetActive(false);
    for (const Ref<Node>& sparkle : sparkleAnim) sparkle->SetActive(false);
    audio->PlayWLAudio(result.jackpot.isTriggered ? "megaWin" : "win");
    PlayCoinSounds();
    // A spin without winning rows keeps the win sound from a return until the next one's rows show.
    LiftWinSoundGuard();
    for (const Winning& win : winnings) {
        const std::vector<int>& row = result.matrix.at(std::size_t(win.lineIndex));
        table->Light(GetWinAnimId({row.at(0), row.at(1), row.at(2)}));
    }
    for (int reel = 0; reel < 3; ++reel)
        for (int row = 0; row < 3; ++row) {
            const bool wins = std::ranges::any_of(winnings, [row](const Winning& win) { return win.lineIndex == row; });
            if (wins || result.jackpot.isTriggered) winLines->StartGameAnimation({row, reel});
        }
    if (result.winAmount > 0) {
        WinningsAnim(true);
        PlayCoinSounds();
    }
}

void SummitSlot::PlayCoinSounds() {
    audio->Play("coins");
    coinStop.Cancel();
    coinStop = After(this, coinSeconds, [this] { audio->StopSource("coins"); });
}

// The first award of a run shows the night's start picture as long as its popup; one during a run shows none.
void SummitSlot::Runs::AwardFreeSpins() {
    const bool first = !slot.IsFreeSpin();
    RunsOf::AwardFreeSpins();
    if (!first || !slot.result.freeSpin.isFreeSpin) return;
    slot.FP_startObject->SetActive(true);
    After(&slot, startPictureSeconds, [this] { slot.FP_startObject->SetActive(false); });
}

// The run starts under the night sky, with its music, and the day comes back when it ends.
void SummitSlot::Runs::ShowFreeSpinsLeft(int left, int total) {
    RunsOf::ShowFreeSpinsLeft(left, total);
    if (!slot.night->IsNight()) {
        slot.ShowNight(true);
        slot.StartRoutine([this]() -> Routine {
            co_await WaitUntil([this] { return !slot.IsFreeSpin(); });
            slot.ShowNight(false);
        });
    }
}

void SummitSlot::ShowNight(bool on) {
    if (on) night->Fall();
    else night->Lift();
    audio->SwitchBGSound(on);
}

} // namespace Platform::Games::SL_MIVA
