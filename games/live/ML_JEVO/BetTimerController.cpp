/*
 * Switches between three phase panels, leaving at most one of them shown, and runs the countdown
 * of the phase on show. The phase methods stop both countdowns, record the new state and set the
 * panels; the two timed phases start their routine last, because the routines read currentState
 * and currentSeconds. Betting seconds, whether counted here or passed in, go through
 * ApplyBettingDisplay, which drives the light, the heartbeat and the clock's tick.
 */
#include "BetTimerController.h"

namespace Platform::Games::ML_JEVO {

// Stopping the tick here sends listeners the closing false, so a sound that follows the event does
// not run on after the component has gone.
void BetTimerController::OnDestroy() {
    StopCountdowns();
    StopClockTick();
}

// Ends a running pop and puts the scale back to 1, so a panel cannot come back half swollen. Since
// it kills the panel's tweens, Pop has to come after it.
void BetTimerController::Show(const Ref<Node>& panel, bool shown) {
    if (!panel) return;
    Tweens::Kill(*panel);
    panel->SetScale(1);
    panel->SetActive(shown);
}

void BetTimerController::StopCountdowns() {
    bettingCountdown.Stop();
    nextRoundCountdown.Stop();
}

void BetTimerController::StartClockTick() {
    onClockTick.Raise(true);
    isClockTickActive = true;
}

void BetTimerController::StopClockTick() {
    // The exchange clears the flag and tells whether it was set, so repeated stops raise one false
    // for one start.
    if (!std::exchange(isClockTickActive, false)) return;
    onClockTick.Raise(false);
}

void BetTimerController::ApplyBettingDisplay(int seconds) {
    if (bettingTimer_Text) bettingTimer_Text->SetText(std::to_string(seconds));
    // Zero is outside the range: 5 to 1 light the indicator, while 6 or 0 turn it off. A
    // correction from 4 up to 8 also ends the tick.
    const bool lastFive = seconds >= 1 && seconds <= 5;
    if (lastFive) {
        Heartbeat();
        // Also while the bets are closed: the clock then ticks until the next lock, round or hiding stops it.
        if (!isClockTickActive) StartClockTick();
    } else if (seconds > 5) {
        StopClockTick();
    }
    if (last5SecIndicator) last5SecIndicator->SetActive(lastFive);
    if (seconds == 0) StopClockTick();
}

void BetTimerController::Heartbeat() {
    if (!bettingTimer_Text) return;
    Node& number = bettingTimer_Text->GetNode();
    // A beat that is still running is dropped and the number put back to size, so beats do not add
    // up. With the default 0.2 seconds each way a beat takes 0.4 seconds and fits between two
    // counts.
    Tweens::Kill(number);
    number.SetScale(1);
    Tweens::Sequence(number)
        .Append(Tweens::Scale(number, heartbeatScale, heartbeatDuration).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(number, 1.f, heartbeatDuration).SetEase(Ease::InBack));
}

void BetTimerController::Pop(Node& panel) {
    // The children keep their size while the panel swells; a pop that cuts another short takes their sizes from
    // before it, not those it had shrunk them to.
    if (const auto running = popping.find(&panel); running != popping.end()) {
        for (const auto& [child, rest] : running->second) {
            if (child) child->SetScale(rest);
        }
    }
    std::vector<std::pair<Ref<Node>, Vec2>> children;
    for (const Ref<Node>& child : panel.Children()) children.emplace_back(child, child->Scale());
    // The entry is erased when the shrink back completes, so a killed pop leaves it for the next
    // Pop to find.
    popping[&panel] = children;
    const auto compensate = [&panel, children] {
        // Dividing by the panel's scale cancels it out: at 1.2 a child of size 1 is set to about
        // 0.83 and still looks like 1. A zero scale is skipped because it cannot be divided by.
        const Vec2 scale = panel.Scale();
        for (const auto& [child, rest] : children) {
            if (child && scale.x != 0 && scale.y != 0) child->SetScale(rest / scale);
        }
    };
    Tweens::Kill(panel);
    panel.SetScale(1);
    Tweens::Scale(panel, popScale, popDuration)
        .SetEase(Ease::OutBack)
        .OnUpdate(compensate)
        .OnComplete([this, &panel, children, compensate] {
            // The way back takes half as long, so a default pop lasts 0.3 + 0.15 = 0.45 seconds.
            Tweens::Scale(panel, 1.f, popDuration / 2)
                .SetEase(Ease::InOutQuad)
                .OnUpdate(compensate)
                .OnComplete([this, &panel, children] {
                    popping.erase(&panel);
                    for (const auto& [child, rest] : children) {
                        if (child) child->SetScale(rest);
                    }
                });
        });
}

Routine BetTimerController::BettingCountdown() {
    while (currentSeconds > 0 && currentState == BetTimerState::Betting) {
        co_await Wait(1);
        // The phase may have changed during the wait, and the seconds then belong to another
        // phase. Starting from 3, the loop shows 2, 1 and 0, one second apart; starting from 0 it
        // ends at once.
        if (currentState != BetTimerState::Betting) co_return;
        --currentSeconds;
        ApplyBettingDisplay(currentSeconds);
    }
}

Routine BetTimerController::NextRoundCountdown() {
    while (currentSeconds > 0 && currentState == BetTimerState::NextRound) {
        co_await Wait(1);
        if (currentState != BetTimerState::NextRound) co_return;
        --currentSeconds;
        if (nextRoundTimer_Text) nextRoundTimer_Text->SetText(std::to_string(currentSeconds));
    }
}

void BetTimerController::ShowBettingPhase(int seconds) {
    StopCountdowns();
    currentState = BetTimerState::Betting;
    currentSeconds = seconds;
    isBetLockedActive = false;
    Show(placeBetPanel, true);
    if (placeBetPanel) Pop(*placeBetPanel);
    Show(betLockedPanel, false);
    Show(nextRoundPanel, false);
    if (bettingTimer_Text) bettingTimer_Text->GetNode().SetScale(1);
    ApplyBettingDisplay(seconds);
    RestartRoutine(bettingCountdown, BettingCountdown());
}

// Restarting the routine makes the next full second run from this correction: a 7 is shown at once
// and the 6 follows one second later. Outside the betting phase the number is shown but no
// countdown starts.
void BetTimerController::UpdateBettingTimer(int seconds) {
    bettingCountdown.Stop();
    currentSeconds = seconds;
    ApplyBettingDisplay(seconds);
    if (seconds > 0 && currentState == BetTimerState::Betting) RestartRoutine(bettingCountdown, BettingCountdown());
}

void BetTimerController::ShowBetLocked() {
    StopCountdowns();
    StopClockTick();
    currentState = BetTimerState::Locked;
    Show(placeBetPanel, false);
    Show(betLockedPanel, true);
    // Repeated calls during one lock pop the panel once. The other phase methods and HideAll clear
    // the flag for the next lock.
    if (betLockedPanel && !std::exchange(isBetLockedActive, true)) Pop(*betLockedPanel);
    Show(nextRoundPanel, false);
    if (last5SecIndicator) last5SecIndicator->SetActive(false);
}

void BetTimerController::ShowNextRound(int seconds) {
    StopCountdowns();
    StopClockTick();
    currentState = BetTimerState::NextRound;
    currentSeconds = seconds;
    isBetLockedActive = false;
    Show(placeBetPanel, false);
    Show(betLockedPanel, false);
    Show(nextRoundPanel, true);
    if (last5SecIndicator) last5SecIndicator->SetActive(false);
    if (nextRoundTimer_Text) nextRoundTimer_Text->SetText(std::to_string(seconds));
    RestartRoutine(nextRoundCountdown, NextRoundCountdown());
}

void BetTimerController::UpdateNextRoundTimer(int seconds) {
    // An update that arrives in another phase opens the next round panel in full, so no
    // ShowNextRound has to come first.
    if (currentState != BetTimerState::NextRound) return ShowNextRound(seconds);
    nextRoundCountdown.Stop();
    currentSeconds = seconds;
    if (nextRoundTimer_Text) nextRoundTimer_Text->SetText(std::to_string(seconds));
    if (seconds > 0) RestartRoutine(nextRoundCountdown, NextRoundCountdown());
}

void BetTimerController::HideAll() {
    StopCountdowns();
    StopClockTick();
    currentState = BetTimerState::Hidden;
    isBetLockedActive = false;
    Show(placeBetPanel, false);
    Show(betLockedPanel, false);
    Show(nextRoundPanel, false);
    if (last5SecIndicator) last5SecIndicator->SetActive(false);
}

} // namespace Platform::Games::ML_JEVO
