#include "GameManager.h"

namespace Platform::Games::SL_QOVI {
namespace {

Slot::RoundOptions Rules() {
    return {.stake = Slot::Stake::BetTimesDivisor,
            .spinLine = spinRequestLine,
            .normalSpinDuration = 2,
            .turboSpinDuration = 2,
            .ratioBase = Slot::RatioBase::Stake,
            .noRatioWithoutStake = true,
            .WinThreshold = 5,
            .bigWinDelay = 1.5f,
            // The wait is for the win lines; a big win without any opens its popup as the reels land.
            .celebratesAtOnceWithoutLines = true,
            // The win readout takes a big win only as its popup closes.
            .bigWinReadout = Slot::BigWinReadout::AfterCelebration,
            // The popup plays its own loop.
            .bigWinCue = "",
            // From a big win's landing to its popup's end the stop stands where the spin left it, disabled.
            .shownUnderCelebration = Slot::ControlState::Shown::Stop,
            .balanceCountDuration = 1,
            // The answer's balance replaces one pushed during the spin, and the count to it starts from the balance
            // less the stake.
            .endsOnAnswerBalance = true,
            .countsFromStakeTaken = true,
            // The win meter counts up to a win in a quarter of a second, slowing as it comes.
            .winReadoutCount = Slot::WinCount{.seconds = 0.25f, .ease = Ease::OutCubic},
            .autoPlayCounted = Slot::CountedAt::End,
            // The pause between rounds of a run starts as the win lines have played, under a big win's popup.
            .pausesUnderCelebration = true};
}

} // namespace

GameManager::GameManager(const Slot::Client& client, SlotView& slotView, BigWinPopup& winPopup, Paytable paytable)
    : Slot::GameManager(client, slotView, winPopup, Rules()), slotView(slotView), paytable(std::move(paytable)) {
    winPopup.onBalanceCount = [this](float seconds) { wallet.CountBalanceWithCelebration(seconds); };
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const InitData init = ReadMessage<InitData>(message);
    configuration = InitDataConverter::ConvertToGameConfig(init);
    Expect(configuration.game.reelCount == 3 && configuration.game.rowCount == 3, "three reels of three rows");
    return Slot::History::ToGameInit(init, configuration.game);
}

void GameManager::OnInitialized() { slotView->DrawPaylines(gameConfig.paylines); }

void GameManager::OnBetChanged() { paytable.UpdateGameRulesDynamicTexts(configuration, wallet.BetAmount()); }

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    return InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(message),
                                                                wallet.Balance(), gameConfig);
}

Slot::ControlState GameManager::Controls() const {
    using Shown = Slot::ControlState::Shown;
    const Slot::ControlState controls = Slot::GameManager::Controls();
    // Through a run the stop button stands ready, and a press on it ends the run; once the run is switched off, the
    // round under way shows it disabled until it ends.
    if (runs.IsAutoPlaying() && controls.shown == Shown::AutoPlayStop) return {Shown::Stop, controls.interactable};
    return controls;
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    return SetupCardContent(symbolId, gameConfig, wallet.BetAmount());
}

} // namespace Platform::Games::SL_QOVI
