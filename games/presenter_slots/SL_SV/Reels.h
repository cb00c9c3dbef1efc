#pragma once

#include "SlotSymbolView.h"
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
    /// The grid darkens and the winning cells lift and play once; 1 s later the popup is asked for and the round goes
    /// on. The cells play again while the popup shows; autoplay and free spins end there. Manual play then shows each
    /// line twice, its amount on its cell of the third reel, and then every win again and again.
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;
    /// Darkens the grid; off only when neither the wins nor a feature hold it.
    void SetWinOverlayActive(bool active);
    /// A feature takes the grid over: the wins stop and the grid stays dark until the feature lets go.
    void SettleSymbolsForFeature();
    /// Lets go of the feature's hold alone; the wins' hold stays.
    void ReleaseFeatureOverlay();
    /// Lets go of both holds and fades the dark out.
    Routine FadeOutOverlay(float seconds);

    /// Opens the win popup for the amount, if it earns one, and tells whether it does; and whether it still shows.
    std::function<bool(double)> showPopup;
    std::function<bool()> isPopupShowing;
    float winPresentationDelay = 1;
    float phaseGapDelay = 1;
    int phase2Repeats = 2;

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
    struct JackpotHit {
        int row = 0, col = 0;
        std::string tier;
    };

    Routine RunOn(std::vector<WinLine> lines, bool unattended, bool popupDue);
    SlotSymbolView& CellAt(int column, int row) const;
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

    Ref<Node> overlayLayer, winDarkenOverlay;
    bool winOverlayHeld = false, featureOverlayHeld = false;
    std::vector<Ref<SlotSymbolView>> cells;
    std::vector<std::pair<int, int>> activeLockers;
    std::vector<CoinPlan> activeCoinPlans;
    std::vector<JackpotHit> pendingJackpotHits;
    std::vector<Ref<Node>> spawnedJackpotCoins;
    std::vector<RoutineHandle> coinRoutines;
    std::optional<ServerMeters> pendingMeters;
    bool deferMeterResync = false;
};

} // namespace Platform::Games::SL_SV
