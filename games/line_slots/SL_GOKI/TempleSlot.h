#pragma once

#include "BonusController.h"
#include "kit/line_slot/LineCycle.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_GOKI {

/// The temple's own controls beside the template's.
struct TempleParts {
    /// The MINOR, MAJOR and GRAND prizes as multiples of the bet.
    Ref<Label> Minor_JackPot_Text, Major_JackPot_Text, Grand_JackPot_Text;
    /// The glow that a golden reel lights, one for each reel.
    std::vector<Ref<Node>> Reels;
    /// Copies of the combination on show, its payout, and the button that ends the show.
    Ref<Node> SymbolsToEmitAnimPanel;
    std::vector<Ref<Image>> SymbolsToEmit_Assets_List;
    Ref<Label> SymbolsWinning_Text;
    Ref<Button> SymbolsToEmitSkipWinAnimation_Button;
    /// The board of a free-spin run: its spins, and those left.
    Ref<Node> FreeSpinPanel;
    Ref<Label> TotalSpinsText, LeftSpinsText;
    /// Beside the line bet; no round locks them.
    Ref<Button> LineBetMinus_Button, LineBetPlus_Button;
    /// The paytable's page of the options, gray to yellow, and of the prizes.
    std::vector<Ref<Label>> WildMultiplierTexts;
    Ref<Label> MinorWin_Text, MajorWin_Text, GrandWin_Text;
    /// The side menu, which every control closes.
    Ref<Menu> menu;
};

/// The temple's round: reels that land after their pass, golden reels that hold the third, fourth and fifth stop ever
/// longer and award MINOR, MAJOR or GRAND in place of the win's tier, and the winning combinations shown one after
/// another until the next spin. The coin game and the free spins with their dragons follow.
class TempleSlot : public SlotBehaviour {
public:
    TempleSlot(const Cabinet& cabinet, SlotOptions options, TempleParts parts);

    static constexpr float combinationSeconds = 1.3f;
    static constexpr float firstBoost = 1.5f, boostFactor = 0.5f;
    /// A landed dragon's side against every other symbol's.
    static constexpr float wildScale = 335.f / 250.f;

private:
    void Awake() override;
    void CanCloseMenu() const;

    struct Bets : BetsOf<TempleSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void RefreshPays() override;
    };

    SpinResult ReadResult(const Json& message) override;
    /// Auto spin's and the run's pause follows the player's current winning that the answer tells.
    float PauseAfterRound(bool failed) const override;

    struct ReelSteps : ReelsOf<TempleSlot> {
        using ReelsOf::ReelsOf;
        void PlaceResult() override;
        Routine StartReels() override;
        Routine StopReel(int reel) override;
    };

    struct Lines : LinesOf<TempleSlot> {
        using LinesOf::LinesOf;
        void ClearWins() override;
    };

    Routine Tail() override;

    struct Awards : AwardsOf<TempleSlot> {
        using AwardsOf::AwardsOf;
        std::optional<WinTier> WinTierOfResult() const override;
    };

    void ShowOptionWild();
    void ResetSymbolsSize();
    void SizeSymbol(Cell cell, float scale);
    void WinningsTextAnimation(double shownWin, double shownBalance);
    Routine CheckforJackpot();
    Routine BoxRoutine();
    void ShowCombination(const WaysWin& combination);
    void SkipSymbolsEmitedAniamiton();
    Routine FreeSpinSequence();

    TempleParts parts;
    Ref<BonusController> bonus;
    InitFeatures initFeatures;
    ResultFeatures features_;
    std::vector<WaysWin> combinations;
    double currentWining = 0;
    RoutineHandle BOXCORoutine;
    /// Released by the combinations' show once its first shows.
    bool CheckPopups = false;
    bool IsSymbolsEmited = false;
    int ReelIndexNumber = 0;
    float boostDuration = firstBoost;
    Tween winCount, balanceCount;
};

} // namespace Platform::Games::SL_GOKI
