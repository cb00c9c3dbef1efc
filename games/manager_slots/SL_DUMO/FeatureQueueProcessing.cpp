/*
 * ProcessFeatureQueue plays the queued features in turn and then moves the game on to the next
 * free spin, the end of the free spins, or unlocked buttons. A link and a fresh free-spin award
 * end that routine early, because they start play of their own; what is still queued after a link
 * resumes from OnLinkFeatureCompleted. Flags carry the state across these breaks:
 * WasFreeSpinPaused marks free spins set aside for a link, and WasAutoSpinOn an autoplay to
 * resume.
 */
#include "AnimationManager.h"
#include "BonusManager.h"
#include "DialoguePopupManager.h"
#include "JackpotManager.h"
#include "StickySymbolManager.h"
#include "UIManager.h"

#include "engine/base/Multiples.h"

// What a result holds, played one feature at a time once the reels have stopped.

namespace Platform::Games::SL_DUMO {

// The flag belongs to the caller and is set here, so the round's win is shown at most once,
// however many features ask for it.
Routine SlotManager::ShowRoundWin(bool& winningsDisplayed) {
    if (WinAmount() <= 0 || winningsDisplayed) co_return;
    winningsDisplayed = true;
    // Raised before the animation starts, so that a callback that comes at once is not
    // overwritten, which would leave the wait below hanging.
    CheckPopups = true;
    uiManager->WinningsTextAnimation([this] { CheckPopups = false; });
    co_await WaitWhile([this] { return CheckPopups; });
    co_await Wait(0.5);
}

Routine SlotManager::ProcessFeatureQueue(bool winningsAlreadyDisplayed) {
    bool winningsDisplayed = winningsAlreadyDisplayed;
    while (featureQueue.HasPending()) {
        switch (featureQueue.Dequeue()) {
        case FeatureType::PrizeCoinJackpot: co_await HandlePrizeCoinJackpot(); break;
        case FeatureType::CashCollect: co_await HandleCashCollectSequence(); break;
        case FeatureType::CashCollectAndLink:
            co_await ShowRoundWin(winningsDisplayed);
            // This must come before HandleCashCollectAndLink, which clears IsFreeSpin when it sets
            // the free spins aside.
            if (IsFreeSpin && Payload()) savedLockedCashCollects = Payload()->lockedCashCollects;
            co_await HandleCashCollectAndLink();
            co_return;
        case FeatureType::FreeSpin:
            co_await ShowRoundWin(winningsDisplayed);
            co_await HandleFreeSpinTrigger(false);
            co_return;
        case FeatureType::FreeSpinRetrigger:
            co_await ShowRoundWin(winningsDisplayed);
            co_await HandleFreeSpinRetrigger();
            // With nothing left in the queue the next free spin starts here. Otherwise the loop
            // goes on, and the cash features queued behind the retrigger play first.
            if (!featureQueue.HasPending()) {
                TriggerSpinState(false);
                FreeSpin(FreeSpinsCount());
                co_return;
            }
            break;
        default: break;
        }
    }
    co_await ShowRoundWin(winningsDisplayed);
    IsAutoplayStoppedMidSpin = false;
    TriggerSpinState(false);
    OnBalanceChanged.Raise(Balance());
    if (!IsFreeSpin) {
        uiManager->SetButtonsInteractable(true);
        co_return;
    }
    // Both the local count and the last payload must still hold a spin; if either is at 0, or
    // there is no payload, the free spins end.
    if (FreeSpinsCount() >= 1 && Payload() && Payload()->freeSpinsRemaining >= 1) {
        co_await Wait(0.5);
        StartSlots(false, false);
        co_return;
    }
    co_await EndFreeSpins();
}

// The win popup is answered while WasAutoSpinOn is still set, because OfferFeatureButton reads
// that flag to decide whether to press the button itself. Only afterwards are the free-spin flags
// cleared and autoplay or the buttons restored.
Routine SlotManager::EndFreeSpins() {
    const double totalFeatureWin =
        ResultData && ResultData->features ? ResultData->features->featureWin : uiManager->AccumulatedFreeSpinWin();
    if (dialogues) {
        co_await dialogues->PlayVideoScenario(VideoScenario::FreeSpinEnd);
        co_await dialogues->PlayFreeSpinEndDialogue(totalFeatureWin, TotalBet());
    }
    // The flag is shared with the callback, so the callback can still write to it even if this
    // routine is stopped before the button is pressed.
    const auto closed = std::make_shared<bool>(false);
    uiManager->OpenFeatureWinPopup(totalFeatureWin, [closed] { *closed = true; });
    co_await WaitUntil([closed] { return *closed; });
    // The total is counted up once more if it reaches this multiple of the line bet, which is 3
    // when there is no winTypePopup to ask.
    const double threshold = uiManager->winTypePopup ? uiManager->winTypePopup->EnableWinThreshold() : 3;
    if (ReachesMultiple(totalFeatureWin, threshold, LineBet())) {
        const auto counted = std::make_shared<bool>(false);
        uiManager->WinningsTextAnimation([counted] { *counted = true; }, totalFeatureWin);
        co_await WaitUntil([counted] { return *counted; });
    }
    IsFreeSpin = false;
    WasFreeSpinPaused = false;
    uiManager->CloseFreeSpinsUI();
    if (stickySymbolManager) stickySymbolManager->Reset();
    OnBalanceChanged.Raise(Balance());
    if (WasAutoSpinOn) {
        WasAutoSpinOn = false;
        AutoSpin();
    } else {
        uiManager->SetButtonsInteractable(true);
    }
}

Routine SlotManager::HandlePrizeCoinJackpot() {
    const ServerPayload* payload = Payload();
    // A copy, because the payload may be replaced during the awaits in the loop.
    const std::vector<CoinPosition> coins =
        payload && payload->coinPositions ? *payload->coinPositions : std::vector<CoinPosition>{};
    for (const CoinPosition& coin : coins) {
        if (coin.symbolId != SymbolId::Diamond || coin.position.size() != 2 || !jackpotManager) continue;
        SlotSymbolView* view =
            coin.position[0] >= 0 && coin.position[0] < Rows && coin.position[1] >= 0 && coin.position[1] < Columns
                ? &GetResultMatrixImage(coin.position[0], coin.position[1])
                : nullptr;
        if (!view) continue;
        // The coin's value is a multiple of the total bet: 2.5 at a bet of 0.5 gives a prize of
        // 1.25. Each sequence is awaited, so several coins play one after the other.
        co_await jackpotManager->PlayJackpotSequence(*view, coin.prizeType, coin.prizeTypeIndex.value_or(0),
                                                     FormatNumber(coin.coinValue * TotalBet(), "0.###"));
    }
    co_await Wait(1.2);
    co_await Wait(0.2);
    // The lock is lifted only when nothing follows, so that the buttons do not come on between two
    // features.
    if (!featureQueue.HasPending()) {
        IsFeatureTransitioning = false;
        uiManager->UpdateButtonsState();
    }
}

Routine SlotManager::HandleCashCollectSequence() {
    IsFeatureTransitioning = true;
    uiManager->UpdateButtonsState();
    StopGameAnimation();
    co_await Wait(0.2);
    const ServerPayload* payload = Payload();
    if (payload && payload->cashCollectResult && payload->cashCollectResult->triggered)
        co_await uiManager->PlayCashCollectSequence(*payload->cashCollectResult);
    // Read again, since the pointer taken before the sequence may no longer be current.
    payload = Payload();
    if (payload && !payload->lineWins.empty()) co_await CheckPayoutLineBackend(payload->lineWins, 0);
    IsFeatureTransitioning = false;
    uiManager->UpdateButtonsState();
}

Routine SlotManager::HandleCashCollectAndLink() {
    if (!IsFreeSpin && stickySymbolManager) stickySymbolManager->Reset();
    IsBonus = true;
    IsFeatureTransitioning = true;
    uiManager->UpdateButtonsState();
    // Taken before IsFreeSpin is cleared below; afterwards each bonus would seem to start from
    // normal play.
    const bool triggeredFromNormal = !IsFreeSpin;
    // The free spins are set aside, not ended: once the link is over, WasFreeSpinPaused tells
    // OnLinkFeatureCompleted or ProcessRemainingFeaturesAfterLink to resume or end them.
    if (IsFreeSpin) {
        IsFreeSpin = false;
        WasFreeSpinPaused = true;
    }
    co_await ResetUI();
    co_await bonusManager->StartBonus(LinkRespinsRemaining(), triggeredFromNormal);
    IsFeatureTransitioning = false;
    uiManager->UpdateButtonsState();
    TriggerSpinState(false);
}

Routine SlotManager::HandleFreeSpinTrigger(bool isRetrigger) {
    if (!isRetrigger && !IsFreeSpin) {
        if (stickySymbolManager) stickySymbolManager->Reset();
        co_await ResetUI();
    }
    const ServerPayload* payload = TriggerPayload();
    // The award and the count are copied out first, so they do not depend on the payload while the
    // sequence plays.
    const std::optional<FreeSpinResult> award = payload ? payload->freeSpinResult : std::nullopt;
    const int remaining = payload ? payload->freeSpinsRemaining : 0;
    co_await uiManager->PlayFreeSpinTriggerSequence(award, isRetrigger || IsFreeSpin, false);
    IsFeatureTransitioning = false;
    IsFreeSpin = true;
    uiManager->UpdateButtonsState();
    SetFreeSpinsCount(remaining);
    co_await Wait(1);
    TriggerSpinState(false);
    FreeSpin(FreeSpinsCount());
}

// Unlike HandleFreeSpinTrigger this starts no spin. The caller decides, because other features may
// still be queued.
Routine SlotManager::HandleFreeSpinRetrigger() {
    const ServerPayload* payload = TriggerPayload();
    const std::optional<FreeSpinResult> award = payload ? payload->freeSpinResult : std::nullopt;
    const int remaining = payload ? payload->freeSpinsRemaining : 0;
    co_await uiManager->PlayFreeSpinTriggerSequence(award, true, false);
    IsFeatureTransitioning = false;
    IsFreeSpin = true;
    uiManager->UpdateButtonsState();
    SetFreeSpinsCount(remaining);
    co_await Wait(0.5);
}

Routine SlotManager::ResetUI() {
    uiManager->SetTotalWinText("00.00");
    if (IsAutoSpin) {
        // Autoplay that was to run until a feature has reached its goal and is not resumed. When
        // no autoplay is running the flag is left alone, so a second call keeps what the first one
        // recorded.
        WasAutoSpinOn = !AutoplayUntilFeature;
        StopAutoSpin();
    }
    StopGameAnimation();
    co_await NextFrame();
}

// Decides what follows the link, and the first match wins: queued features, paused free spins with
// spins left, paused free spins with none left, autoplay, and last the plain buttons.
void SlotManager::OnLinkFeatureCompleted() {
    OnBalanceChanged.Raise(PlayerData ? PlayerData->balance : 0);
    if (featureQueue.HasPending()) {
        queueRoutine = StartRoutine(ProcessRemainingFeaturesAfterLink());
        return;
    }
    if (WasFreeSpinPaused && Payload() && Payload()->freeSpinsRemaining > 0) {
        WasFreeSpinPaused = false;
        IsFreeSpin = true;
        savedLockedCashCollects = Payload()->lockedCashCollects;
        uiManager->OpenFreeSpinsUI();
        FreeSpin(Payload()->freeSpinsRemaining);
        return;
    }
    if (WasFreeSpinPaused) {
        // The bonus came on the last free spin: the free spins end now, as after any last spin.
        WasFreeSpinPaused = false;
        IsFreeSpin = true;
        queueRoutine = StartRoutine(EndFreeSpins());
        return;
    }
    if (WasAutoSpinOn) {
        WasAutoSpinOn = false;
        if (!IsAutoSpin) StartAutoplay(AutoplayCount, AutoplayUntilFeature);
        return;
    }
    uiManager->SetButtonsInteractable(true);
}

Routine SlotManager::ProcessRemainingFeaturesAfterLink() {
    while (featureQueue.HasPending()) {
        // BuildFromResponse puts only FreeSpin behind CashCollectAndLink; a cash feature found
        // here is logged and dropped.
        const FeatureType feature = featureQueue.Dequeue();
        if (feature == FeatureType::FreeSpinRetrigger) {
            co_await HandleFreeSpinRetrigger();
            if (!featureQueue.HasPending() && IsFreeSpin && FreeSpinsCount() > 0) {
                FreeSpin(FreeSpinsCount());
                co_return;
            }
        } else if (feature == FeatureType::FreeSpin) {
            co_await HandleFreeSpinTrigger(false);
            co_return;
        } else {
            Log::Warning("[FeatureQueue] Unexpected feature after Link: {0}", NameOf(feature));
        }
    }
    if (WasFreeSpinPaused && FreeSpinsCount() > 0) {
        WasFreeSpinPaused = false;
        IsFreeSpin = true;
        uiManager->OpenFreeSpinsUI();
        FreeSpin(FreeSpinsCount());
    } else if (WasFreeSpinPaused) {
        WasFreeSpinPaused = false;
        IsFreeSpin = true;
        co_await EndFreeSpins();
    } else if (WasAutoSpinOn) {
        WasAutoSpinOn = false;
        AutoSpin();
    } else {
        uiManager->SetButtonsInteractable(true);
    }
}

// The wins come by value, so they outlast the wait for the five-of-a-kind display. A jackpot above
// 0 skips the line animation; otherwise that is started without being awaited and runs on after
// this routine returns.
Routine SlotManager::CheckPayoutLineBackend(std::vector<LineWin> lineWins, double jackpot) {
    if (lineWins.empty()) co_return;
    const bool five = std::ranges::any_of(lineWins, [](const LineWin& win) { return win.matchCount == 5; });
    if (five && parts.fiveOfAKindObject) {
        parts.fiveOfAKindObject->SetActive(true);
        co_await Wait(1.5);
        parts.fiveOfAKindObject->SetActive(false);
    }
    if (jackpot > 0) co_return;
    LineAnimRoutine.Stop();
    if (animationManager)
        LineAnimRoutine = StartRoutineFor(*animationManager, animationManager->PlayWinningLineAnimations(lineWins));
}

} // namespace Platform::Games::SL_DUMO
