#pragma once

#include "Awards.h"
#include "GambleController.h"
#include "SlotScript.h"
#include "kit/line_slot/LineCycle.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_JEZU {

/// The free spins that a result starts, and the multipliers of the next spin.
struct FreeSpinFeature {
    int count = 0;
    bool isFreeSpin = false;
    std::vector<int> mults = {};
    int extraSpinsTriggered = 0;
};
RECORD(FreeSpinFeature, count, isFreeSpin, mults, extraSpinsTriggered)

/// A landed cell of the current result.
struct SlotData {
    int result_val = 0;
    int i_val = 0;
    int j_val = 0;
};

/// The jet set's own controls beside the template's.
struct JetsetControls {
    Ref<Label> MainDisplayText, m_L_Bar, m_R_Bar;
    Ref<Node> Slider_Object, NormalImage_Object;
    Ref<Image> FreeSpin_Slider;
    Ref<Label> TotalSpins_Text, SpinUtilised_Text, SpinLeft_Text;
    Ref<Toggle> m_GambleToggle;
    Ref<Node> m_AutoPlayRef, m_Main_Game_Panel;
    /// One for each paying symbol, in the server's order.
    std::vector<Ref<Label>> SymbolsText;
};

/// 243 ways: every winning combination shows in turn, in a bright colour of its own, until the next spin. A five-cell
/// combination opens the five-of-a-kind popup and a win of five bets the win popup; bottles start free spins, whose
/// multipliers show above the reels; a manual win may ride on red or black.
class WaysSlot : public SlotBehaviour {
public:
    WaysSlot(const Cabinet& cabinet, SlotOptions options, JetsetControls jetset, AudioController& audio,
             Awards& awards);

    /// The combination holds a five-of-a-kind: exactly five cells, none of them the five-star symbol.
    static bool IsFiveOfAKind(const std::vector<WaysWin>& combinations, const SymbolGrid& matrix);
    /// How far a symbol's picture reaches beyond its cell on each side once it has landed.
    static Vec2 GrowthOf(int id);

private:
    void Awake() override;

    struct Bets : BetsOf<WaysSlot> {
        using BetsOf::BetsOf;
        void RefreshPays() override;
    };

    struct Lines : LinesOf<WaysSlot> {
        using LinesOf::LinesOf;
        void ClearWins() override;
    };

    struct ReelSteps : ReelsOf<WaysSlot> {
        using ReelsOf::ReelsOf;
        Routine StartReels() override;
        void PlaceResult() override;
        Routine StopReel(int reel) override;
    };

    /// The press's good luck comes before the balance is looked at, so a refused spin says it too.
    void RefuseSpin() override;
    Json SpinRequest() const override;
    SpinResult ReadResult(const Json& message) override;
    Routine Tail() override;

    /// Symbols 0-4, 11 and 12 grow as they land, over the edge of their cell; the others keep their size.
    void ChangeRectOf(const SlotData& landed);
    void ResetRectTransform();
    /// Every reel's own clip fits its cells again, and the window clips them all while they turn.
    void SetMainSlotMask(bool on);

    void FlickerText(std::string first, std::string second);
    Routine Flicker(std::string first, std::string second);
    /// Starts the loop over the combinations, or stops it and takes every box and highlight away.
    void PlayStopAnimation(bool start);
    SlotScript& BoxesOf(Cell cell) const;
    Routine StartFreeSpinFeature();
    /// The title and the balance's plain frame back in place of the free spins' counts and multipliers.
    void LeaveFreeSpinLook();
    void StopGameOnDisconnect();

    /// The free-spin run in the jet set's look, its multipliers and its slider.
    struct Runs : RunsOf<WaysSlot> {
        using RunsOf::RunsOf;
        Routine AnnounceFreeSpins(int spins, int extra, bool retriggered) override;
        void ShowFreeSpinsLeft(int left, int total) override;
        void EndFreeSpinRun() override;
    };

    JetsetControls jetset;
    Ref<AudioController> audioController;
    Ref<Awards> uiManager;
    Ref<GambleController> m_GambleController;
    std::vector<Ref<SlotScript>> slotScripts;
    std::vector<SlotData> m_SlotData;
    std::vector<WaysWin> winningCombinations;
    FreeSpinFeature freeSpin;
    RoutineHandle Textroutine, AnimationToggleRoutine;
    bool firstLoopDone = false;
    bool m_Is_5_Of_A_Kind = false;
    bool m_Is_Playing_Animation_In_Loop = false;
};

} // namespace Platform::Games::SL_JEZU
