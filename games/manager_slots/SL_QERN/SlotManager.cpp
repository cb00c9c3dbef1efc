/*
 * Runs this game's additions to the base round through the hooks it overrides. ReadPayload stores
 * the server's result in payload, and the later hooks read it there: the reel hooks play the
 * anticipation, PlayFeatures the prize wheel and fishing, and AfterRound starts the free games.
 * PlayFreeGames loops over spins of the same kind, with isInFreeSpins telling the hooks which
 * presentation to use.
 */
#include "SlotManager.h"

namespace Platform::Games::SL_QERN {
namespace {

constexpr float reelBgHoldDuration = 1.5f;
constexpr float bonusSymbolAnimDuration = 3;
constexpr float freeSpinDelay = 0.8f;

} // namespace

SlotManager::SlotManager(const Managed::Client& client, Managed::Reels& reels, Managed::WinLines& winLines,
                         std::vector<Ref<ImageAnimation>> reelBgs)
    : Managed::SlotManager(client, reels, winLines, {.leavesStakeShown = true}), reelBgs(std::move(reelBgs)) {
    // In turbo each reel lands at once, 0.08 s after the one before.
    turboStopGap = 0.08f;
    Node& features = *client.features;
    // The order of creation matters: the wheel and fishing managers take references to start, and
    // fishing also to freeSpinManager.
    start = features.Add<BonusStart>(client);
    Node& panel = Group(features, "BonusWheel");
    bonusWheelManager = panel.Add<BonusWheelManager>(panel, client, *start);
    freeSpinManager = features.Add<FreeSpinManager>(client);
    fishingBonusManager = features.Add<FishingBonusManager>(client, *start, *freeSpinManager);
}

void SlotManager::OnInit(const Json& message) {
    // If the features can't be read, the wheel keeps the slice values it has.
    if (const Result<Features> features = message["features"].As<Features>())
        bonusWheelManager->InitializeSliceValues(features->prizeWheel.slices);
}

Managed::Wins SlotManager::ReadPayload(const Json& message) {
    payload = ReadMessage<Payload>(message);
    return {payload.winAmount, Managed::ToLineWins(payload.lineWins)};
}

void SlotManager::OnResultLaid() {
    if (isInFreeSpins) freeSpinManager->UpdateCounter(payload.freeGames);
}

Routine SlotManager::BeforeReelStop(int reel) {
    // A lit background means that OnReelStopped found two bonus symbols before this reel. The reel
    // is then held for up to 1.5 s, or until the player asks for a stop.
    if (reelBgs.at(reel)->GetNode().IsActiveSelf())
        co_await WaitUntil([this] { return IsStopRequested(); }, reelBgHoldDuration);
}

void SlotManager::OnReelStopped(int reel) {
    if (CountBonusSymbols(reel, reel) > 0) client.audio->Play("bonusIcon");
    reelBgs.at(reel)->GetNode().SetActive(false);
    // With one bonus symbol each on reels 0 and 1, the stop of reel 1 lights reel 2. The last reel
    // has no next one to light.
    if (reel + 1 < std::ssize(reelBgs) && CountBonusSymbols(0, reel) >= 2) PlayFrames(*reelBgs[reel + 1]);
}

int SlotManager::CountBonusSymbols(int firstReel, int lastReel) const {
    return int(std::ranges::count_if(outcome.grid.FindSymbols(BonusWheelSymbolId), [&](Managed::Cell cell) {
        return cell.col >= firstReel && cell.col <= lastReel;
    }));
}

Routine SlotManager::PlayFeatures() {
    if (!payload.prizeWheelTriggered || !payload.prizeWheelResult) co_return;
    // A copy, so that the prize stays the same through the waits even if payload is read anew.
    const PrizeWheelResult prize = *payload.prizeWheelResult;
    client.audio->Play("bonusTrigger");
    winLines->PlaySymbolAnimations(outcome.grid, BonusWheelSymbolId);
    co_await Wait(bonusSymbolAnimDuration);
    bonusWheelManager->InitializeSliceValues(payload.prizeWheelSlices);
    co_await bonusWheelManager->PlayBonusWheel(prize, isInFreeSpins);
    if (prize.type == "fishing_bonus") co_await fishingBonusManager->Play(prize.winCash, isInFreeSpins);
}

Routine SlotManager::PresentWins() {
    // In free games the running total is shown instead of the single win, and a spin with neither
    // a line win nor a chosen scatter is passed over.
    if (!isInFreeSpins) co_await Managed::SlotManager::PresentWins();
    else if (!payload.lineWins.empty() || !outcome.grid.FindSymbols(scatterId).empty())
        co_await ShowWinLineAnimation(payload.freeGames.totalWinCash, scatterId);
}

Routine SlotManager::AfterRound() {
    if (OffersChoice()) co_await PlayFreeGames();
}

Routine SlotManager::PlayFreeGames() {
    co_await ChooseFreeGames();
    isInFreeSpins = true;
    // Each spin renews payload, so the loop follows the server's count, and a choice offered on
    // the way can add games before the condition is tested again.
    while (payload.freeGames.spinsRemaining >= 1) {
        client.controls->HideStartButton();
        co_await PlaySpin();
        client.controls->ShowFreeSpinBetweenSpinsPlaceholder();
        if (OffersChoice()) co_await ChooseFreeGames();
        else if (payload.freeGames.spinsRemaining >= 1) co_await Wait(freeSpinDelay);
    }
    isInFreeSpins = false;
    client.controls->HideStartButton();
    winLines->ResetOverlays();
    co_await freeSpinManager->PlayExit(payload.freeGames.totalWinCash);
    // Their total counted onto the balance stands until the next stake, whatever the server's balance rose by.
    LeaveShown(client.ui->currentBalance, Managed::Shown::Counted);
    TakeServerBalance();
}

Routine SlotManager::ChooseFreeGames() {
    winLines->StopWinLinesLoop();
    winLines->ResetOverlays();
    winLines->PlaySymbolAnimations(outcome.grid, BonusWheelSymbolId);
    co_await freeSpinManager->PlayPick(payload.freeGamesOptions, client.ui->CurrentTotalBet());
    co_await RequestOutcome("BONUS", {{"choiceIndex", freeSpinManager->ChosenIndex()}});

    // Read only after the reply to the choice, which names the scatter that pays from now on.
    scatterId = payload.freeGames.optionChosen.scatterSymbolId;
    // The first choice clears the win display; one made during free games keeps the running total.
    if (!isInFreeSpins) client.ui->UpdateWin(0, false);
    co_await freeSpinManager->PlayEnter(payload.freeGames);
    if (!autoSpins.IsAutoSpin()) co_await start->WaitForStart();
}

} // namespace Platform::Games::SL_QERN
