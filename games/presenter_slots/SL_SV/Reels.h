#pragma once

#include "Pigs.h"
#include "kit/presenter_slot/Round.h"

namespace Platform::Games::SL_SV {

/// The reels with what lies on their cells: lockers over the mystery cells and coins, stamped while the reels still
/// turn. After the columns land three steps run in strict order: the lockers open together, the meter coins fly to
/// their pigs 1 s apart (a yellow coin then sends its jackpot awards on to the tiers), and last the jackpot coins fill
/// the next holes of their panels. Then the meters take the server's values, unless the round's end does it.
class SlotView final : public Presenter::SlotView {
public:
    SlotView(Node& area, GameAudio& audio, const StripOptions& options);

    void StartSpin() override;
    Routine Land(Matrix matrix, Landing landing) override;
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override {
        return StripReels::ShowWins(std::move(lines), std::move(show));
    }

    void ShowMysteryLockers(const std::vector<ServerMysteryReveal>& reveals);
    void ShowCoinOverlays(const std::vector<ServerCoinOverlay>& coins, const std::optional<ServerMeters>& meters,
                          bool deferMeterResync);
    /// The cells whose lockers are closed, by flat position.
    bool IsLocked(int column, int row) const;
    void StopCoinFlights();

    Ref<PigMeterController> pigMeters;
    Ref<Node> coinFlightLayer;
    float coinFlightSpeed = 1600;
    float coinMinFlightDuration = 0.35f;
    float coinMaxFlightDuration = 1.1f;
    float coinFlightDuration = 0.8f;
    float coinShrinkDuration = 0.2f;
    float coinLaunchStagger = 1;
    float jackpotCoinDelay = 0.15f;
    float lockerRevealDelay = 1;
    float lockerOpenDuration = 0.4f;

protected:
    void Awake() override;

private:
    struct Cell {
        Ref<Image> locker, coin;
    };
    struct JackpotHit {
        int row = 0, col = 0;
        std::string tier;
    };

    Cell& CellAt(int column, int row);
    const Cell& CellAt(int column, int row) const;
    void ReturnCoinHome(int column, int row);
    float FlightDurationFor(Vec2 from, Vec2 to) const;
    Routine PlayStopAnimations();
    Routine PlayMysteryReveal();
    Routine PlayCoinFlights();
    Routine PlayJackpotCollections();
    Routine RunCoin(CoinPlan plan, std::function<void()> onDone);
    Routine RunJackpotCoin(int pigCoinId, JackpotAward award);
    Routine RunJackpotHit(JackpotHit hit, std::function<void()> onDone);
    std::vector<std::string> StampJackpotCoins(std::vector<ServerCoinOverlay>& coins);

    Ref<Node> overlayLayer;
    std::vector<Cell> cells;
    std::vector<std::pair<int, int>> activeLockers;
    std::vector<CoinPlan> activeCoinPlans;
    std::vector<JackpotHit> pendingJackpotHits;
    std::vector<Ref<Node>> spawnedJackpotCoins;
    std::vector<RoutineHandle> coinRoutines;
    std::optional<ServerMeters> pendingMeters;
    bool deferMeterResync = false;
};

} // namespace Platform::Games::SL_SV
