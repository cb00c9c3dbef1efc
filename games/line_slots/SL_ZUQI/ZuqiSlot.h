#pragma once

#include "Celebrations.h"
#include "PaytableTexts.h"
#include "kit/line_slot/LineCycle.h"
#include "kit/line_slot/SlotBehaviour.h"
#include "kit/line_slot/SpinWinCountUp.h"

namespace Platform::Games::SL_ZUQI {

/// Where the spin's win stands: over the title, or, while the free-spin logo holds the title's place, smaller above
/// the spin button, so that the logo and its count stay in sight.
struct SpinWinPlace {
    Ref<Node> place;
    Ref<Node> freeSpinsLogo;
    Vec2 overTitle;
    Vec2 besideLogo;
    float besideScale = 1;

    void Follow() const;
};

struct ZuqiParts {
    Ref<LineImages> lines;
    Ref<PaytableTexts> paytable;
    Ref<ContentMotion> content;
    Ref<Celebrations> celebrations;
    Ref<SpinWinCountUp> spinWin;
    SpinWinPlace spinWinPlace;
    /// The wild reel of the free spins, one column of five rows over the middle column, and what shows with it.
    Ref<Reels> special;
    Ref<Node> SpecialReelObject, MiddleReelGlow, LastReelGlow, FreeSpinSlotMachine;
};

/// Three columns of five rows, the edge rows tilted away; multiplier wilds; a column that completes three scatters
/// spins on under a glow; the scatters start free spins on a wild reel in place of the middle column, which play
/// while the server says that they go on.
class ZuqiSlot : public SlotBehaviour {
public:
    ZuqiSlot(const Cabinet& cabinet, SlotOptions options, ZuqiParts parts);

    /// A winning line of the last result holds wilds only, in any mix.
    bool CheckAnyPureWildLine() const;
    /// A spin win, a big win or a bonus win shows.
    bool IsWinSequenceActive() const;

private:
    void Awake() override;
    /// The spin button's press clicks as the other buttons do; the rounds that auto spin and the free spins start, and
    /// the auto-spin button, go without. The reels' own sound follows in every round.
    void PlaySpinPress() override {
        if (!IsAutoSpin() && !IsFreeSpin()) audio->PlayButtonAudio();
    }

    struct Bets : BetsOf<ZuqiSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void RefreshPays() override;
        int LineCount() const override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct Lines : LinesOf<ZuqiSlot> {
        using LinesOf::LinesOf;
        void ClearWins() override;
    };

    struct ReelSteps : ReelsOf<ZuqiSlot> {
        using ReelsOf::ReelsOf;
        Routine StartReels() override;
        void PlaceResult() override;
        Routine StopReel(int reel) override;
    };

    Routine Tail() override;
    float PauseAfterRound(bool failed) const override;
    Routine EndFailedRound() override;

    struct Awards : AwardsOf<ZuqiSlot> {
        using AwardsOf::AwardsOf;
        std::optional<WinTier> WinTierOfResult() const override { return std::nullopt; }
    };

    Routine PlayIntro();
    int InnerScatters(int column) const;
    int AnticipationColumn() const;
    Routine LandColumn(int column);
    void AnimateAllCells();
    SymbolCell& CellOf(Cell cell) const;
    Routine PlayFreeSpinTrigger(int count);
    Routine FreeSpin(int count);
    Routine WaitForWinDisplay();
    void SwapSpecialReel(bool in);

    ZuqiParts parts;
    ZuqiGameData gameData;
    std::vector<PaySymbol> paySymbols;
    SpinPayload payload;
    SpinFeatures features;
    /// What the base columns show; through free spins the middle one keeps what it had.
    SymbolGrid placed;
    int anticipationColumn = -1;
    bool lastColumnPunched = false;
    bool _isFirstFreeSpin = false;
    bool runBroken = false;
    int lastWinLineCount = 0;
    RoutineHandle PaylineRoutine, spinWinRoutine, bigWinRoutine, bonusWinRoutine;
};

} // namespace Platform::Games::SL_ZUQI
