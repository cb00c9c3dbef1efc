#include "GameManager.h"

namespace Platform::Games::SL_TIKO {
namespace {

const std::set<int> wheelSymbols{10, 11, 12, 13};

Slot::RoundOptions Rules() {
    return {.stake = Slot::Stake::BetTimesLines,
            .fallbackLineCount = 25,
            .failedRound = Slot::FailedRound::EndsRound,
            .resultIds = {"spinResult", "ResultData"},
            .spinLine = spinRequestLine,
            .bigWinCue = "",
            // The answer's balance replaces one pushed while the reels turn.
            .endsOnAnswerBalance = true,
            .autoPlayCounted = Slot::CountedAt::End};
}

} // namespace

GameManager::GameManager(const Slot::Client& client, CylinderReels& reels, Slot::TieredWinPopup& winPopup,
                         TwinDials& twinDials, Paytable paytable)
    : Slot::GameManager(client, reels, winPopup, Rules()), cylinders(reels), twinDials(twinDials),
      paytable(std::move(paytable)) {
    winPopup.onOpening.Add(this, [this] { this->twinDials->StartWinTypeWheelPulse(); });
    winPopup.onClosing.Add(this, [this] { this->twinDials->StopWinTypeWheelPulse(); });
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    // The server spells its keys as the records name them: a key in another letter case is one they do not name.
    const ExactKeys exact;
    const auto init = ReadMessage<InitData>(message);
    if (init.features && init.features->twinDials) twinDials->SetupTwinDials(*init.features->twinDials);
    // An init without them puts the page's own figures back, rather than leaving an earlier init's.
    paytable.UpdateAnyPayouts(init.features && init.features->anyPayouts ? &*init.features->anyPayouts : nullptr);
    return Slot::ThreeReel::ToGameInit(init, InitDataConverter::ConvertToGameConfig(init));
}

void GameManager::OnInitialized() { paytable.UpdateGameRulesDynamicTexts(gameConfig); }

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    const ExactKeys exact;
    Outcome outcome = InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(message),
                                                                           wallet.Balance(), gameConfig);
    twinDialsBonusData = outcome.twinDials;
    isBonusHeld = twinDialsBonusData.has_value();
    outcome.spin.hasFeature = isBonusHeld;
    outcome.spin.heldBack = isBonusHeld ? twinDialsBonusData->totalWinAmount : 0;
    return outcome.spin;
}

void GameManager::OnResultArrived() { cylinders->SetTension(twinDialsBonusData.has_value()); }

double GameManager::ShownWin(const Slot::SpinResult& result) const {
    const double deferred = isBonusHeld ? twinDialsBonusData->totalWinAmount : 0;
    return std::max(result.winAmount - deferred, 0.0);
}

Routine GameManager::PresentResult() {
    if (!twinDialsBonusData) co_return co_await Slot::GameManager::PresentResult();
    // The bonus comes first: no lines and no big win yet, and the balance lacks what it will pay.
    wallet.SetBalance(lastResult->balance - wallet.HeldBack());
    client.ui->UpdateWinDisplay(ShownWin(*lastResult));
}

Routine GameManager::PresentFeatures() {
    client.audio->Play("wheel-trigger");
    twinDials->rainbowPanel->SetActive(true);
    // The wheel symbols of the answer loop twice; an answer without any goes on to the wheels at once.
    const bool listed = std::ranges::any_of(lastResult->resultMatrix, [](const std::vector<int>& column) {
        return std::ranges::any_of(column, [](int id) { return wheelSymbols.contains(id); });
    });
    if (listed) co_await cylinders->AnimateAll(wheelSymbols, 2);
    else cylinders->DisableAllOverlays();
    client.audio->Stop("wheel-trigger");

    const TwinDialsBonusData bonus = *twinDialsBonusData;
    co_await twinDials->Play(
        bonus, wallet.BetAmount(),
        [this, bonus] {
            isBonusHeld = false;
            wallet.PayHeldBack(bonus.totalWinAmount);
            client.ui->UpdateWinDisplay(lastResult->grandTotalWin > 0 ? lastResult->grandTotalWin
                                                                      : lastResult->winAmount);
        },
        [this, bonus] { return CelebrateBonusWin(bonus); });
}

Routine GameManager::CelebrateBonusWin(TwinDialsBonusData bonus) {
    winCelebration.CelebrateIfBig(lastResult->grandTotalWin > 0 ? lastResult->grandTotalWin : bonus.totalWinAmount);
    co_await winCelebration.WaitForCelebration();
}

void GameManager::OnRoundEnded(const Slot::SpinResult&) {
    twinDialsBonusData.reset();
    isBonusHeld = false;
}

Slot::ControlState GameManager::Controls() const {
    if (twinDials->IsActive()) return {Slot::ControlState::Shown::Nothing};
    return Slot::GameManager::Controls();
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    if (symbolId == 1 || symbolId == 2)
        return {.text = "Substitutes For Any Other Symbol Except For Bonus Symbols And Wheel Symbols", .isProse = true};
    // Id 14 is drawn as the red wheel, and says what it says.
    if (wheelSymbols.contains(symbolId) || symbolId == 14)
        return {.text = "2 Bonus Symbols + Wheel Bonus Triggers Lucky Wheels", .isProse = true};
    return {.text = Slot::ThreeOfAKindLines(gameConfig.FindSymbol(symbolId), wallet.BetAmount())};
}

} // namespace Platform::Games::SL_TIKO
