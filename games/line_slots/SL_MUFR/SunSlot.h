#pragma once

#include "kit/card_gamble/GambleController.h"
#include "kit/line_slot/PickBonus.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_MUFR {

using namespace Kit;
using namespace Kit::LineSlot;
using Kit::CardGamble::GambleController;

/// The crypt's own controls beside the template's.
struct CryptControls {
    Ref<Button> AutoStartPlus_Button, AutoStartMinus_Button, BetOne_button, Gamble_Button;
    Ref<Label> AutoSpin_Text;
    Ref<ImageAnimation> Sun_Anim;
    /// The pay texts of the paytable: two cards of the first pay group, four of the second, and the jackpot's.
    std::vector<Ref<Label>> SymbolsText;
    Ref<Label> BonusDesc_text;
    /// Line after line takes the next of these, for its line and for the boxes of its cells.
    std::vector<Color> lineColors;
};

/// A sun that turns while the reels do, auto spin for a chosen count, boxes in the colour of each winning line, the
/// jackpot popup in place of the tiers, the grave pick, and the card gamble after a manual win. A server error about
/// a low balance stops everything and keeps the link.
class SunSlot : public SlotBehaviour {
public:
    static constexpr int jackpotSymbol = 9;
    static constexpr int bonusSymbol = 10;
    static constexpr std::array<int, 6> AutoSpinsValue{0, 5, 10, 25, 50, 100};

    SunSlot(const Cabinet& cabinet, SlotOptions options, CryptControls crypt);

    /// On the server's low-balance error: every spin stops, and the low-balance popup opens.
    void ForceStopForLowBalance();

private:
    void Awake() override;
    void Update() override;

    struct Bets : BetsOf<SunSlot> {
        using BetsOf::BetsOf;
        void ShowFirstTexts() override;
        /// Every bet after the opening one, in two decimals.
        std::string ShownTotalBet() const override { return FormatNumber(TotalBet(), "F2"); }
        void RefreshPays() override;
    };

    Routine Round() override;
    SpinResult ReadResult(const Json& message) override;

    struct Lines : LinesOf<SunSlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
    };

    Routine Tail() override;
    float PauseAfterRound(bool failed) const override;

    /// The slot as the gamble sees it, whose controls wait for a collect's answer.
    CardGamble::GambleHost CollectingHost();
    void StepAutoSpinCount(int step);
    void ForgetAutoSpinCount();

    /// Auto spin plays the chosen count, and forgets it however it ends.
    struct Runs : RunsOf<SunSlot> {
        using RunsOf::RunsOf;
        void AutoSpin() override;
        void StopAutoSpin() override;
        /// Auto spin ends after the pause that follows the count's last round.
        bool AutoSpinGoesOn() const override { return slot.AutoSpinNum > 0; }
    };

    CryptControls crypt;
    Ref<GambleController> gamble;
    Ref<PickBonus> graves;
    int AutoSpinCounter = 0;
    int AutoSpinNum = 0;
    /// The pause after the round, chosen as its reels stop.
    float spinPause = 0.2f;
    /// A collect is awaiting its answer.
    bool collecting = false;
};

} // namespace Platform::Games::SL_MUFR
