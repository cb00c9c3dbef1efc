/*
 * Adapts the common slot round to this game's wheel and money bag bonuses. ReadResult converts the
 * answer and stores the bonus data, PresentFeatures later plays from that data, and Collect shows
 * the cash and pays what was held back. Controls looks at the same screens to decide which button
 * the player sees meanwhile. The flag showsFeatureWin links Collect with the round's end, so that
 * the spin's own win does not overwrite the readout.
 */
#include "GameManager.h"

namespace Platform::Games::SL_VOZU {
namespace {

Slot::RoundOptions Rules() {
    return {.stake = Slot::Stake::BetTimesDivisor,
            .readsSpeedOnce = true,
            .hurriesOnSpeedChange = false,
            .winMeasure = Slot::WinMeasure::SpinWin,
            .winNeedsLines = true,
            .ratioBase = Slot::RatioBase::Stake,
            .WinThreshold = 500,
            .bigWinDelay = 1.5f,
            // The answer's balance replaces one pushed while the reels turn.
            .endsOnAnswerBalance = true,
            .autoPlayCounted = Slot::CountedAt::End};
}

} // namespace

GameManager::GameManager(const Slot::Client& client, StripReels& strips, const FeatureScreens& screens,
                         Paytable paytable)
    : Slot::GameManager(client, strips, *screens.popup, Rules()), highlights(strips.Wins()), screens(screens),
      paytable(std::move(paytable)) {}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const auto init = ReadMessage<InitData>(message);
    // The player must be present, but a missing balance is taken as 0.
    Expect(init.player.has_value(), "a player");
    Slot::GameConfig config = InitDataConverter::ConvertToGameConfig(init);
    // The wheel gets its slices from the server here, before any spin can ask it to stop on one of
    // them.
    screens.wheel->OverrideSegmentsWithData(init.features.uSpin.segments);
    return {std::move(config), init.player->balance.value_or(0), init.jackpotData.values};
}

void GameManager::OnInitialized() {
    const std::string ways = std::to_string(gameConfig.paylineCount);
    client.ui->UpdateLineCount(ways, ways);
    paytable.UpdateGameRulesDynamicTexts(gameConfig);
}

Answer<Json> GameManager::StartSpin() {
    // Logged before the base starts the spin, so the line shows the bet index and free-spin state
    // from before that call.
    Log::Info("{}", SpinRequestLine(freeSpinRequestLine, wallet.BetIndex(), runs.IsInFreeSpins()));
    return Slot::GameManager::StartSpin();
}

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    Outcome outcome = InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(message),
                                                                           wallet.Balance(), gameConfig);
    // Both are overwritten with every result, so an answer without a bonus clears what the
    // previous spin left.
    uSpinData = outcome.uSpinData;
    moneyBagData = outcome.moneyBagData;
    // Free spins triggered again during free spins do not count as a feature on their own; a wheel
    // or bag result does in either case.
    outcome.spin.hasFeature =
        uSpinData || moneyBagData || (outcome.spin.freeSpinData.isTriggered && !runs.IsInFreeSpins());
    return outcome.spin;
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    return SetupCardContent(symbolId, gameConfig, wallet.BetAmount());
}

Slot::ControlState GameManager::Controls() const {
    using Shown = Slot::ControlState::Shown;
    // The order matters: the wheel and bag screens stay open while their win popup shows, so their
    // answer wins over the popup's. The base decides only when none of the three applies.
    if (screens.wheel->IsOpen()) return {Shown::Nothing};
    if (screens.bags->IsOpen()) return {Shown::Spin};
    if (screens.popup->IsSpecialWinActive()) return {runs.IsAutoPlaying() ? Shown::AutoPlayStop : Shown::Spin};
    return Slot::GameManager::Controls();
}

