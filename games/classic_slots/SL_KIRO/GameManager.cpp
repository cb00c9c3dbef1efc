/*
 * Fits this game's messages, symbol cards and win shows into the common slot round. ReadInit and
 * ReadResult turn the server's JSON into the kit's records; the gameConfig that comes of an init
 * then feeds the rules page, the reading of later results and the symbol cards. An init therefore
 * has to come before any result or card that needs its ids and pays.
 */
#include "GameManager.h"

namespace Platform::Games::SL_KIRO {
namespace {

// The cards go by these fixed ids, not by those that the init's features give; 0 and 1 are also
// the defaults of the feature records.
constexpr int pigId = 0;
constexpr int wildId = 1;

Slot::RoundOptions Rules() {
    return {.stake = Slot::Stake::BetTimesLines,
            .fallbackLineCount = 25,
            .failedRound = Slot::FailedRound::EndsRound,
            .resultIds = {"spinResult", "ResultData"},
            .spinLine = spinRequestLine,
            .startIdCount = 7,
            .bigWinCue = "",
            // The answer's balance replaces one pushed while the reels turn.
            .endsOnAnswerBalance = true,
            .autoPlayCounted = Slot::CountedAt::End};
}

} // namespace

GameManager::GameManager(const Slot::Client& client, CylinderReels& reels, Slot::WinPopup& winPopup, Paytable paytable)
    : Slot::GameManager(client, reels, winPopup, Rules()), paytable(std::move(paytable)) {}

Slot::GameInit GameManager::ReadInit(const Json& message) {
    // The server spells its keys as the records name them: a key in another letter case is one they do not name.
    const ExactKeys exact;
    const auto init = ReadMessage<InitData>(message);
    return Slot::ThreeReel::ToGameInit(init, InitDataConverter::ConvertToGameConfig(init));
}

void GameManager::OnInitialized() { paytable.UpdateGameRulesDynamicTexts(gameConfig); }

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    // Stands before the read, so that it is alive while ReadMessage matches the keys.
    const ExactKeys exact;
    return InitDataConverter::ConvertServerResponseToSpinResult(ReadMessage<ServerSpinResponse>(message),
                                                                wallet.Balance(), gameConfig);
}

WinShow GameManager::ShowFor(const Slot::SpinResult& result) const {
    WinShow show = Slot::GameManager::ShowFor(result);
    // The `&=` can only clear the flag: a big win turns true into false, and a show that the
    // common round already marked false stays so.
    show.isUnattended &= !winCelebration.IsBigWin(winCelebration.WinOf(result));
    return show;
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    // The pig and the wild return before the pay lookup, so their cards show these words even if
    // the init gives them pays.
    if (symbolId == pigId) return {.text = "Pays On Any 3 Or More, Anywhere On The Reels", .isProse = true};
    if (symbolId == wildId) return {.text = "Substitutes For Any Other Symbol Except Pig", .isProse = true};
    return {.text = Slot::ThreeOfAKindLines(gameConfig.FindSymbol(symbolId), wallet.BetAmount())};
}

} // namespace Platform::Games::SL_KIRO
