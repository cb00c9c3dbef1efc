/*
 * Fills in the game's own steps of a round on top of the slot template. ReadGrid takes the reels
 * from a result, and ReadPayload keeps the whole payload for the later steps. While the reels
 * stop, bonusCount decides whether the red glow rises; PlayFeatures then runs the wheels and adds
 * their award, and PresentWins shows the line wins.
 */
#include "SlotManager.h"

namespace Platform::Games::SL_WERN {
namespace {

struct Reels {
    std::vector<std::vector<std::string>> reels;
};
RECORD(Reels, reels)

} // namespace

SlotManager::SlotManager(const Managed::Client& client, Managed::Reels& reels, ReelWins& reelWins, BonusManager& bonus,
                         WinPresentation& presentation)
    : Managed::SlotManager(client, reels, reelWins, {.reelStartGap = 0.1f, .refusalWait = 1, .leavesStakeShown = true}),
      wins(reelWins), bonusManager(bonus), popups(presentation) {}

void SlotManager::OnInit(const Json& message) {
    // Stored first, since the wheels take their slices from it and the paytable reads its payouts
    // through Setup(); listeners are told last.
    setup = ReadSetup(message);
    wins->SetPayLines(client.ui->InitialData().gameData.lines);
    bonusManager->IntializeBonusWheelValue(setup);
    onSetup.Raise();
}

// The template reads a "matrix" beside the payload; here the reels are inside it.
Managed::SymbolGrid SlotManager::ReadGrid(const Json& message) {
    const Result<Reels> read = message["payload"].As<Reels>();
    // An unreadable payload yields an empty grid.
    return read ? Managed::SymbolGrid(read->reels) : Managed::SymbolGrid();
}

Managed::Wins SlotManager::ReadPayload(const Json& message) {
    payload = ReadMessage<Payload>(message);
    Managed::Wins read{.winAmount = payload.totalWin};
    for (const WinningLine& line : payload.winningLines)
        read.lineWins.push_back(
            {.lineIndex = line.lineIndex, .matchedPositions = CellsOf(line.positions), .winInCash = line.payout});
    return read;
}

Routine SlotManager::BeforeRequest() {
    wins->ResetAllSymbol();
    co_return;
}

void SlotManager::SetRedBackgrounds(float alpha) {
    for (const Ref<Node>& background : redSlotBgs) {
        // A fade that is still running would otherwise go on changing the alpha set here.
        Tweens::Kill(background);
        SetGroupAlpha(*background, alpha);
    }
}

void SlotManager::OnResultLaid() {
    bonusCount = 0;
    SetRedBackgrounds(0);
}

// Two coins down and a reel to come: the reels glow red for a moment before the last ones land.
Routine SlotManager::BeforeReelStop(int reel) {
    // The first reel has none before it, so it never waits. The later ones wait only when two
    // reels have already shown a coin.
    if (reel == 0 || bonusCount < 2) co_return;
    for (const Ref<Node>& background : redSlotBgs) Tweens::Fade(*background, 1, 1.3f).SetEase(Ease::Linear);
    co_await Wait(1.3);
}

void SlotManager::OnReelStopped(int reel) {
    for (int row = 0; row < reels->Options().rowCount; ++row)
        if (reels->ShownSymbol({row, reel}) == CoinSymbolId) {
            ++bonusCount;
            // One count per reel, however many coins it shows: two coins on the first reel and
            // none on the second leave bonusCount at 1, and no glow starts.
            break;
        }
    // Without a bonus the glow ends as the reel lands; with one it stays lit until PlayFeatures
    // clears it after the award popup.
    if (!payload.IsBonus()) SetRedBackgrounds(0);
}

double SlotManager::BetValue() const {
    const std::vector<double>& bets = client.ui->InitialData().gameData.bets;
    const int index = client.ui->BetCounter();
    return index >= 0 && index < std::ssize(bets) ? bets[std::size_t(index)] : 0;
}

double SlotManager::Award() const {
    if (!payload.IsBonus()) return 0;
    const FeatureOutcome& features = payload.features;
    // The two awards are not added up: with 50 on the coin whirl and 200 on the grand one, the
    // result is 200.
    return features.grandCoinWhirlBonus.triggered ? features.grandCoinWhirlBonus.award : features.coinWhirlBonus.award;
}

Routine SlotManager::PlayFeatures() {
    if (!payload.IsBonus()) co_return;
    const FeatureOutcome& features = payload.features;
    // When both wheels are triggered, the coins to animate come from the coin whirl, although
    // Award() then reads the grand one.
    const WheelOutcome& trigger =
        features.coinWhirlBonus.triggered ? features.coinWhirlBonus : features.grandCoinWhirlBonus;
    for (const Managed::Cell cell : CellsOf(trigger.positions)) {
        const std::optional<int> symbolId = outcome.grid.At(cell);
        if (symbolId) wins->PlaySymbolFrames(cell, *symbolId, 30);
    }
    co_await Wait(1.5);
    co_await bonusManager->StartBonusAnimation(features, BetValue());
    const double award = Award();
    co_await popups->BonusWinPopup(award);
    SetRedBackgrounds(0);
    // The line wins that follow count on from the award, onto the stake's figure.
    client.ui->currentBalance += award;
    CountOntoStake(award);
}

Routine SlotManager::PresentWins() {
    if (outcome.wins.lineWins.empty()) co_return;
    std::vector<Managed::Cell> cells;
    for (const Managed::LineWin& line : outcome.wins.lineWins)
        for (const Managed::Cell cell : line.matchedPositions)
            if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
    co_await popups->ShowWinPopup(outcome.wins.winAmount, cells, *reels);

    wins->StartWinLinesLoop(outcome);
    // Outside auto play the routine ends with the line loop still running. In an auto run it holds
    // the round for lineShowSeconds per winning line, then stops the loop.
    if (!autoSpins.IsAutoSpin()) co_return;
    co_await Wait(ReelWins::lineShowSeconds * float(outcome.wins.lineWins.size()));
    wins->StopWinLinesLoop();
}

} // namespace Platform::Games::SL_WERN
