#include "LagoonSlot.h"

namespace Platform::Games::SL_ZIPA {
namespace {

SlotOptions Rules() {
    return {.Lines = 30,
            // The press zeroes the win before the balance is checked: a refused spin clears it too.
            .winAtPress = WinAtPress::Zeroed,
            .maxBetChecksBalance = true,
            // Max bet leaves the paytable, its wheel prizes and the wheel's slices at the bet before.
            .maxBetRefreshesPays = false,
            // A later init's line table gives the cells that a win lights; its lines are drawn as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            // The first init draws the start symbols anew from the first six.
            .startSymbolsDrawnFrom = 6,
            .payload = SpinPayload::SentDeta,
            .spinSound = SpinSound::AtWins,
            // A balance pushed while the stake counts down is written over by the count until it ends, and the round
            // settles on its answer's balance.
            .syncStopsDebit = false,
            .settlesOnAnswerBalance = true,
            // A round that fails has no answer of its own: it ends on the player's latest balance.
            .failedRoundTakesServerBalance = true,
            .hold = {.hurried = 0, .hurriesStops = true, .freeSpinsHurry = false},
            .featureSymbols = {.jackpot = jackpot, .scatter = scatter, .bonus = bonus},
            .tiers = {5, 10, 15},
            // Stopping auto spin clicks on every call, also when it is off.
            .refusalStopClicks = true,
            .spinLog = "{}"};
}

} // namespace

LagoonSlot::LagoonSlot(const Cabinet& cabinet, CoinAnimator& coins, TabbedPaytable& pages)
    : WheelSlot(cabinet, Rules(), {.slices = wheelSlices, .stopLog = "collision done"}), coins(coins), pages(pages),
      spinButtonAnimation(controls.SlotStart_Button->icon->GetNode().Add<ImageAnimation>()) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    awards = std::make_unique<Awards>(*this);
    spinButtonAnimation->SetSequence("spin-arrow");
    spinButtonAnimation->doLoopAnimation = false;
    ui->winPopup->onOpening.Add(&coins, &CoinAnimator::StopCoinAnimation);
    runs = std::make_unique<Runs>(*this);
}

void LagoonSlot::Runs::AutoSpin() {
    RunsOf::AutoSpin();
    slot.spinButtonAnimation->StartAnimation();
}

void LagoonSlot::Bets::RefreshPays() {
    WheelBetsOf::RefreshPays();
    slot.pages->PopulateSymbolsPayout(slot.initialData, slot.LineBet());
}

void LagoonSlot::Lines::ClearWins() {
    LinesOf::ClearWins();
    slot.coins->StopCoinAnimation();
}

Routine LagoonSlot::Tail() {
    winLines->CheckPayoutLineBackend();
    winLines->CheckForFeaturesAnimation();
    const bool hasWheel = result.bonus.amount > 0;
    if (result.winAmount > 0 && !hasWheel) {
        coins->StartCoinAnimation(result.winAmount);
        co_await Wait(1);
    }
    Settle();
    co_await awards->ShowJackpot();
    if (hasWheel) co_await PlayBonus();
    if (hasWheel || result.jackpot.amount <= 0) co_await awards->CheckWinPopups();
}

std::optional<WinTier> LagoonSlot::Awards::WinTierOfResult() const {
    const std::optional<WinTier> tier = AwardsOf::WinTierOfResult();
    return !tier && slot.result.scatter.amount > 0 ? WinTier::Mega : tier;
}

} // namespace Platform::Games::SL_ZIPA
