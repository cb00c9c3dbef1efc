#pragma once

#include "Room.h"

namespace Platform::Games::ML_JEVO {

enum class BetTimerState { Hidden, Betting, Locked, NextRound };

/// The phase banner: place your bets with a countdown, bets locked, or next round with a countdown. It counts down
/// by itself between the server's corrections; the last five seconds of betting stand out with a light, a heartbeat
/// and the clock's tick. The seconds come from the round loop, which takes them from the server's time stamps.
class BetTimerController : public Component {
public:
    void ShowBettingPhase(int secondsRemaining);
    void UpdateBettingTimer(int secondsRemaining);
    void ShowBetLocked();
    void ShowNextRound(int secondsUntilNextRound);
    void UpdateNextRoundTimer(int secondsRemaining);
    void HideAll();
    BetTimerState GetState() const { return currentState; }
    int GetCurrentSeconds() const { return currentSeconds; }

    Ref<Node> placeBetPanel, last5SecIndicator, betLockedPanel, nextRoundPanel;
    Ref<Label> bettingTimer_Text, nextRoundTimer_Text;
    float heartbeatScale = 1.3f;
    float heartbeatDuration = 0.2f;
    float popScale = 1.2f;
    float popDuration = 0.3f;

    /// Tells of the clock's tick; the room's sounds follow it.
    Event<bool> onClockTick;

private:
    void OnDestroy() override;
    void ApplyBettingDisplay(int seconds);
    void Heartbeat();
    void Pop(Node& panel);
    void StopCountdowns();
    void StartClockTick();
    void StopClockTick();
    static void Show(const Ref<Node>& panel, bool shown);
    Routine BettingCountdown();
    Routine NextRoundCountdown();

    BetTimerState currentState = BetTimerState::Hidden;
    int currentSeconds = 0;
    bool isClockTickActive = false;
    bool isBetLockedActive = false;
    RoutineHandle bettingCountdown, nextRoundCountdown;
    /// The children's sizes of each panel whose pop is still running, which a pop that cuts it short starts from.
    std::map<Node*, std::vector<std::pair<Ref<Node>, Vec2>>> popping;
};

} // namespace Platform::Games::ML_JEVO
