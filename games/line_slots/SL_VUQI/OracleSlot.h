#pragma once

#include "BonusController.h"
#include "kit/line_slot/SlotBehaviour.h"

#include <set>

namespace Platform::Games::SL_VUQI {

/// The oracle's own controls beside the template's.
struct OracleParts {
    /// End the wins on show: the first after a paid spin, the second after a free one.
    Ref<Button> SkipWinAnimation_Button, BonusSkipWinAnimation_Button;
    /// One for each pay line: its drawn line, and the boxes of its cells while it shows.
    std::vector<Color> Box_Colors;
    /// The side menu, which every control and popup closes.
    Ref<Menu> menu;
};

/// The oracle's round: the won lines take turns with their boxes tinted in each line's colour, then all show together,
/// over and over until the next spin; the win and the balance count up. A jackpot marks the whole grid. Free spins are
/// counted by the client, with the second and fourth reels running upwards, and a retrigger starts the run anew over
/// the server's count.
class OracleSlot : public SlotBehaviour {
public:
    OracleSlot(const Cabinet& cabinet, SlotOptions options, OracleParts parts);

    static constexpr float DefaultWinLineDelay = 2, TurboWinLineDelay = 0.5f, AllLinesDelay = 2;
    static constexpr float countSeconds = 0.8f;

private:
    void Awake() override;
    void CanCloseMenu() const;
    SpinResult ReadResult(const Json& message) override;

    struct ReelSteps : ReelsOf<OracleSlot> {
        using ReelsOf::ReelsOf;
        bool RunsReversed(int reel) const override { return slot.IsFreeSpin() && (reel == 1 || reel == 3); }
    };

    struct Lines : LinesOf<OracleSlot> {
        using LinesOf::LinesOf;
        void ClearWins() override;
    };

    Routine Tail() override;

    // The wins
    void CheckWinLines();
    void MarkCell(Cell cell);
    Routine WinLineLoopRoutine(std::vector<Win> wins);
    void FrameLine(int line, bool shown);
    void StopGameAnimation();
    void PlaySpecialSymbolAnimation(int id);
    void WinningsTextAnimation();
    WaitUntil UntilWinCycleDone() const;

    // Free spins
    Routine FreeSpinTrigger();
    Routine FreeSpinSequence(int count, bool opens);

    OracleParts parts;
    Ref<BonusController> bonus;
    RoutineHandle BoxAnimRoutine;
    bool WinAnimationFin = true;
    std::set<std::pair<int, int>> marked;
    /// The cells whose special symbol has played its frames once: their frames no longer loop, whatever they show.
    Tween winCount, balanceCount, bonusCount;
};

} // namespace Platform::Games::SL_VUQI
