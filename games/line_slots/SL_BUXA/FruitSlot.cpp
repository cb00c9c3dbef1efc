#include "FruitSlot.h"

#include "engine/base/Multiples.h"

namespace Platform::Games::SL_BUXA {
namespace {

const auto slotInfo = Reflect<FruitSlot, SlotBehaviour>("Platform.Games.SL_BUXA", "SlotBehaviour");

constexpr float bonusSoundAfter = 1;
constexpr float bonusStartAfter = 2;
constexpr int outerKinds = 8;
constexpr int innerValues = 7;

} // namespace

FruitSlot::FruitSlot(const Cabinet& cabinet, SlotOptions options, UIManager& ui, GameManager& manager, BonusGame& bonus,
                     AudioController& sounds, const LineSteppers& lineButtons)
    : SlotBehaviour(cabinet, std::move(options)), uiManager(ui), m_GameManager(manager), bonusManager(bonus),
      sounds(sounds), LinePlus_Button(lineButtons.plus), LineMinus_Button(lineButtons.minus) {
    bets = std::make_unique<Bets>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    winLines = std::make_unique<Lines>(*this);
    runs = std::make_unique<Runs>(*this);
}

void FruitSlot::Awake() {
    SlotBehaviour::Awake();
    LinePlus_Button->onClick.Add(this, [this] { bets->ChangeBet(true); });
    LineMinus_Button->onClick.Add(this, [this] { bets->ChangeBet(false); });
    // The reels' stop sounds as the spin buttons do, not as a click.
    Button& hurry = *controls.StopSpin_Button;
    hurry.onClick.Clear();
    hurry.onClick.Add(this, [this] {
        sounds->Play(Sources::m_Spin_Button_Clicked);
        StopSpinToggle = true;
        controls.StopSpin_Button->GetNode().SetActive(false);
    });
    Button& stop = *controls.AutoSpinStop_Button;
    stop.onClick.Clear();
    stop.onClick.Add(this, [this] {
        if (!autoRunAnswered) return;
        sounds->Play(Sources::m_Click_Audio);
        runs->StopAutoSpin();
    });
}

void FruitSlot::Bets::ReadFeatures(const Json& init) {
    std::vector<PaySymbol> symbols = Required<std::vector<PaySymbol>>(init["uiData"]["paylines"], "symbols");
    // The paytable is written from the first init alone: a later one changes nothing on screen.
    if (!slot.IsSetUp()) slot.paySymbols = std::move(symbols);
}

void FruitSlot::Bets::RefreshPays() { slot.uiManager->PopulateSymbolsPayout(slot.paySymbols); }

void FruitSlot::Bets::ShowFirstTexts() {
    const std::vector<int>& pays = slot.initialData.gameData.spinBonus;
    const std::vector<Ref<Label>>& labels = slot.m_GameManager->m_BonusPayText;
    for (std::size_t index = 0; index < labels.size(); ++index)
        labels[index]->SetText(index < pays.size() ? fmt::format("{} x", pays[index]) : std::string());
}

// A bet step means nothing while auto spin's stop button shows, also in the pause after a ring that it waits out.
void FruitSlot::Bets::ChangeBet(bool IncDec) {
    if (slot.controls.AutoSpinStop_Button->GetNode().IsActiveSelf()) return;
    slot.betStepped = true;
    BetsOf::ChangeBet(IncDec);
}

void FruitSlot::Bets::MaxBet() {
    slot.betStepped = true;
    BetsOf::MaxBet();
}

double FruitSlot::Bets::TotalBet() const {
    if (!slot.betStepped) return BetsOf::TotalBet();
    return slot.LineBet() * double(slot.initialData.gameData.lines.size());
}

void FruitSlot::Runs::AutoSpin() {
    if (!slot.IsAutoSpin()) slot.autoRunAnswered = false;
    RunsOf::AutoSpin();
}

// Wins name known lines; a ring that is opened has a stop, three inner symbols and a win for each of its spins.
SpinResult FruitSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.wins = ReadWins(message);
    const int lineCount = int(initialData.gameData.lines.size());
    for (const Win& win : read.wins)
        Expect(win.line >= 0 && win.line < lineCount && win.positions.size() <= 5, "a known line");
    read.scatter = Required<Scatter>(message, "scatter");
    RingBonus bonus = Required<RingBonus>(message, "bonus");
    if (bonus.isTriggered) {
        const Result& spins = bonus.result;
        const std::size_t count = spins.winAmount.size();
        Expect(count > 0 && spins.outerElement.size() >= count && spins.innerElements.size() >= count,
               "a stop and three symbols for each spin of the ring");
        for (std::size_t spin = 0; spin < count; ++spin) {
            Expect(spins.outerElement[spin] >= 0 && spins.outerElement[spin] < outerKinds, "a kind of the ring");
            Expect(spins.innerElements[spin].size() == 3, "three inner symbols");
            for (const int value : spins.innerElements[spin])
                Expect(value >= 0 && value < innerValues, "an inner symbol");
        }
    }
    // The ring's symbol lights beside its amount; the template's own bonus stays off.
    read.bonus.amount = bonus.amount;
    ringBonus = std::move(bonus);
    if (IsAutoSpin()) autoRunAnswered = true;
    return read;
}

// The reels' sound only when the balance is above the stake. The bet buttons stay live through a spin, also in auto
// spin, where a step does nothing; only auto spin inside free spins locks them.
Routine FruitSlot::ReelSteps::StartReels() {
    if (slot.currentBalance > slot.TotalBet()) slot.sounds->Play(Sources::m_Spin_Audio);
    if (!(slot.IsAutoSpin() && slot.IsFreeSpin()))
        for (const Ref<Button>& button : {slot.controls.TBetMinus_Button, slot.controls.TBetPlus_Button,
                                          slot.LineMinus_Button, slot.LinePlus_Button})
            button->SetInteractable(true);
    co_await ReelsOf::StartReels();
}

void FruitSlot::Lines::CheckPayoutLineBackend() {
    if (slot.result.wins.empty()) return slot.sounds->Play(Sources::m_LooseAudio);
    LinesOf::CheckPayoutLineBackend();
}

Routine FruitSlot::Tail() {
    sounds->StopSource(Sources::m_Spin_Audio);
    if (result.winAmount > 0) winLines->CheckPayoutLineBackend();
    winLines->CheckForFeaturesAnimation();
    Settle();
    if (result.scatter.amount > 0) {
        StartRoutine(uiManager->PopulateScatterWin(result.scatter.amount));
        co_await Wait(scatterWait);
    }
    // Whether the popup closes by its time or by a tap, the ring's check follows it.
    if (ReachesMultiple(result.winAmount, megaWinTimes, TotalBet())) co_await uiManager->PopulateWin(result.winAmount);
    co_await CheckBonusGame();
}

Routine FruitSlot::CheckBonusGame() {
    if (!ringBonus.isTriggered) co_return;
    m_GameManager->m_PushObject(*m_GameManager->m_Bonus_Start_Object);
    bonusManager->StartBonus(ringBonus);
    const Timer sound = After(
        this, bonusSoundAfter,
        [this] {
            uiManager->ResetPopups();
            sounds->Play(Sources::m_Bonus_Audio);
        },
        TimeBase::Real);
    const Timer start = After(this, bonusStartAfter, [this] { bonusManager->StartBonusGame(); }, TimeBase::Real);
    co_await bonusManager->Finished();
}

float FruitSlot::PauseAfterRound(bool failed) const {
    if (!failed && ringBonus.isTriggered) return 2;
    return SlotBehaviour::PauseAfterRound(failed);
}

} // namespace Platform::Games::SL_BUXA
