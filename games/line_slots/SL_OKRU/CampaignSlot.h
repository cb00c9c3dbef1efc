#pragma once

#include "AudioController.h"
#include "OverlayCells.h"
#include "UIManager.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_OKRU {

/// The captions beside the win: "good luck" while nothing is won, the other while the win pulses.
struct WinCaptions {
    Ref<Node> Goodluck_Object, Win_Object;
};

/// The rally's reel driver. The total bet is the bet step times the server's lines; while free spins keep auto spin to
/// resume, the bet cannot change. The result lands on the base cells and loads the overlay's; won lines light their
/// cells on the overlay, and the free-spin (8) and ORVEL (10) symbols light when their award comes. Big wins from 5
/// times the total bet, mega from 10. Auto spin runs without a pause, and a run of free spins plays its spins 0.2 s
/// apart (FreeSpins.cpp).
class CampaignSlot : public SlotBehaviour {
public:
    CampaignSlot(const Cabinet& cabinet, SlotOptions options, UIManager& ui, OverlayCells& overlay,
                 WinCaptions captions);

private:
    struct Bets : BetsOf<CampaignSlot> {
        using BetsOf::BetsOf;
        void ShowFirstTexts() override;
        void ChangeBet(bool IncDec) override;
    };

    SpinResult ReadResult(const Json& message) override;

    struct ReelSteps : ReelsOf<CampaignSlot> {
        using ReelsOf::ReelsOf;
        void PlaceResult() override;
    };

    Routine Tail() override;

    struct Lines : LinesOf<CampaignSlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
        void ClearWins() override;
    };

    float PauseAfterRound(bool failed) const override;

    struct Awards : AwardsOf<CampaignSlot> {
        using AwardsOf::AwardsOf;
        std::optional<WinTier> WinTierOfResult() const override;
    };

    /// "win" in small type over the amount.
    void ShowWinText(double amount) const;
    void PlayFeatureAnimation();
    /// After the popups: an award, or ORVEL spins during a run, starts a new run in place of one under way.
    Routine AwardStep();
    Routine FreeSpinRun(int count, float delay);

    struct Runs : RunsOf<CampaignSlot> {
        using RunsOf::RunsOf;
        void AutoSpin() override;
        /// The refused spin has cleared the result that stopping auto spin waits on: auto spin ends, and the buttons
        /// come back with the refusal's lock alone.
        void StopAutoSpinOnRefusal() override { EndAutoSpin(); }
    };

    Ref<UIManager> uiManager;
    Ref<OverlayCells> Tempimages;
    WinCaptions captions;
    /// The first init's lines, by which a drawn line logs its rows: a later init's lines light the cells alone.
    std::vector<PayLine> lineTable;
    /// Of the result held.
    bool isOrvelSpin = false;
};

} // namespace Platform::Games::SL_OKRU
