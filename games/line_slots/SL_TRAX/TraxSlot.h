#pragma once

#include "BackgroundController.h"
#include "BonusController.h"
#include "PaytableTexts.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_TRAX {

/// What shows around the window: the win over it, the booster banner, the free-spin board, the purple row and the
/// start and end panels of a run.
struct TraxParts {
    Ref<BackgroundController> scenery;
    Ref<BonusController> jokers;
    Ref<PaytableTexts> paytable;
    Ref<Node> TopPayoutUI;
    Ref<Node> Win_Text_BG;
    Ref<Label> SlotWinnings_Text;
    Ref<Node> BoosterImage, ActivatedImage;
    Ref<Node> FreeSpinsUI;
    Ref<Label> FSCount_Text, TWCount_Text, FreeSpinAnim_Text;
    Ref<Node> TopPurpleUI;
    std::vector<Ref<Image>> TopPurpleTransforms;
    Ref<Node> FreeSpinStart, FreeSpinEnd;
    Ref<Label> FreeSpinPopupCountText, FreeSpinEndAmount;
    /// The copy of a picked slot that flies into the window.
    Ref<Label> MovementImage;
    /// The burst in the window as a multiplier lands there: its frames once, hidden at rest.
    Ref<ImageAnimation> BlastImageAnimation;
};

/// One symbol lands in the window from a scrolling strip; the server's result then plays, by the first rule that
/// holds: free spins, the joker wheels, a level-up, a booster, or a plain win.
class TraxSlot : public SlotBehaviour {
public:
    TraxSlot(const Cabinet& cabinet, SlotOptions options, TraxParts parts);

    const TraxPayload& Payload() const { return payload; }
    double SymbolPay(int id) const;
    /// A win in the window and the bar's win: cut to cents, the bar counting from what it shows.
    void TotalWinningsAnimation(double amount, bool counts);
    void CloseSlotWinningsUI(bool shrinks);
    /// The popup of 5, 10 and 15 total bets and more; nothing below.
    Routine PlayWinningsAnimation(double amount);
    /// The shown balance counts up by so much.
    void BalanceAddition(double amount);
    /// The end of a feature: the lights and the top panel back, and the controls or auto spin.
    void EndFeature();
    /// The top paytable fades in or out over 0.5 s.
    void TopUIToggle(bool shown);
    void ShowResult(int id);
    void SetJokers(BonusController& jokers) { parts.jokers = jokers; }

private:
    void Awake() override;

    struct Bets : BetsOf<TraxSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void RefreshPays() override;
        double TotalBet() const override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct Lines : LinesOf<TraxSlot> {
        using LinesOf::LinesOf;
        void ClearWins() override;
    };

    struct ReelSteps : ReelsOf<TraxSlot> {
        using ReelsOf::ReelsOf;
        Routine StartReels() override;
        void PlaceResult() override;
    };

    void Debit() override;
    Routine Tail() override;
    float PauseAfterRound(bool failed) const override;

    struct Awards : AwardsOf<TraxSlot> {
        using AwardsOf::AwardsOf;
        std::optional<WinTier> WinTierOfResult() const override { return std::nullopt; }
    };

    void WinningsTextAnimation(double amount);
    void FreeSpinWinningsTextAnimation(double amount);
    Routine BoosterActivatedAnimation();
    Routine FlyOut(Node& slot);
    /// The blast in the window with its pop: the wait ends, and the blast hides, as it shows its last frame.
    WaitUntil Blast();
    Routine StartLevelBoosterWheelGame(int symbol, LevelUpResponse levelUp, BoosterResponse booster, bool FS);
    Routine StartMultiplierWheelGame(double basePayout, BoosterResponse booster, bool FS);
    Routine CloseBoosterRound(double won, bool FS);
    BackgroundType GameScenery() const;
    /// The climb frames of every symbol from `symbol` up to `level`, in that order; none for a level below it.
    static std::vector<Sprite> ClimbFrames(int symbol, int level);
    Routine FreeSpinRun();
    Routine FreeSpinRound();
    Routine FSTweenRoutine(int index);
    void PopulateTopSymbolUI(const std::vector<int>& symbols);
    Routine EndFreeSpin();
    Routine SpinStripTo(int id, float hold);

    TraxParts parts;
    TraxFeatures features;
    std::vector<PaySymbol> paySymbols;
    TraxPayload payload;
    ScatterResponse FreeSpinData;
    std::string freeSpinType;
    bool inFreeSpins = false;
    /// From the end of a run until its credit has been counted and the server's balance stands.
    bool creditCounting = false;
    int freeSpinCount = 0;
    /// The purple row's symbols, blank where collected.
    std::vector<int> topRow;
    double multiplierWinnings = 0;
};

} // namespace Platform::Games::SL_TRAX
