#pragma once

#include "BigWinPresentation.h"
#include "Paytable.h"
#include "SlotFeatureController.h"
#include "kit/slot_client/GameManager.h"

namespace Platform::Games::SL_YUXI {

/// The kit's round, and what this game adds to it: the trains and barrels that land with the reels, the free games'
/// own presentations, and the respins, which run as one feature of the round that triggered them. The shown balance
/// is the player's own from the stake on; the server's is taken only as a plain round ends, as the free games end and
/// as respin prizes are collected.
class GameManager final : public Slot::GameManager {
public:
    GameManager(const Slot::Client& client, SlotView& view, SlotFeatureController& board, BigWinPresentation& popup,
                Paytable paytable);

    Slot::ControlState Controls() const override;
    static ZazuVudorTier ResolveZazuVudorTier(const ZazuVudorData& respin, const Matrix& board);
    /// Seven columns, fourteen for two boards, or the base five; none when the server's boards do not fill them.
    static std::optional<Matrix> GetZazuVudorEntryMatrix(ZazuVudorTier tier, const ZazuVudorData& respin,
                                                         const Matrix& board);

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    void OnInitialized() override;
    void OnServerBalanceSync(double amount) override;
    void EndFailedRound(const RoundFailure& failure) override;

    Answer<Json> StartSpin() override;
    Routine PresentResult() override;
    Routine PresentFeatures() override;
    Slot::SpinResult FinishRound() override;
    void ShowWinAtRoundEnd(const Slot::SpinResult& result) override;
    double ShownWin(const Slot::SpinResult& result) const override;
    /// From the landing of a round until its wins' first pass, no press starts the next.
    bool HoldsRounds() const override { return holdsForFirstPass; }

    /// The readout counts up to it in its own decimals.
    Routine CountWin(double from, double target);
    Routine PlayRespins(Outcome trigger);
    /// The respin board of the tier, else the result's own.
    Matrix RespinBoard(ZazuVudorTier tier, const Outcome& outcome) const;
    void CommitServerBalance();
    void PlayResultWinSound(const Slot::SpinResult& result);

    Ref<SlotView> view;
    Ref<SlotFeatureController> board;
    Ref<BigWinPresentation> popup;
    Paytable paytable;
    GameConfig config;
    std::optional<Outcome> outcome;
    /// What the readout has counted of the free games' wins.
    double freeSpinWinCounted = 0;
    /// Free games won during respins, started once they end.
    int pendingFreeSpins = 0;
    int retriggered = 0;
    bool isInRespins = false;
    /// From the first respin's spin until the last has landed.
    bool respinsTurning = false;
    bool holdsForFirstPass = false;
    Tween winCount;
};

} // namespace Platform::Games::SL_YUXI
