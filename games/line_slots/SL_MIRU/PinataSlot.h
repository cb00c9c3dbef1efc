#pragma once

#include "BonusController.h"
#include "FeatureStage.h"
#include "JackpotPick.h"
#include "LinkBonusController.h"
#include "WinShows.h"
#include "kit/line_slot/SlotBehaviour.h"
#include "kit/widgets/Ticker.h"

namespace Platform::Games::SL_MIRU {

/// What the fiesta has around the template's cabinet.
struct FiestaParts {
    Ref<PinataMeters> meters;
    Ref<JackpotBoard> jackpots;
    Ref<WinShows> shows;
    Ref<BonusController> wheel;
    Ref<JackpotPick> pick;
    Ref<LinkBonusController> link;
    Ref<FeatureStage> stage;
    Ref<Ticker> ticker;
    /// Not to be pressed while a feature plays: the menu's opener and the exit.
    std::vector<Ref<Button>> lockedByFeatures;
};

struct SpinTiming {
    /// From the start of the spin to the earliest stop.
    float minSpinDuration = 2;
    /// After the outcome is in, for the stop button to hurry the stops.
    float stopButtonWindow = 0.5f;
    float naturalStopStagger = 0.2f;
    float stopButtonStagger = 0.05f;
    float pinataFlyDuration = 0.8f;
    float pinataPeakScale = 1.8f;
};

/// The fiesta's round: a spin of at least 2 s that the stop button hurries, coins written as each column lands,
/// pinatas that fly to their meters before the meters change, and then the features the server lists, one after the
/// other: the green pinata's wheel, the red pinata's jackpot pick with its free spins, and the blue pinata's link
/// bonus. Wins show as one total.
class PinataSlot : public SlotBehaviour {
public:
    PinataSlot(const Cabinet& cabinet, SlotOptions options, FiestaParts parts);

    /// Whether a feature is being played.
    bool IsFeatureActive() const { return featureActive; }

private:
    void Awake() override;

    struct Bets : BetsOf<PinataSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void RefreshPays() override;
        void CompareGivenBalance() override;
    };

    struct ReelSteps : ReelsOf<PinataSlot> {
        using ReelsOf::ReelsOf;
        Routine StartReels() override;
        Routine HoldReels() override;
        Routine StopReel(int reel) override;
        /// The spin button shows its stop face in every round, auto spin's too; there is no turbo. While a feature
        /// runs the face stands closed, so that its free spins cannot be stopped.
        bool ShowsStopButton() const override { return true; }
    };

    /// The reels' loop is the spin's only sound: the press has none of its own.
    void PlaySpinPress() override {}
    void Debit() override;
    SpinResult ReadResult(const Json& message) override;
    Routine Tail() override;
    /// The pause that the last spin's own win set; the answers of a feature in it change nothing.
    float PauseAfterRound(bool failed) const override;

    /// Auto spin looks at the balance before it starts a round, at its press and before each next round: short of the
    /// bet it opens the low-balance popup, and no round starts to clear the last win.
    struct Runs : RunsOf<PinataSlot> {
        using RunsOf::RunsOf;
        void AutoSpin() override;
        bool AutoSpinGoesOn() const override;
    };

    struct Lines : LinesOf<PinataSlot> {
        using LinesOf::LinesOf;
        void CheckForFeaturesAnimation() override;
        void ClearWins() override;
    };

    void ShowCoinsOf(int column);
    void HideCoins();
    Routine AnimatePinatasOnReelStop(int column, Tween landing);
    Routine FlyPinataToMeter(int column, int row, int id);
    Routine CheckAndShowJackpotWin();

    // The features
    Routine HandlePendingFeatures(std::vector<PendingFeature> pending);
    Routine HandleWheelBonus();
    Routine HandleRedPinataPick();
    Routine SetupRedPinataAfterSlide();
    Routine FreeSpinLoop();
    Routine HandleLinkBonus();
    Routine LinkBonusSpinRound();
    /// Asks for a feature's answer, which replaces the held one.
    Routine RequestFeature(std::string type, std::string expected);
    /// Leaves the screen as the base game shows it, after a feature that failed on the way.
    void AbandonFeatures();
    void ShowServerBalance();
    void LockFeatureUI(bool locked);

    FiestaParts parts;
    SpinTiming timing;
    Outcome payload;
    bool hasPayload = false;
    /// The id of the answer read last.
    std::string answerId;
    /// The features that are playing, a free spin's inside the pick that brought it.
    std::vector<std::string> featuresUnderWay;
    std::optional<MeterState> meterState;
    std::array<std::array<Ref<Label>, 3>, 5> coinTexts;
    Ref<Node> flyLayer;
    RoutineHandle intro;
    RoutineHandle redPinataSetup;
    double spinStartTime = 0;
    /// Between the columns' stops in this spin, as the stop button's window left it.
    float stopStagger = 0.2f;
    int activePinataAnims = 0;
    /// Set as each spin settles, before its features, and kept through the link bonus's respins.
    float spinPause = 0.2f;
    bool inFreeSpin = false;
    /// The link bonus's respins: their grid shows a symbol it has no picture for in the empty look.
    bool inLinkRespins = false;
    bool featureActive = false;
    bool restoreAutoSpin = false;
};

} // namespace Platform::Games::SL_MIRU