Routine GameManager::PresentFeatures() {
    constexpr float highlightDuration = 3.5f;
    client.audio->Play("trigger-loop");
    // The U-Spin's and the bags' boxes come with the sound that begins a win's first phase.
    if (uSpinData || moneyBagData) client.audio->Play("win");
    // The wheel is tested first, and the last branch is left for free spins triggered by the reels
    // alone. That branch returns early because the pause below is meant for free spins that came
    // along with a prize.
    if (uSpinData) {
        co_await highlights->BoxAndAnimateAll(uSpinId, 2);
        co_await TriggerUSpinBonus(*uSpinData);
        client.audio->Stop("trigger-loop");
    } else if (moneyBagData) {
        highlights->BoxAll(moneyBagId);
        co_await Wait(highlightDuration);
        co_await TriggerMoneyBagBonus(*moneyBagData);
    } else {
        highlights->AnimateAll(gameConfig.scatterSymbolId, 4);
        co_await Wait(highlightDuration);
        co_return;
    }
    // Free spins that came with a prize are announced only after autoplay's usual pause.
    if (runs.IsAutoPlaying() && lastResult->freeSpinData.isTriggered && !runs.IsInFreeSpins())
        co_await Wait(PauseBeforeNextRound());
}

Routine GameManager::TriggerUSpinBonus(USpinResultData prize) {
    // The film fades in before the wheel opens and out after it, so the switch of screens happens
    // behind it. The same pair of fades surrounds the closing.
    co_await screens.film->FadeIn();
    screens.wheel->Open();
    co_await screens.film->FadeOut();
    co_await screens.wheel->SpinToIndex(prize.sliceIndex);
    co_await Wait(0.5f);

    // Any type other than "FREE_GAMES" is collected as cash.
    const bool awardsGames = prize.type == "FREE_GAMES";
    if (awardsGames)
        co_await screens.popup->ShowUniversalWinPopup(Slot::WinPopupType::FreeSpinTrigger, 0, prize.freeGamesAwarded);
    else co_await Collect(Slot::WinPopupType::RegularWin, prize.winInCash);

    co_await screens.film->FadeIn();
    screens.wheel->Close();
    // Awarded after the popup has announced the games and while the film still covers the screen.
    if (awardsGames) runs.AwardFreeSpins(prize.freeGamesAwarded);
    co_await screens.film->FadeOut();
}

Routine GameManager::TriggerMoneyBagBonus(MoneyBagResultData prize) {
    co_await screens.film->FadeIn();
    screens.bags->StartMoneyBagBonus();
    co_await screens.film->FadeOut();
    // The main music comes back as the pick ends, in free spins too, until their next start of it.
    co_await screens.bags->Pick(prize);
    // Collected while the bag screen is still open, so the popup comes before the return to the
    // reels.
    co_await Collect(Slot::WinPopupType::MoneyBagCollect, prize.winInCash);

    co_await screens.film->FadeIn();
    screens.bags->Close();
    co_await screens.film->FadeOut();
}

/// The cash was held back from the balance when the reels landed.
Routine GameManager::Collect(Slot::WinPopupType type, double cash) {
    // The balance rises only once the popup is done.
    co_await screens.popup->ShowUniversalWinPopup(type, cash);
    // This is the counterpart of the heldBack amount that InitDataConverter adds for a bag's cash
    // or a "MULTIPLIER" wheel prize.
    wallet.PayHeldBack(cash);
    // The server's grand total comes first. If it is 0, a cash prize of 12 and a spin win of 3
    // give 15.
    const double roundWin = Slot::FirstPositive({lastResult->grandTotalWin, cash + lastResult->winAmount});
    // In free spins the readout carries the total of the whole round, not of this spin.
    client.ui->UpdateWinDisplay(runs.IsInFreeSpins() ? lastResult->freeSpinData.totalRoundWin : roundWin);
    showsFeatureWin = true;
}

/// The round's end leaves a wheel's or a bag's cash on the readout, where the spin's own win would hide it.
void GameManager::ShowWinAtRoundEnd(const Slot::SpinResult& result) {
    // Reading the flag also clears it, so it holds back one display only and the next round shows
    // its win as usual.
    if (!std::exchange(showsFeatureWin, false)) Slot::GameManager::ShowWinAtRoundEnd(result);
}

} // namespace Platform::Games::SL_VOZU
