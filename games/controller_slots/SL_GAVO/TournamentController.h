#pragma once

#include "Messages.h"

namespace Platform::Games::SL_GAVO {

/// The tournament beside the reels. It is made on the device: the rounds follow the clock, and the pool, the rank and
/// the other players are drawn by chance. Only the player's own wins are real.
class TournamentController : public Component {
public:
    static TournamentController& Build(Node& board);

    void HandleSpinResult(double currentWinning);

private:
    struct TournamentRow {
        Ref<Image> avatar;
        Ref<Label> rankText, winValueText;
        Ref<Node> pointsLabel, winToRankLabel, youIndicator, redOverlay;
        /// Above or below the player's winnings.
        double winOffset = 0;
    };

    static TournamentRow BuildRow(Node& panel, float y);
    void Start() override { StartRoutine(RunTournamentCycle()); }
    void Update() override;
    Routine RunTournamentCycle();
    /// Seconds since the present cycle began.
    double Elapsed() const { return std::chrono::duration<double>(Clock::Now() - startTime).count(); }
    void DrawRankAndPool();
    void RefreshRows();
    void RerollDummyData(int playerRow);

    Ref<Label> winText, timerText;
    std::vector<TournamentRow> rows;
    TimePoint startTime;
    bool isActive = false;
    double accumulatedWin = 0;
    double startPool = 0;
    double targetPool = 0;
    int currentRank = 0;
    int lastPlayerRowIndex = -1;
};

} // namespace Platform::Games::SL_GAVO
