#pragma once

#include "BonusController.h"
#include "SceneLines.h"
#include "WinCelebrationController.h"
#include "kit/line_slot/FeatureSlot.h"

namespace Platform::Games::SL_DUWA {

/// The parts of the scene that this game's round works beside the cabinet's.
struct DuwaParts {
    Ref<SceneLines> lines;
    Ref<BonusController> bonusManager;
    Ref<WinCelebrationController> winCelebration;
    /// The reels' border, which runs one loop while they spin and another at rest.
    Ref<BorderLights> SlotBorder;
    /// The ten amounts of the paytable.
    std::vector<Ref<Label>> SymbolsText;
};

/// The round: the border's loops, silent lines, a wheel whose prize takes the place of the win, and celebrations
/// from twice the total bet, of which the first tier does not hold the round. The balance shows once they are over.
class DuwaSlot : public FeatureSlot {
public:
    DuwaSlot(const Cabinet& cabinet, SlotOptions options, DuwaParts parts);

    enum SymbolId { bonusSymbol = 8 };

private:
    struct Bets : BetsOf<DuwaSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void RefreshPays() override;
        void ChangeBet(bool IncDec) override;
        void MaxBet() override;
    };

    SpinResult ReadResult(const Json& message) override;
    void RefuseSpin() override;
    void OnReelsStarting() override;
    void OnReelsRested() override;

    struct Lines : FeatureLinesOf<DuwaSlot> {
        using FeatureLinesOf::FeatureLinesOf;
        void CheckForFeaturesAnimation() override;
        void CheckPayoutLineBackend() override;
        void ClearWins() override;
    };

    Routine PlayFeature() override;
    Routine PresentWin() override;
    void PlayRellsLoop(bool resting);

    DuwaParts parts;
    Features features;
    BonusResult bonusResult;
};

} // namespace Platform::Games::SL_DUWA
