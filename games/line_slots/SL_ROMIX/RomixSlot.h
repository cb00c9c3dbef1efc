#pragma once

#include "Messages.h"
#include "PinballBoard.h"
#include "RomixInterface.h"
#include "kit/line_slot/LineCycle.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_ROMIX {

struct RomixParts {
    Ref<LineImages> lines;
    /// The lines from the first whose graphics the trigger's flash fades.
    int fadingLines = 0;
    Ref<PinballBoard> pinball;
    /// The game's own screens: the slides, the ticker, the spin's and the bonus's wins.
    Ref<RomixInterface> interface;
    /// The win of the line that shows alone, beside its first cell.
    Ref<Node> LineWinPanel;
    SpriteDigits LineWinText;
};

/// Three reels of five rows, the edge rows tilted away; the lines together and then one by one; three pinballs on a
/// line fire the pinball board. The total bet is the line bet times the init's `baseCoinValue`.
class RomixSlot : public SlotBehaviour {
public:
    RomixSlot(const Cabinet& cabinet, SlotOptions options, RomixParts parts);

    enum SymbolId { blank = 0, pinball = 11 };

private:
    void Awake() override;

    struct Bets : BetsOf<RomixSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void RefreshPays() override;
        double TotalBet() const override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct Lines : LinesOf<RomixSlot> {
        using LinesOf::LinesOf;
        void ClearWins() override;
    };

    struct ReelSteps : ReelsOf<RomixSlot> {
        using ReelsOf::ReelsOf;
        void PlaceResult() override;
        Routine StartReels() override;
        Routine HoldReels() override;
        Routine StopReel(int reel) override;
    };

    /// No round starts while the bonus's win is celebrated, though the controls are the player's again.
    bool HoldsRounds() const override { return parts.interface->IsBonusWinActive(); }
    Routine Tail() override;
    std::vector<int> FindPinballLines() const;
    /// The picture of a line, or nothing past the init's lines.
    Node* LineGraphic(int line) const;
    Routine FlashPinballTrigger(std::vector<int> lines);
    void OnBonusComplete();
    void ShowLineWin(const Win& win, bool shown);

    struct Awards : AwardsOf<RomixSlot> {
        using AwardsOf::AwardsOf;
        std::optional<WinTier> WinTierOfResult() const override { return std::nullopt; }
    };

    RomixParts parts;
    RomixFeatures features;
    /// The init's lines on the display's rows: the rows that pay are 1 to 3.
    std::vector<PayLine> displayLines;
    SpinAnswer spin;
    RoutineHandle PaylineRoutine;
};

} // namespace Platform::Games::SL_ROMIX
