#pragma once

#include "BigWinPopup.h"
#include "JackpotTeaser.h"
#include "Messages.h"
#include "SceneLines.h"
#include "kit/line_slot/FeatureSlot.h"

namespace Platform::Games::SL_XOJU {

/// The parts of the scene that this game's round works beside the cabinet's.
struct XojuParts {
    Ref<SceneLines> lines;
    Ref<JackpotTeaser> teaser;
    Ref<BigWinPopup> bigWin;
    /// The paytable's texts, "BET x 50", in the order of the server's paytable.
    std::vector<Ref<Label>> SymbolsText;
};

/// The round: the jackpot teaser after the second reel, the lines of `lineWins`, a loss that rings the phone when a
/// jackpot symbol shows anywhere, one big-win popup for every tier, and respins that the result starts and counts.
class XojuSlot : public FeatureSlot {
public:
    XojuSlot(const Cabinet& cabinet, SlotOptions options, XojuParts parts);

    static constexpr float respinLead = 1.5f;

private:
    struct Bets : BetsOf<XojuSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void ShowFirstTexts() override;
        void RefreshPays() override;
    };

    SpinResult ReadResult(const Json& message) override;
    void PlaySpinPress() override;
    void OnReelsStarting() override;
    Routine AfterReelStop(int reel) override;

    struct Lines : FeatureLinesOf<XojuSlot> {
        using FeatureLinesOf::FeatureLinesOf;
        void CheckPayoutLineBackend() override;
        void ClearWins() override;
    };

    Routine PresentTier(WinTier tier, double amount) override;
    void ShowRespinsLeft(int left);

    /// Respins are the game's free-spin run.
    struct Runs : RunsOf<XojuSlot> {
        using RunsOf::RunsOf;
        void AwardFreeSpins() override;
        Routine RespinRun();
    };

    XojuParts parts;
    Features features;
    ResultPayload payload;
};

} // namespace Platform::Games::SL_XOJU
