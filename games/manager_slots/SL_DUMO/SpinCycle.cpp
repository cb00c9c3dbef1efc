/*
 * Runs a round as a coroutine beside self-repeating column tweens. StartSlots clears the last
 * round and starts TweenRoutine, which sets the columns turning, awaits and checks the server's
 * answer, then releases the columns one after another. The two sides meet in stopStatus: -1 lets a
 * column run on random symbols, 0 orders it to stop, each further step feeds in part of the
 * result, and 5 leads to the bounce and OnReelStopped. TweenRoutine waits for a computed time
 * instead of a signal, so its sums must match the tween durations.
 */
#include "AnimationManager.h"
#include "BonusManager.h"
#include "DialoguePopupManager.h"
#include "StickySymbolManager.h"
#include "UIManager.h"

// One spin of the main reels, from the press to the stopped reels and the hand-over to the feature queue.

namespace Platform::Games::SL_DUMO {

namespace {
// Sets both the step length in RunContinuousCycle and the matching wait in TweenRoutine, in the
// units of symbolHeight per second.
constexpr float TurboSpeed = 3500;
} // namespace

// Cleanup comes first, because it stops a round that may still be running and would otherwise go
// on changing the state reset below. Sticky symbols survive while free spins last, and the
// scenario flags go back to "none" so that nothing from the last result affects this one.
void SlotManager::StartSlots(bool, bool reverse) {
    isSpinReverse = reverse;
    IsFeatureTransitioning = false;
    ForceCleanupPreviousSpin();
    if (!IsFreeSpin && stickySymbolManager) stickySymbolManager->Reset();
    magnetCol = magnetRow = -1;
    isMagnetScenarioActive = false;
    magnetNudgeDir = 0;
    isNearMissActive = false;
    nearMissCol = nearMissType = -1;
    isEarlyRevealActive = false;
    earlyRevealPositions.clear();
    IsAutoplayStoppedMidSpin = false;
    if (IsFreeSpin) SetFreeSpinsCount(ResultData ? FreeSpinsCount() - 1 : -1);
    uiManager->SetButtonsInteractable(false);
    uiManager->SetTotalWinText("00.00");
    StopGameAnimation();
    tweenroutine = StartRoutine(GuardRound(TweenRoutine(), [this](const RoundFailure& failure) {
        StartRoutine(FailedRound(failure.kind == RoundFailure::Kind::Unusable && parts.session->IsBalanceUnknown()));
    }));
}

Routine SlotManager::FailedRound(bool isOutcomeUnread) {
    // An answer that cannot be shown: the reels come to rest where they are, and the server's last balance shows.
    KillAllTweens();
    ResetSlotPositions();
    EnableAllBackTints(false, BackTintAlpha);
    IsFeatureTransitioning = false;
    // One that could not be read at all may have been played: its stake stays off until the server gives a balance,
    // and the player is told.
    if (PlayerData && !isOutcomeUnread) PlayerData->balance = parts.session->ServerBalance();
    else if (PlayerData && !IsFreeSpin) PlayerData->balance = std::max(PlayerData->balance - TotalBet(), 0.0);
    TriggerSpinState(false);
    OnBalanceChanged.Raise(Balance());
    if (isOutcomeUnread && parts.popups)
        parts.popups->ShowErrorPopup("Server Error", std::string(unreadOutcomeText), false);
    // Comes after the balance step, which still has to know whether this round was a free spin and
    // so took no stake.
    if (IsFreeSpin && FreeSpinsCount() <= 0) IsFreeSpin = false;
    StopAutoSpin();
    co_await Wait(0.2);
    uiManager->SetButtonsInteractable(true);
    uiManager->UpdateButtonsState();
}

// The routine is stopped before its tweens are killed, so it cannot go on to start or time
// anything. The columns then jump to rest from wherever they were.
void SlotManager::ForceCleanupPreviousSpin() {
    tweenroutine.Stop();
    IsAutoplayStoppedMidSpin = false;
    KillAllTweens();
    ResetSlotPositions();
    StopSpinToggle = false;
    TriggerSpinState(false);
    if (ServerPayload* payload = Payload()) {
        // So that no trigger is presented twice.
        payload->isFreeSpinTriggered = payload->isLinkTriggered = payload->isPrizeCoinTriggered = false;
        if (payload->freeSpinResult) payload->freeSpinResult->triggered = false;
    }
}

void SlotManager::KillAllTweens() {
    // The entries stay in place after the kill, because alltweens is indexed by column.
    for (Tween& tween : alltweens) tween.Kill();
}

// Covers only columns whose rest height has been recorded.
void SlotManager::ResetSlotPositions() {
    for (int col = 0; col < int(parts.images.size()) && col < int(initialYPositions.size()); ++col)
        parts.images[col].transform->SetY(initialYPositions[col]);
}

void SlotManager::StopGameAnimation() {
    if (!changedSlots.empty()) ResetImages();
    LineAnimRoutine.Stop();
    if (parts.fiveOfAKindObject) parts.fiveOfAKindObject->SetActive(false);
    if (animationManager) animationManager->StopAllAnimations();
    EnableAllBackTints(false, BackTintAlpha);
}

Routine SlotManager::TweenRoutine() {
    // Free spins skip this test as they take no stake. Leaving here happens before the spin state
    // is set, so no column moves, no balance changes and no request is sent.
    if (Balance() < TotalBet() && !IsFreeSpin) {
        CompareBalance();
        StopAutoSpin();
        co_await Wait(1);
        uiManager->SetButtonsInteractable(true);
        co_return;
    }
    // Must come before the columns start: RunContinuousCycle returns at once unless IsSpinning,
    // and in turbo it is called directly from InitializeTweening.
    TriggerSpinState(true);
    spinStartTime = Clock::Time();
    if (!IsFreeSpin) uiManager->DeductBalanceUI();
    if (!IsTurboOn && !IsFreeSpin && !IsAutoSpin) uiManager->ShowStopButton(true);
    // The columns turn while the request is under way. With stopStatus at -1 they show random
    // symbols for as long as the answer takes.
    for (int col = 0; col < int(parts.images.size()); ++col) InitializeTweening(col);

    Answer<ServerSpinResponse> answer = parts.session->Request<ServerSpinResponse>(
        "SPIN", LineSlot::WriteSentDeta({.betIndex = BetCounter}), {.ids = {"ResultData"}});
    const ServerSpinResponse result = co_await answer;
    // The whole answer is checked before UpdateFromSpinResult takes it in, so later steps can
    // index 3 rows of 5 and use each id as a symbol. Cells arrive as text; one that is no integer,
    // or is outside 0 to Count - 1, fails the check.
    Expect(result.payload.has_value(), "a payload");
    Expect(result.matrix.size() == Rows &&
               std::ranges::all_of(result.matrix,
                                   [](const auto& row) {
                                       return row.size() == Columns &&
                                              std::ranges::all_of(row, [](const std::string& cell) {
                                                  const std::optional<int> id = Json(cell).ToInt();
                                                  return id && *id >= 0 && *id < SymbolId::Count;
                                              });
                                   }),
           "a matrix of 3 rows of 5 symbols");
    Expect(CoinsOnGrid(*result.payload), "coins on the grid");
    UpdateFromSpinResult(result, true);
    if (IsFreeSpin && stickySymbolManager)
        stickySymbolManager->UpdateLockedCashCollectsStart(Payload()->lockedCashCollects);
    OriginalFeatureTriggerResult = result;
    DetermineFakeScenarios();

    if (isEarlyRevealActive) {
        EnableAllBackTints(true, BackTintAlpha);
        co_await Wait(Random::Range(0.5f, 0.8f));
        if (dialogues) co_await dialogues->PlayVideoScenario(VideoScenario::EarlyReveal);
    }
    const ServerPayload& payload = *Payload();
    if ((payload.cashCollectResult && payload.cashCollectResult->triggered) || payload.isLinkTriggered ||
        payload.isFreeSpinTriggered) {
        // Raised while the reels still turn, so that MaySpin goes on refusing a swipe when the
        // spin state drops further down.
        IsFeatureTransitioning = true;
        uiManager->UpdateButtonsState();
    }

    // The moment to stop: at once in turbo or after a stop, else once the shortest spin is over.
    if (IsTurboOn) {
        co_await Wait(0.2);
        // Turbo uses the same flag as a pressed stop. It therefore skips the wait for full cycles
        // below and also counts as a stop for the button cooldown.
        StopSpinToggle = true;
    } else {
        // The time the answer took counts towards the minimum. With a minimum of 2 s and 1.45 s
        // gone, 0.55 s is left, which makes six steps of 0.1 s; a slower answer gives a negative
        // rest and no wait. The short steps let a pressed stop end it early.
        const double left = minimumSpinDuration - (Clock::Time() - spinStartTime);
        for (double waited = 0; waited < left && !StopSpinToggle; waited += 0.1) co_await Wait(0.1);
    }
    // Unless a stop was asked for, each reel first completes at least three symbol steps.
    if (!StopSpinToggle)
        co_await WaitUntil([this] { return std::ranges::all_of(reelCycleCount, [](int count) { return count > 2; }); });
    if (isEarlyRevealActive) co_await PlayEarlyRevealSequence();

    // Taken and cleared here, so a later press does not change a stop already under way. The
    // bounce reads the copy in wasStopPressedGlobal.
    const bool stopPressed = StopSpinToggle;
    StopSpinToggle = false;
    wasStopPressedGlobal = stopPressed;
    const float stagger = IsTurboOn ? 0.03f : stopPressed ? 0.05f : reelStopStagger;
    for (int col = 0; col < int(parts.images.size()); ++col) {
        // Delays add up. After a pressed stop column 3 is released at 3 x 0.05 = 0.15 s; a cash
        // collect in column 0 holds back the columns after it, and a near miss holds its own
        // column back further.
        float delay = col * stagger;
        if (col0HasCC && col > 0) delay += col0CCExtraSpinDuration;
        if (isNearMissActive && col == nearMissCol) delay += nearMissExtraSpinDuration;
        After(this, delay, [this, col] { stopStatus[col] = 0; });
    }
    SpinDelay = payload.winAmount > 0 ? 1.2f : 0.2f;

    const float speed = IsTurboOn ? TurboSpeed : spinSpeed;
    // Adds up the release of the last column, its five symbol steps, its bounce and a margin. In
    // turbo with five columns and symbols 175 high, the first two are 4 x 0.03 = 0.12 s and 5 x
    // 175 / 3500 = 0.25 s. A duration changed in RunContinuousCycle or PlayStopBounceSequence has
    // to be changed here too, or columns are cut off below.
    double fixedWait = (numberOfSlots - 1) * stagger + 5 * symbolHeight / speed +
                       (IsTurboOn || stopPressed ? quickStopDuration : stopOvershootDuration + stopSettleDuration) +
                       0.05;
    if (col0HasCC) fixedWait += col0CCExtraSpinDuration;
    // Leaves room for the slowed steps, plus the 2.2 s last step of type 1 or the 1.1 + 1.3 s
    // overshoot of type 0.
    if (isNearMissActive) fixedWait += nearMissExtraSpinDuration + (nearMissType == 1 ? 2.5 : 4.5);
    co_await Wait(fixedWait);

    if (col0HasCC)
        for (int col = 1; col < int(parts.images.size()); ++col) SetColumnBackTintActive(col, false, BackTintAlpha);
    // The magnet column has landed one row off its result, see GetResultSymbolId, so its sequence
    // runs before the tweens are killed and the columns put to rest.
    if (isMagnetScenarioActive) co_await PlayMagnetSequence();
    KillAllTweens();
    // A column still on its way has its result written in place, so that the reels never rest on another grid.
    for (int col = 0; col < int(parts.images.size()); ++col)
        if (stopStatus[col] >= 0 && stopStatus[col] < 5) {
            PopulateResultMatrixForColumn(col);
            stopStatus[col] = 5;
        }
    ResetSlotPositions();
    TriggerSpinState(false);
    EnableAllBackTints(false, BackTintAlpha);
    if (stopPressed && !IsAutoSpin && !IsFreeSpin) {
        uiManager->ShowSpinButtonCooldown(true);
        co_await Wait(stopCooldownDuration);
        uiManager->ShowSpinButtonCooldown(false);
    } else {
        co_await Wait(0.2);
    }
    co_await WaitWhile([this] { return animationManager && animationManager->AreLandingAnimationsPlaying(); });
    co_await Wait(0.3);
    if (IsFreeSpin && stickySymbolManager) stickySymbolManager->UpdateLockedCashCollects(Payload()->lockedCashCollects);

    featureQueue.BuildFromResponse(Payload(), IsFreeSpin);
    // With either of these features queued, the line wins are not presented here, and the wait for
    // a running line animation moves behind the queue.
    const bool flow =
        featureQueue.Contains(FeatureType::PrizeCoinJackpot) || featureQueue.Contains(FeatureType::CashCollect);
    const ServerPayload& landed = *Payload();
    // When rounds follow each other without a press, the line animation is awaited to its end and
    // cleared; otherwise it may go on while the player decides.
    const bool automatic = IsAutoSpin || landed.isFreeSpinActive || landed.linkFeatureActive;
    if (landed.winAmount > 0 && !flow) co_await CheckPayoutLineBackend(landed.lineWins, 0);
    if (!flow && automatic) {
        co_await LineAnimRoutine;
        StopGameAnimation();
        co_await Wait(0.2);
    }
    // Popups come before the features, and both are awaited in turn, so they do not overlap.
    co_await ProcessDialoguePopups();
    co_await ProcessFeatureQueue(false);
    if (flow && automatic) {
        co_await LineAnimRoutine;
        StopGameAnimation();
        co_await Wait(0.2);
    }
}

// Puts the column back to free running before its first move. Outside turbo it first swings a
// little against the spin direction and returns to rest, and only then starts cycling.
void SlotManager::InitializeTweening(int col) {
    reelCycleCount[col] = 0;
    stopStatus[col] = -1;
    SetColumnBackTintActive(col, false, BackTintAlpha);
    if (col == 0) {
        col0Stopped = false;
        col0StopTime = 0;
    }
    alltweens[col].Kill();
    if (IsTurboOn) {
        RunContinuousCycle(col);
        return;
    }
    Node& column = *parts.images[col].transform;
    const float rest = initialYPositions[col];
    // A downward spin lifts the column first; a reversed one dips it.
    const float lift = isSpinReverse ? -anticipationUpDistance : anticipationUpDistance;
    alltweens[col] = Sequence(this)
                         .Append(MoveY(column, rest + lift, anticipationUpDuration).SetEase(Ease::OutQuad))
                         .Append(MoveY(column, rest, anticipationUpDuration / 2).SetEase(Ease::InQuad))
                         .OnComplete([this, col] {
                             if (IsSpinning) RunContinuousCycle(col);
                         });
}

// Moves the column by one symbol and then calls itself again from OnComplete. Each round starts by
// jumping back to rest, which is not seen because CycleBufferSymbols has just shifted the contents
// by one cell the same way.
void SlotManager::RunContinuousCycle(int col) {
    if (!IsSpinning) return;
    Node& column = *parts.images[col].transform;
    const float rest = initialYPositions[col];
    column.SetY(rest);
    float speed = IsTurboOn ? TurboSpeed : spinSpeed;
    if (col0HasCC && col0Stopped && col != 0) {
        // After column 0 stops with a cash collect, the others speed up, hold and slow down again.
        // With a multiplier of 3 the factor is 2 halfway through the rise, 3 during the hold, 2
        // halfway down and 1 afterwards. It is read once per step, so the speed changes from
        // symbol to symbol.
        const double t = Clock::Time() - col0StopTime;
        const double up = col0CCSpeedUpDuration, fast = col0CCFastSpinDuration, down = col0CCSlowDownDuration;
        const double boost = col0CCSpeedMultiplier;
        double factor = 1;
        if (t < up) factor = 1 + std::clamp(t / up, 0.0, 1.0) * (boost - 1);
        else if (t < up + fast) factor = boost;
        else if (t < up + fast + down) factor = boost + std::clamp((t - up - fast) / down, 0.0, 1.0) * (1 - boost);
        speed *= float(factor);
    }
    float duration = symbolHeight / speed;
    Ease ease = Ease::Linear;
    if (isNearMissActive && col == nearMissCol) {
        // One factor for each of the five stopping steps, applied to spinSpeed: at 0.25 the last
        // step takes four times as long as a normal one. For type 1 that step is replaced by a 2.2
        // s glide that eases to a halt.
        static constexpr std::array<float, 5> slowDown{0.8f, 0.65f, 0.5f, 0.35f, 0.25f};
        const int step = stopStatus[col];
        if (step >= 0 && step <= 4) {
            duration = symbolHeight / (slowDown[step] * spinSpeed);
            if (step == 4 && nearMissType == 1) {
                duration = 2.2f;
                ease = Ease::OutCubic;
            }
        }
    }
    const float to = isSpinReverse ? rest + symbolHeight : rest - symbolHeight;
    alltweens[col] = MoveY(column, to, duration).SetEase(ease).OnComplete([this, col] {
        if (!IsSpinning) return;
        // Has to run before the test below, because this call may raise stopStatus to 5.
        CycleBufferSymbols(col);
        ++reelCycleCount[col];
        if (stopStatus[col] > 4) PlayStopBounceSequence(col);
        else RunContinuousCycle(col);
    });
}

int SlotManager::RandomOrdinarySymbol() const {
    // Leaves out the last eight sprites: with 18 of them the draw is from 0 to 9. With nine or
    // fewer only id 0 remains, and the count test then keeps the loop from running forever if that
    // is the blank.
    const int count = std::max(1, int(symbolSprites.size()) - 8);
    int id = 0;
    do id = Random::Range(0, count);
    while (id == SymbolId::Blank && count > 1);
    return id;
}

void SlotManager::PlaceSymbol(SlotSymbolView& view, int id) const {
    view.SetSprite(SymbolSprite(id));
    view.shownId = id;
    // Clearing comes before configuring, so that nothing stays from the previous symbol and
    // nothing set for the new one is wiped.
    view.ClearValues();
    ConfigureSymbolView(&view, id);
}

// Shifts the contents by one cell and fills the cell that came free. Cells 2 to 4 are the visible
// rows, 1 lies just above and 5 just below. On a downward spin row 2 enters at cell 0 with status
// 0, then rows 1 and 0, then two fillers; after five steps they have reached cells 4, 3 and 2.
// Reversed, rows enter from the far end in the order 0, 1, 2 and reach the same cells in a column
// of seven.
void SlotManager::CycleBufferSymbols(int col) {
    std::vector<Ref<SlotSymbolView>>& cells =
        const_cast<std::vector<Ref<SlotSymbolView>>&>(parts.images[col].slotImages);
    const int count = int(cells.size());
    int entering = 0;
    if (!isSpinReverse) {
        // Runs from the far end, so each cell is read before it is overwritten. The reversed loop
        // runs the other way for the same reason.
        for (int index = count - 1; index >= 1; --index) CopyViewState(*cells[index - 1], *cells[index]);
    } else {
        for (int index = 0; index <= count - 2; ++index) CopyViewState(*cells[index + 1], *cells[index]);
        entering = count - 1;
    }
    const bool nearMiss = isNearMissActive && col == nearMissCol;
    auto makeCashCollect = [this](SlotSymbolView& view) { PlaceSymbol(view, SymbolId::CashCollect); };
    const int status = stopStatus[col];
    SlotSymbolView& view = *cells[entering];
    if (status >= 0 && status <= 2) {
        const int row = isSpinReverse ? status : 2 - status;
        const int id = GetResultSymbolId(col, row);
        PlaceSymbol(view, id);
        // Values are looked up by the row the symbol came from, which differs from the shown row
        // in a magnet column.
        ConfigureSpecialValues(col, GetSourceRowIndex(col, row), id, view);
        // Type 1 puts a collector one cell ahead of the first result row, so it crosses the window
        // and stops just past it.
        if (status == 0 && nearMiss && nearMissType == 1) makeCashCollect(*cells[isSpinReverse ? count - 2 : 1]);
    } else if (status == 3 && nearMiss && nearMissType == 0) {
        PlaceSymbol(view, SymbolId::CashCollect);
        ConfigureSpecialValues(col, -1, SymbolId::CashCollect, view);
    } else {
        PlaceSymbol(view, RandomOrdinarySymbol());
    }
    if (status < 0) return;
    ++stopStatus[col];
    if (stopStatus[col] != 5) return;
    const bool magnetHere = isMagnetScenarioActive && col == magnetCol;
    // Makes sure the collector stands in the hidden cell next to the window. For a magnet on row 0
    // the column rests one row too high, so the symbol of row 0 belongs in cell 1; for row 2 it
    // belongs in cell 5.
    if ((nearMiss && ((nearMissType == 0 && !isSpinReverse) || (nearMissType == 1 && isSpinReverse))) ||
        (magnetHere && magnetRow == 0))
        makeCashCollect(*cells[1]);
    if (((nearMiss && ((nearMissType == 1 && !isSpinReverse) || (nearMissType == 0 && isSpinReverse))) ||
         (magnetHere && magnetRow == 2)) &&
        count > 5)
        makeCashCollect(*cells[5]);
}

// Carries over what moves with a symbol. The back tint is not copied, so the dimming stays with
// the cells while symbols run through them.
void SlotManager::CopyViewState(const SlotSymbolView& source, SlotSymbolView& destination) const {
    destination.SetSprite(source.mainImage->GetSprite());
    destination.shownId = source.shownId;
    auto copyActive = [](const auto& from, const auto& to) {
        // A part that the source lacks is hidden in the destination, so nothing old remains there.
        if (to) to->GetNode().SetActive(from && from->GetNode().IsActiveSelf());
    };
    copyActive(source.specialSymbolLayer, destination.specialSymbolLayer);
    if (source.specialSymbolLayer && destination.specialSymbolLayer)
        destination.specialSymbolLayer->SetSprite(source.specialSymbolLayer->GetSprite());
    copyActive(source.hatObject, destination.hatObject);
    for (const auto& [from, to] : {std::pair{source.goldCoinValueText, destination.goldCoinValueText},
                                   std::pair{source.multiplierValueText, destination.multiplierValueText},
                                   std::pair{source.cantinaValueText, destination.cantinaValueText},
                                   std::pair{source.jackpotResultText, destination.jackpotResultText}}) {
        copyActive(from, to);
        if (from && to) to->SetText(from->GetText());
    }
    if (destination.jackpotObject)
        destination.jackpotObject->SetActive(source.jackpotObject && source.jackpotObject->IsActiveSelf());
    if (source.jackpotStripParent && destination.jackpotStripParent) {
        const int children =
            std::min(source.jackpotStripParent->ChildCount(), destination.jackpotStripParent->ChildCount());
        for (int child = 0; child < children; ++child) {
            Node& from = source.jackpotStripParent->Child(child);
            Node& to = destination.jackpotStripParent->Child(child);
            to.SetActive(from.IsActiveSelf());
            if (Image* image = to.Get<Image>(); image && from.Get<Image>())
                image->SetSprite(from.Get<Image>()->GetSprite());
        }
    }
    if (destination.cashCollectAboveObject)
        destination.cashCollectAboveObject->SetActive(source.cashCollectAboveObject &&
                                                      source.cashCollectAboveObject->IsActiveSelf());
    if (destination.cashCollectBelowObject)
        destination.cashCollectBelowObject->SetActive(source.cashCollectBelowObject &&
                                                      source.cashCollectBelowObject->IsActiveSelf());
    if (source.countImage && destination.countImage) copyActive(source.countImage, destination.countImage);
    if (source.canvasGroup && destination.canvasGroup) destination.canvasGroup->alpha = source.canvasGroup->alpha;
}

// Runs the column past its rest position in the direction of travel and lets it settle;
// OnReelStopped follows at the end.
void SlotManager::PlayStopBounceSequence(int col) {
    parts.audio->Play("slotStop");
    alltweens[col].Kill();
    Node& column = *parts.images[col].transform;
    const float rest = initialYPositions[col];
    const float sign = isSpinReverse ? 1 : -1;
    column.SetY(rest);
    // Type 1 has already eased to a halt in its last step, so it gets no bounce.
    if (isNearMissActive && col == nearMissCol && nearMissType == 1) {
        OnReelStopped(col);
        return;
    }
    float depth = stopOvershootDistance, down = stopOvershootDuration, back = stopSettleDuration;
    if (isNearMissActive && col == nearMissCol) {
        // Going 65% of a symbol too far brings the collector in the hidden cell partly into view
        // before the column draws back.
        depth = 0.65f * symbolHeight;
        down = 1.1f;
        back = 1.3f;
    } else if (IsTurboOn || wasStopPressedGlobal) {
        depth = quickStopOvershoot;
        // The two parts add up to quickStopDuration, the figure that TweenRoutine waits for.
        down = 0.3f * quickStopDuration;
        back = 0.7f * quickStopDuration;
    }
    alltweens[col] = Sequence(this)
                         .Append(MoveY(column, rest + sign * depth, down).SetEase(Ease::OutQuad))
                         .Append(MoveY(column, rest, back).SetEase(Ease::InOutQuad))
                         .OnComplete([this, col] { OnReelStopped(col); });
}

void SlotManager::OnReelStopped(int col) {
    // This column does not show its final rows yet, so the landing sounds, animations and marks
    // are skipped.
    if (isMagnetScenarioActive && col == magnetCol) return;
    if (col == 0) {
        col0Stopped = true;
        // Starts the speed curve that RunContinuousCycle applies to the other columns.
        col0StopTime = Clock::Time();
        if (col0HasCC) {
            for (int other = 1; other < int(parts.images.size()); ++other)
                SetColumnBackTintActive(other, true, BackTintAlpha);
            parts.audio->Play("multiTension");
        }
    }
    if (isNearMissActive) {
        // The tension sound starts when the column before the near miss stops and ends with the
        // near miss itself: for column 3 it runs from the stop of column 2.
        if (nearMissCol == col + 1) parts.audio->Play("singleTension");
        if (nearMissCol == col) parts.audio->Stop("singleTension");
    }
    if (col == int(parts.images.size()) - 1 && col0HasCC) parts.audio->Stop("multiTension");
    for (int row = 0; row < Rows; ++row) {
        // A locked cell already held its symbol before this spin, so it does not land again.
        if (IsFreeSpin && stickySymbolManager && stickySymbolManager->IsPositionLocked(col, row)) continue;
        const std::optional<int> id = ResultId(row, col);
        if (!id) continue;
        if (*id == 15 || *id == 16) parts.audio->Play("cashCoinLand");
        else if (*id == 11 || *id == 12) parts.audio->Play("linkLand");
        else if (*id == 14 || *id == 17) parts.audio->Play("cashCollectLand");
        if (SymbolId::IsFeature(*id) && animationManager) animationManager->PlaySpecialAnimationForCell(row, col);
    }
    UpdateCashCollectIndicators(col);
}

// The result on the cells

int SlotManager::GetResultSymbolIdInternal(int col, int row) const {
    // Without a result, and for a blank, a new symbol from 0 to 8 is drawn on each call, so a
    // caller has to keep the id it got. A missing id counts as 0.
    if (!ResultData) return Random::Range(0, 9);
    const int id = ResultId(row, col).value_or(0);
    return id == SymbolId::Blank ? Random::Range(0, 9) : id;
}

// Shifts a magnet column by one row. With magnetRow 2, shown rows 1 and 2 carry result rows 0 and
// 1, and row 0 gets a filler; with magnetRow 0, shown rows 0 and 1 carry result rows 1 and 2, and
// row 2 gets the filler.
int SlotManager::GetResultSymbolId(int col, int row) const {
    if (isMagnetScenarioActive && col == magnetCol) {
        if (magnetRow == 2) return row == 0 ? RandomOrdinarySymbol() : GetResultSymbolIdInternal(col, row - 1);
        if (magnetRow == 0) return row == 2 ? RandomOrdinarySymbol() : GetResultSymbolIdInternal(col, row + 1);
    }
    return GetResultSymbolIdInternal(col, row);
}

// Gives the result row behind a shown row and must keep to the same shift as GetResultSymbolId, or
// coins would show the value of a neighbour.
int SlotManager::GetSourceRowIndex(int col, int targetRowIndex) const {
    if (isMagnetScenarioActive && col == magnetCol) {
        if (magnetRow == 2 && (targetRowIndex == 1 || targetRowIndex == 2)) return targetRowIndex - 1;
        if (magnetRow == 0 && (targetRowIndex == 0 || targetRowIndex == 1)) return targetRowIndex + 1;
    }
    return targetRowIndex;
}

// Multiplier coins show their factor, gold coins the amount: a coinValue of 2.5 on a bet of 2
// shows as 5. The collector of a near miss comes with row -1, which matches no visible row and
// gets no marks.
void SlotManager::ConfigureSpecialValues(int col, int row, int symbolId, SlotSymbolView& view) const {
    const ServerPayload* payload = Payload();
    if (payload) {
        if (symbolId == SymbolId::Multiplier) {
            if (const CoinPosition* coin = FindCoin(payload->coinPositions, row, col, SymbolId::Multiplier))
                view.SetMultiplierCoinValue(coin->coinValue, TotalBet());
        } else if (symbolId == SymbolId::Gold) {
            if (const CoinPosition* coin = FindCoin(payload->coinPositions, row, col))
                view.SetGoldCoinValue(coin->coinValue * TotalBet());
        }
    }
    if (symbolId == SymbolId::Cantina) {
        const CoinPosition* coin = payload ? FindCoin(payload->coinPositions, row, col, SymbolId::Cantina) : nullptr;
        static constexpr std::array<int, 5> cosmetic{2, 3, 4, 5, 7};
        // A symbol without a coin in the payload, such as one only passing by, gets a random
        // number for show.
        view.SetCantinaValue(coin ? int(coin->coinValue) : cosmetic[Random::Range(0, 5)]);
    }
    bool above = false, below = false;
    if (!SymbolId::IsFeature(symbolId) && !IsFreeSpin && row >= 0 && row < Rows) {
        // The marks come from the result, not from the cells, because the neighbours may not have
        // entered the column yet. At the window's edge the neighbour is the collector placed
        // outside it.
        auto isCC = [this, col](int r) { return ResultId(r, col) == SymbolId::CashCollect; };
        const bool nearMiss = isNearMissActive && col == nearMissCol;
        const bool magnet = isMagnetScenarioActive && col == magnetCol;
        if (row == 0) {
            above = (nearMiss && ((nearMissType == 0 && !isSpinReverse) || (nearMissType == 1 && isSpinReverse))) ||
                    (magnet && magnetRow == 0);
            below = isCC(1);
        } else if (row == 1) {
            above = isCC(0);
            below = isCC(2);
        } else {
            above = isCC(1);
            below = (nearMiss && ((nearMissType == 1 && !isSpinReverse) || (nearMissType == 0 && isSpinReverse))) ||
                    (magnet && magnetRow == 2);
        }
    }
    view.SetCashCollectMarks(above, below);
}

// Writes the true rows without the magnet shift, for a column that did not finish by itself.
void SlotManager::PopulateResultMatrixForColumn(int col) {
    int collectors = 0;
    for (int row = 0; row < Rows; ++row) {
        SlotSymbolView& view = GetResultMatrixImage(row, col);
        int id = ResultId(row, col).value_or(0);
        if (id == SymbolId::Blank) id = Random::Range(0, 9);
        PlaceSymbol(view, id);
        if (id == SymbolId::CashCollect) ++collectors;
        ConfigureSpecialValues(col, row, id, view);
    }
    if (!IsTurboOn && !IsAutoSpin && collectors > 0) ReorderImages(col);
    UpdateCashCollectIndicators(col);
}

void SlotManager::UpdateCashCollectIndicators(int col) {
    if (col < 0 || col >= int(parts.images.size())) return;
    const std::vector<Ref<SlotSymbolView>>& cells = parts.images[col].slotImages;
    // Works from the symbols actually shown in the visible cells, and also looks at hidden cells 1
    // and 5. In free spins and on feature symbols both marks are cleared.
    for (int index = 2; index <= 4 && index < int(cells.size()); ++index) {
        SlotSymbolView& view = *cells[index];
        const bool blocked = IsFreeSpin || SymbolId::IsFeature(view.shownId);
        const bool above = !blocked && cells[index - 1]->shownId == SymbolId::CashCollect;
        const bool below =
            !blocked && index + 1 < int(cells.size()) && cells[index + 1]->shownId == SymbolId::CashCollect;
        view.SetCashCollectMarks(above, below);
    }
}

void SlotManager::UpdateCashCollectIndicatorsForAllColumns() {
    for (int col = 0; col < int(parts.images.size()); ++col) UpdateCashCollectIndicators(col);
}

bool SlotManager::IsBlockedFlameSprite(const Sprite& sprite) const {
    // Relies on the ids from Link to Cantina being consecutive, both ends included.
    for (int id = SymbolId::Link; id <= SymbolId::Cantina && id < int(symbolSprites.size()); ++id)
        if (symbolSprites[id] == sprite) return true;
    return false;
}

void SlotManager::ShuffleInitialMatrix() {
    for (const SlotImage& column : parts.images)
        for (const Ref<SlotSymbolView>& view : column.slotImages) PlaceSymbol(*view, RandomOrdinarySymbol());
}

void SlotManager::ReorderImages(int col) {
    for (int row = 0; row < Rows; ++row) {
        SlotSymbolView& view = GetResultMatrixImage(row, col);
        if (view.shownId != SymbolId::CashCollect) continue;
        // The lifted cell draws above its neighbours, with its glow fading in.
        Node& cell = view.GetNode();
        // Remembered so that ResetImages can switch the glow off before the next round.
        changedSlots.emplace_back(cell);
        cell.SetAsLastSibling();
        if (Node* glow = cell.Find("Lift", Search::All)) {
            glow->SetActive(true);
            if (Image* image = glow->Get<Image>()) {
                image->SetAlpha(0);
                Fade(*image, 1, 0.5f);
            }
            if (ImageAnimation* frames = glow->Get<ImageAnimation>()) {
                frames->AnimationSpeed = 15;
                frames->StartAnimation();
            }
        }
    }
}

// Stops and hides the glows but leaves the drawing order as it is. Cells that are gone by now are
// skipped.
void SlotManager::ResetImages() {
    for (const Ref<Node>& cell : changedSlots) {
        if (!cell) continue;
        if (Node* glow = cell->Find("Lift", Search::All)) {
            if (ImageAnimation* frames = glow->Get<ImageAnimation>()) frames->StopAnimation();
            glow->SetActive(false);
        }
    }
    changedSlots.clear();
}

} // namespace Platform::Games::SL_DUMO
