#include "GameManager.h"

namespace Platform::Games::SL_QADO {

GameManager::GameManager(const Slot::Client& client, DrumReels& drums, Slot::WinPopup& winPopup, RespinOverlay& overlay,
                         Paytable paytable)
    : Slot::GameManager(client, drums, winPopup,
                        {.resultIds = {"spinResult", "ResultData"},
                         .spinLine = spinRequestLine,
                         // The answer's balance replaces one pushed while the reels turn.
                         .endsOnAnswerBalance = true}),
      overlay(overlay), paytable(std::move(paytable)) {
    overlay.onTapped.Add(this, [this] { buttons.Press(); });
    client.ui->UpdateLineCount("1 LINES", "1");
}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    const auto init = ReadMessage<InitData>(message);
    paytable.UpdateGameRulesDynamicTexts(init.features.value_or(ServerFeatures()));
    return Slot::ThreeReel::ToGameInit(init, InitDataConverter::ConvertToGameConfig(init));
}

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    const auto response = ReadMessage<ServerSpinResponse>(message);
    Slot::SpinResult result =
        InitDataConverter::ConvertServerResponseToSpinResult(response, wallet.Balance(), gameConfig);
    if (result.hasFeature) {
        respin = InitDataConverter::ConvertRespin(*response.payload, result.resultMatrix, gameConfig);
        turns.ExpectWhole(respin.respinMatrix);
        // The server's balance holds the respin's win: the first landing shows it without, the respin pays it.
        result.heldBack = std::max(respin.respinWinAmount, 0.0);
        // The round's whole win is celebrated as the respin lands; the first landing is judged on its own win.
        roundWin = Slot::FirstPositive({result.grandTotalWin, result.winAmount + result.heldBack});
        result.grandTotalWin = result.winAmount;
    }
    return result;
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    if (symbolId <= 3) {
        constexpr auto wild = "<color=#FFC700>{0}X WILD</color>\nSubstitutes all symbols\nMultiplies line win by {0}X";
        return {.text = fmt::format(wild, symbolId + 2), .isProse = true};
    }
    const Slot::SymbolInfo* symbol = gameConfig.FindSymbol(symbolId);
    if (symbol && !symbol->multipliers.empty()) return {.text = Slot::ThreeOfAKindLines(symbol, wallet.BetAmount())};
    // Without a record, the sevens and bars pay as usual, and any other id has nothing to say.
    constexpr std::array<double, 5> defaultMultipliers{10, 5, 3, 25, 25};
    if (symbolId > 8) return {};
    const Slot::SymbolInfo usual{.id = symbolId, .multipliers = {defaultMultipliers.at(symbolId - 4)}};
    return {.text = Slot::ThreeOfAKindLines(&usual, wallet.BetAmount())};
}

Routine GameManager::PresentFeatures() {
    constexpr float respinDelay = 2;
    overlay->LockCentre();
    client.audio->Play("wild");
    co_await buttons.WaitForPress(respinDelay);
    co_await turns.Respin(respin.respinMatrix, [this] { overlay->ShowRolling(); });
    overlay->Release();
    if (respin.respinWinAmount > 0) co_await PresentRespinWin();
}

Routine GameManager::PresentRespinWin() {
    wallet.PayHeldBack(respin.respinWinAmount);
    client.ui->UpdateWinDisplay(respin.respinWinAmount);
    if (winCelebration.IsBigWin(respin.respinWinAmount)) winCelebration.CelebrateIfBig(roundWin);
    co_await reels->ShowWins(respin.respinLineWins, ShowFor(*lastResult));
    // The readout keeps the respin's win, rather than falling back to what the first landing won.
    lastResult->winAmount += respin.respinWinAmount;
    lastResult->grandTotalWin = roundWin;
}

} // namespace Platform::Games::SL_QADO
