#pragma once

#include "Messages.h"

namespace Platform::Games::SL_GAVO {

/// The tournament beside the reels, run on the device. Its rounds follow the clock from the epoch, so that every
/// device shows the same countdown; the pool, the player's rank and the other rows are drawn by chance, and only the
/// player's own wins are real. The tournament that the server sends is not read.
class TournamentController : public Component {
public:
    enum class Phase { Active, Cooldown };

    static TournamentController& Build(Node& board);

    /// After each spin result, with the spin's `currentWinning`.
    void HandleSpinResult(double currentWinning);

    int tournamentDurationSeconds = 300;
    int cooldownSeconds = 30;
    int rankMin = 10, rankMax = 50;
    float rankWalkInterval = 4;
    int rankWalkMaxStep = 3;
    double poolStartMin = 180, poolStartMax = 320;
    double poolTargetMin = 10, poolTargetMax = 20;
    /// The rank that the rows are drawn around while the player has none.
    int dummyBaseRank = 100;
    float dummyWinStepMin = 0.5f, dummyWinStepMax = 5;
    Color playerRankColor = Rgb(0xff5a64), otherRankColor = Color::White;

private:
    struct TournamentRow {
        Ref<Image> avatar;
        Ref<Label> rankText, winValueText;
        Ref<Node> pointsLabel, winToRankLabel, youIndicator, redOverlay;
    };

    static TournamentRow BuildRow(Node& panel, float y);
    void Start() override { StartRoutine(RunTournamentCycle()); }
    void Update() override;
    Routine RunTournamentCycle();
    void BeginActive();
    void BeginCooldown();
    void PickPool();
    void StepRank();
    double CurrentPool(std::int64_t now) const;
    void ApplyTimerText(double seconds);
    void RefreshRows();
    void PopulateRows(const Tournament& tournament);
    void RerollDummyData(int playerRowIndex);
    /// Milliseconds since the epoch, by this device's clock.
    static std::int64_t NowMs();

    Ref<Label> winText, timerText;
    std::vector<TournamentRow> rows;
    std::vector<Sprite> avatarPool;

    Phase phase = Phase::Cooldown;
    bool hasWon = false;
    double accumulatedWin = 0;
    int currentRank = 0;
    std::int64_t startTimeMs = 0, endTimeMs = 0;
    double startPool = 0, targetPool = 0;
    int lastPlayerRowIndex = -1;
    std::vector<int> rowAvatarIndices, rowRanks;
    std::vector<double> rowWinOffsets;
};

} // namespace Platform::Games::SL_GAVO
