#pragma once

#include "BonusController.h"
#include "CanvasScalerSwitcher.h"
#include "FreeSpinSelectButton.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_QUZA {

/// The ember slot's own controls beside the template's.
struct EmberParts {
    /// The cabinet's sound, as the game's own.
    Ref<AudioController> sound;
    /// MINI, MINOR, MAJOR and so on, each the bet times its multiplier.
    std::vector<Ref<Label>> MiniMajorMinor;
    /// The option board of the free spins, its buttons, and the run's start screen with its count and multipliers.
    Ref<Node> FreeSpinOptionsPanel, FreeSpinStartScreen;
    std::vector<Ref<FreeSpinSelectButton>> FreeSpinOptionButton;
    Ref<Label> FreeSpinStartCount, FreeSpinStartMultipliers;
    /// The award's words over the options, and the start screen's button.
    Ref<Label> Free_Text;
    Ref<Button> StartFreeSpinButton;
    /// The run's total on its way, under the board of spins left, and as it ends.
    Ref<Label> FreespinWinTxt;
    Ref<Node> BonusWinPanel, BonusWinCard, BonusWinTexts;
    Ref<Label> BonusWinAmount;
    /// The sheet of flame that slides over the screen as it changes.
    Ref<Node> SlideChangePopup, SlideChangeObj;
    /// The two layouts, which the chain's screen joins as it is built.
    Ref<CanvasScalerSwitcher> layouts;
    /// Hidden while the Ember Chain covers it.
    Ref<Node> GameTitle;
    /// The paytable's lines of pays, and its words on the free spins and the chain.
    std::vector<Ref<Label>> SymbolsText;
    Ref<Label> FreeSpin_Text, EmberChain_Text;
    /// The sun's value and the tier's badge on each cell, row by row.
    std::vector<std::vector<Ref<Label>>> values;
    std::vector<std::vector<Ref<Image>>> badges;
};

/// Slides the flame sheet up over the screen in 1.5 s, runs the change, slides it away in 1.5 s more and closes its
/// popup with a click.
Routine SlideChangeAnimation(Node& popup, Node& sheet, AudioController& sound, std::function<void()> change);

/// Five reels of four rows on fifty lines. Suns carry a value, or a tier's badge when the value is the bet times a
/// jackpot multiplier; six of them light the Ember Chain. Free spins open on a board of five options and a mystery.
class SlotBehaviour : public LineSlot::SlotBehaviour {
public:
    SlotBehaviour(const Cabinet& cabinet, LineSlot::SlotOptions options, EmberParts parts);

    /// The host's focus: all sound off without it, and the session's background limit.
    void HandleFocus(bool focus);
    /// The tier of a sun's value: the first jackpot whose bet times multiplier it is, or -1.
    int GetJackpotTier(double value) const;
    static float GetJackpotImageScale(int tier) { return tier == 0 ? 0.45f : 0.5f; }

    static constexpr float ScatterSymbolScale = 1.8f;
    static constexpr float startScreenSeconds = 2.5f, totalSeconds = 2, slideSeconds = 3;

private:
    void Awake() override;
    void PopulateFreeSpinOption();

    struct Bets : LineSlot::BetsOf<SlotBehaviour> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void RefreshPays() override;
    };

    LineSlot::SpinResult ReadResult(const Json& message) override;

    struct ReelSteps : LineSlot::ReelsOf<SlotBehaviour> {
        using ReelsOf::ReelsOf;
        void PlaceResult() override;
    };

    struct Lines : LineSlot::LinesOf<SlotBehaviour> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
        void ClearWins() override;
    };

    /// Each winning line's cells from the left, alone in manual play; all together in auto spin and free spins.
    Routine ShowLines(bool together);
    void StopLineCells();
    Routine Tail() override;

    struct Awards : LineSlot::AwardsOf<SlotBehaviour> {
        using AwardsOf::AwardsOf;
        std::optional<LineSlot::WinTier> WinTierOfResult() const override;
    };

    void ShowJackpotTexts();
    void PopulateSymbolsPayout();
    void ResetSlotText();
    Routine PlayEmberChain();
    Routine Respin(ResultFeatures& into);
    Routine FreeSpinRun();
    void ShowBonusWin();
    Routine ChooseOption();
    Routine ShowFreeSpinStartScreen(int count);
    void FreeSpinOptionSelected(int buttonIndex);
    void ExpectSunsWithin(const Bonus& bonus, int rows) const;

    EmberParts parts;
    RoutineHandle LogoAnim;
    Ref<BonusController> bonus;
    InitFeatures initFeatures;
    ResultFeatures features_;
    int priviousButtonIndex = 0;
    bool optionChosen = false;
    bool startPressed = false;
    double FreespinWinAmount = 0;
};

} // namespace Platform::Games::SL_QUZA
