#include "GameManager.h"

namespace Platform::Games::SL_VUNO {
namespace {

Slot::RoundOptions Rules() {
    return {.stake = Slot::Stake::Bet,
            .refundsOnFailure = true,
            .failedRound = Slot::FailedRound::EndsRound,
            .resultIds = {"ResultData"},
            .normalSpinDuration = 2.0f,
            .turboSpinDuration = 0.03f,
            .quickSpinCycleDuration = 0.8f,
            .winMeasure = Slot::WinMeasure::GrandTotal,
            .ratioBase = Slot::RatioBase::Stake,
            .WinThreshold = 15,
            .autoPlayCounted = Slot::CountedAt::Start};
}

} // namespace

GameManager::GameManager(const Slot::Client& client, StripReels& reels, Slot::WinPopup& popup,
                         ScatterWheelPresentationManager& scatter, UltraWheelController& ultra, InfoPage info)
    : Slot::GameManager(client, reels, popup, Rules()), highlights(reels.Wins()), scatterWheels(scatter),
      ultraWheels(ultra), infoPage(std::move(info)) {
    Node& badge = Panel(*client.board, "WildBadge",
                        {.at = {470, 330},
                         .size = {240, 84},
                         .fill = Color::Black.WithAlpha(0.72f),
                         .radius = 42,
                         .border = Assets::GetColor("accent")});
    wildBadge = Title(badge, "Multiplier", {.size = {220, 70}, .fontSize = 52});
    badge.SetActive(false);
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    // An init in the middle of a spin ends it first, so that its fallback balance is the one before the stake.
    if (IsSpinning()) CancelRound(RoundFailure(RoundFailure::Kind::Unusable, "A game:init arrived during a spin"));
    try {
        ConfigMessage read = GameDataConverter::ConvertCloverHoardConfig(message);
        cloverHoardConfig = std::move(read.config);
        if (!read.playerBalance && Balance() <= 0)
            Log::Warning("[SocketIO] SL-VUNO config data does not include player balance. Using default balance 0 "
                         "until a server balance is received.");
        scatterWheels->Configure(cloverHoardConfig);
        return {cloverHoardConfig.base, read.playerBalance.value_or(Balance()), read.jackpots};
    } catch (const std::exception& failure) {
        Log::Error("[SocketIO] SL-VUNO config parse failed: {0}", failure.what());
        throw;
    }
}

void GameManager::OnInitialized() {
    const std::string lines = std::to_string(cloverHoardConfig.base.paylineCount);
    client.ui->UpdateLineCount(lines, lines);
    infoPage.Update(cloverHoardConfig);
}

Answer<Json> GameManager::StartSpin() {
    wildBadge->GetNode().Parent()->SetActive(false);
    return Slot::GameManager::StartSpin();
}

void GameManager::OnBetChanged() { infoPage.Update(cloverHoardConfig); }

double GameManager::GetTotalPay() const { return cloverHoardConfig.betMultiplier * BetAmount(); }

Matrix GameManager::StartMatrix() const {
    return GameDataConverter::GenerateInitialDisplayMatrix(
        CloverHoardDefinition::ReelCount, CloverHoardDefinition::RowCount, int(cloverHoardConfig.symbols.size()));
}

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    answer.reset();
    try {
        answer = ReadSpinAnswer(message, cloverHoardConfig, Balance());
    } catch (const RoundFailure& failure) {
        // The failed round still shows the balance that the answer brought.
        throw RoundFailure(failure.kind, failure.what(), message);
    }
    return answer->spin;
}

void GameManager::OnServerBalanceSync(double amount) {
    Slot::GameManager::OnServerBalanceSync(amount);
    // A balance that covers the stake again ends the popup that asked for funds.
    if (amount >= GetTotalPay() && client.popups->IsErrorPopupActive()) client.popups->CloseErrorPopup();
}

void GameManager::OnDisconnected() {
    Slot::GameManager::OnDisconnected();
    // A link lost before the game could start is a start that failed.
    if (!client.session->IsInitialized())
        client.popups->ShowErrorPopup("INITIALIZATION FAILED", "Please restart the game.", true);
}

void GameManager::EndFailedRound(const RoundFailure& failure) {
    const std::optional<double> serverBalance = failure.message["player"]["balance"].ToDouble();
    Slot::GameManager::EndFailedRound(failure);
    if (serverBalance) SetBalance(*serverBalance);
}

WinShow GameManager::ShowFor(const Slot::SpinResult& result) const {
    WinShow show = Slot::GameManager::ShowFor(result);
    show.replays = !IsAutoPlaying() && !result.hasFeature;
    show.onLineShown = [this](const WinLine& line) {
        const auto found =
            answer ? answer->wildMultipliers.find(line.lineId) : decltype(answer->wildMultipliers)::iterator{};
        const bool multiplied = answer && found != answer->wildMultipliers.end();
        wildBadge->GetNode().Parent()->SetActive(multiplied);
        if (multiplied) wildBadge->SetText(fmt::format("WILD {}x", std::clamp(found->second, 2, 5)));
    };
    return show;
}

Slot::ControlState GameManager::Controls() const {
    if (ultraWheels->IsOpen() || scatterWheels->IsOpen()) return {Slot::ControlState::Shown::Nothing};
    return Slot::GameManager::Controls();
}

Routine GameManager::PresentFeatures() {
    if (!answer) co_return;
    const double serverBalance = lastResult->balance;
    // The symbols that triggered the feature are shown first, on the reels.
    co_await highlights->BoxAndAnimateAll(
        answer->scatter ? CloverHoardSymbolIds::ScatterWheel : CloverHoardSymbolIds::UltraWheel, 2);
    highlights->KillWinTweens();
    if (answer->scatter) {
        co_await scatterWheels->Play(*answer->scatter);
        client.ui->UpdateWinDisplay(answer->scatter->totalAward + lastResult->winAmount);
    } else if (answer->ultra) {
        co_await ultraWheels->Play(*answer->ultra, lastResult->resultMatrix);
        client.ui->UpdateWinDisplay(lastResult->winAmount);
    }
    SetBalance(serverBalance);
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    return infoPage.Describe(symbolId, cloverHoardConfig, BetAmount());
}

} // namespace Platform::Games::SL_VUNO
